/*
 * Holds one achieved flag and two listener lists; Achieve and Fail set the flag, then raise the
 * matching list.
 */
#pragma once

#include <string>

#include "game/foundation/bevents/domain/BNotification.h"
#include "game/foundation/bevents/domain/IBSimpleEvent.h"

class BEvent final : public IBSimpleEvent {
public:
    explicit BEvent(std::string name);

    const std::string& Name() const override { return name_; }
    bool Achieved() const override { return achieved_; }

    BListeners<>& OnFail() override { return onFail_; }
    BListeners<>& OnAchieve() override { return onAchieve_; }

    void Achieve(bool once) override;
    void Fail(bool once) override;

private:
    std::string name_;
    /* Starts false, so Fail(true) on a new event notifies nobody, while Fail(false) still does. */
    bool achieved_ = false;
    BNotification<> onFail_;
    BNotification<> onAchieve_;
};

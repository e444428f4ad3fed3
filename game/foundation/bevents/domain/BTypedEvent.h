/*
 * Holds a flag and two listener lists like the simple event, but its achieve list also carries a
 * value.
 */
#pragma once

#include <string>

#include "game/foundation/bevents/domain/BNotification.h"
#include "game/foundation/bevents/domain/IBTypedEvent.h"

template <typename T>
class BTypedEvent final : public IBTypedEvent<T> {
public:
    explicit BTypedEvent(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const override { return name_; }
    bool Achieved() const override { return achieved_; }

    BListeners<>& OnFail() override { return onFail_; }
    BListeners<const T&>& OnAchieve() override { return onAchieve_; }

    void Achieve(const T& value, bool once) override;
    void Fail(bool once) override;

private:
    std::string name_;
    bool achieved_ = false;
    BNotification<> onFail_;
    BNotification<const T&> onAchieve_;
};

template <typename T>
void BTypedEvent<T>::Achieve(const T& value, bool once)
{
    /* The value plays no part in this test: after Achieve(5, true), Achieve(7, true) returns here
       and no listener sees the 7. */
    if (once && achieved_) {
        return;
    }
    /* Set before raising, so a handler that calls Achieve with `once` again returns above instead
       of recursing. */
    achieved_ = true;
    onAchieve_.Raise(value);
}

template <typename T>
void BTypedEvent<T>::Fail(bool once)
{
    if (once && !achieved_) {
        return;
    }
    achieved_ = false;
    onFail_.Raise();
}

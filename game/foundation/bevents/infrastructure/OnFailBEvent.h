#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/bevents/application/IBEventProvider.h"

// Reacts when the simple B-event named `BEventToCheck` is failed, from its
// start to its destroy.
class OnFailBEvent : public engine::Component {
public:
    static void describe(engine::TypeBuilder<OnFailBEvent>& type);

    void start() override;
    void onDestroy() override;

    virtual void OnFail() = 0;

    std::string BEventToCheck;
    std::shared_ptr<IBEventProvider> BEventsProvider;

private:
    BSubscription subscription_;
};

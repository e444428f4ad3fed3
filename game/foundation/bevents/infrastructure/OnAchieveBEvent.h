#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/bevents/application/IBEventProvider.h"

// Reacts when the simple B-event named `BEventToCheck` is achieved. It
// listens from its start to its destroy; an achieve before its start does
// not reach it.
class OnAchieveBEvent : public engine::Component {
public:
    static void describe(engine::TypeBuilder<OnAchieveBEvent>& type);

    void start() override;
    void onDestroy() override;

    virtual void OnAchieve() = 0;

    std::string BEventToCheck;
    std::shared_ptr<IBEventProvider> BEventsProvider;

private:
    BSubscription subscription_;
};

#pragma once

#include "game/foundation/bevents/domain/BNotification.h"
#include "game/foundation/bevents/domain/IBEvent.h"

// A milestone without payload.
class IBSimpleEvent : public IBEvent {
public:
    virtual BListeners<>& OnFail() = 0;
    virtual BListeners<>& OnAchieve() = 0;

    // With `once`, only a real change notifies: achieving an achieved event,
    // or failing one that is not achieved, does nothing.
    virtual void Achieve(bool once) = 0;
    virtual void Fail(bool once) = 0;
};

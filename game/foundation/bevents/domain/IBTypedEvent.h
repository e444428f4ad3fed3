#pragma once

#include "game/foundation/bevents/domain/BNotification.h"
#include "game/foundation/bevents/domain/IBEvent.h"

// A milestone whose achieve hands a value of type T to its listeners. The
// value is passed on and never kept.
template <typename T>
class IBTypedEvent : public IBEvent {
public:
    virtual BListeners<>& OnFail() = 0;
    virtual BListeners<const T&>& OnAchieve() = 0;

    virtual void Achieve(const T& value, bool once) = 0;
    virtual void Fail(bool once) = 0;
};

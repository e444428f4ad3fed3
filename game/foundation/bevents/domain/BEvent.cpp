#include "game/foundation/bevents/domain/BEvent.h"

BEvent::BEvent(std::string name) : name_(std::move(name)) {}

void BEvent::Achieve(bool once)
{
    if (once && achieved_) {
        return;
    }
    // The flag is set before anybody hears of it, so a listener reads the
    // event as achieved; the list notified is the one subscribed now.
    achieved_ = true;
    onAchieve_.Raise();
}

void BEvent::Fail(bool once)
{
    if (once && !achieved_) {
        return;
    }
    achieved_ = false;
    onFail_.Raise();
}

/*
 * Subscribes at start to the failure side of one named event and gives the subscription back at
 * destroy.
 */
#include "game/foundation/bevents/infrastructure/OnFailBEvent.h"

#include "game/foundation/bevents/infrastructure/RequireBEventProvider.h"

void OnFailBEvent::describe(engine::TypeBuilder<OnFailBEvent>& type)
{
    type.field("BEventToCheck", &OnFailBEvent::BEventToCheck).inject(&OnFailBEvent::BEventsProvider);
}

void OnFailBEvent::start()
{
    // Throws before anything is subscribed when no provider was injected.
    IBEventProvider& provider = RequireBEventProvider(BEventsProvider, *this);
    subscription_ = provider.GetBEvent(BEventToCheck)->OnFail().Subscribe([this] { OnFail(); }, lifetime());
}

void OnFailBEvent::onDestroy()
{
    // The provider can still be null here, since a start that threw for want of one does not fill
    // it in.
    if (BEventsProvider) {
        BEventsProvider->GetBEvent(BEventToCheck)->OnFail().Unsubscribe(subscription_);
    }
}

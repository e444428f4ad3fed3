#include "game/foundation/bevents/infrastructure/OnAchieveBEvent.h"

#include "game/foundation/bevents/infrastructure/RequireBEventProvider.h"

void OnAchieveBEvent::describe(engine::TypeBuilder<OnAchieveBEvent>& type)
{
    type.field("BEventToCheck", &OnAchieveBEvent::BEventToCheck).inject(&OnAchieveBEvent::BEventsProvider);
}

void OnAchieveBEvent::start()
{
    IBEventProvider& provider = RequireBEventProvider(BEventsProvider, *this);
    subscription_ =
        provider.GetBEvent(BEventToCheck)->OnAchieve().Subscribe([this] { OnAchieve(); }, lifetime());
}

void OnAchieveBEvent::onDestroy()
{
    // Asks by name again: after a registry reset this is a new event, from
    // which the token removes nothing (the old one no longer calls us).
    if (BEventsProvider) {
        BEventsProvider->GetBEvent(BEventToCheck)->OnAchieve().Unsubscribe(subscription_);
    }
}

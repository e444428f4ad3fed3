#include "game/foundation/interaction/infrastructure/AchieveEvent.h"

#include "game/foundation/bevents/infrastructure/RequireBEventProvider.h"

void AchieveEvent::describe(engine::TypeBuilder<AchieveEvent>& type)
{
    type.field("eventID", &AchieveEvent::eventID).inject(&AchieveEvent::provider);
}

engine::Task<void> AchieveEvent::Run(engine::CancellationToken /*token*/)
{
    RequireBEventProvider(provider, *this).GetBEvent(eventID)->Achieve(false);
    co_return;
}

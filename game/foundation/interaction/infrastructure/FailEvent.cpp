#include "game/foundation/interaction/infrastructure/FailEvent.h"

#include "game/foundation/bevents/infrastructure/RequireBEventProvider.h"

void FailEvent::describe(engine::TypeBuilder<FailEvent>& type)
{
    type.field("eventID", &FailEvent::eventID).inject(&FailEvent::provider);
}

engine::Task<void> FailEvent::Run(engine::CancellationToken /*token*/)
{
    RequireBEventProvider(provider, *this).GetBEvent(eventID)->Fail(false);
    co_return;
}

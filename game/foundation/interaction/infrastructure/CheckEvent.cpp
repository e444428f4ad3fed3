#include "game/foundation/interaction/infrastructure/CheckEvent.h"

#include "game/foundation/bevents/infrastructure/RequireBEventProvider.h"

void CheckEvent::describe(engine::TypeBuilder<CheckEvent>& type)
{
    type.base<BCheckCondition>("BCheckCondition")
        .field("eventID", &CheckEvent::eventID)
        .inject(&CheckEvent::provider);
}

bool CheckEvent::Check()
{
    return RequireBEventProvider(provider, *this).GetBEvent(eventID)->Achieved();
}

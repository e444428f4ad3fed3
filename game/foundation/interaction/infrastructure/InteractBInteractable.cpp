#include "game/foundation/interaction/infrastructure/InteractBInteractable.h"

#include "game/foundation/interaction/application/EndedTasks.h"
#include "game/foundation/interaction/infrastructure/BInteractable.h"
#include "game/foundation/interaction/infrastructure/MissingReference.h"

void InteractBInteractable::describe(engine::TypeBuilder<InteractBInteractable>& type)
{
    type.field("bInteractable", &InteractBInteractable::bInteractable);
}

engine::Task<void> InteractBInteractable::Run(engine::CancellationToken token)
{
    if (!bInteractable) {
        return FailedTask(std::make_exception_ptr(MissingReference(*this, "bInteractable")));
    }
    return bInteractable->Interact(std::move(token));
}

#include "game/foundation/interaction/infrastructure/DisableBInteractable.h"

#include "game/foundation/interaction/infrastructure/BInteractable.h"
#include "game/foundation/interaction/infrastructure/MissingReference.h"

void DisableBInteractable::describe(engine::TypeBuilder<DisableBInteractable>& type)
{
    type.field("bInteractable", &DisableBInteractable::bInteractable);
}

engine::Task<void> DisableBInteractable::Run(engine::CancellationToken /*token*/)
{
    if (!bInteractable) {
        throw MissingReference(*this, "bInteractable");
    }
    bInteractable->Disable();
    co_return;
}

#include "game/foundation/interaction/infrastructure/EnableBInteractable.h"

#include "game/foundation/interaction/infrastructure/BInteractable.h"
#include "game/foundation/interaction/infrastructure/MissingReference.h"

void EnableBInteractable::describe(engine::TypeBuilder<EnableBInteractable>& type)
{
    type.field("bInteractable", &EnableBInteractable::bInteractable);
}

engine::Task<void> EnableBInteractable::Run(engine::CancellationToken /*token*/)
{
    if (!bInteractable) {
        throw MissingReference(*this, "bInteractable");
    }
    bInteractable->Enable();
    co_return;
}

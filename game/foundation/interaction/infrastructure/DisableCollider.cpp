#include "game/foundation/interaction/infrastructure/DisableCollider.h"

#include "game/foundation/interaction/infrastructure/MissingReference.h"

void DisableCollider::describe(engine::TypeBuilder<DisableCollider>& type)
{
    type.field("colliderToDisable", &DisableCollider::colliderToDisable);
}

engine::Task<void> DisableCollider::Run(engine::CancellationToken /*token*/)
{
    if (!colliderToDisable) {
        throw MissingReference(*this, "colliderToDisable");
    }
    colliderToDisable->setEnabled(false);
    co_return;
}

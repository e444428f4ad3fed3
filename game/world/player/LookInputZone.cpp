/*
 * Forwards the start, course and end of a drag to the shared look camera and keeps no drag state
 * itself; without a camera the drag does nothing.
 */
#include "game/world/player/LookInputZone.h"

#include "game/world/player/SimpleSmoothMouseLook.h"

void LookInputZone::describe(engine::TypeBuilder<LookInputZone>&) {}

void LookInputZone::OnBeginDrag(const engine::Vector2& position)
{
    if (SimpleSmoothMouseLook::instance) {
        SimpleSmoothMouseLook::instance->OnStartOrbit(position);
    }
}

void LookInputZone::OnDrag(const engine::Vector2& position)
{
    if (SimpleSmoothMouseLook::instance) {
        SimpleSmoothMouseLook::instance->DoOrbitTo(position);
    }
}

void LookInputZone::OnEndDrag(const engine::Vector2& delta)
{
    if (SimpleSmoothMouseLook::instance) {
        SimpleSmoothMouseLook::instance->OnFinishOrbit(delta);
    }
}

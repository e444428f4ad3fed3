/*
 * Forwards enemy lookup, attaching and detaching to the slot service of the current runtime, so
 * those calls need a current runtime.
 */
#include "game/world/player/PlayerEnemyPort.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

PlayerEnemySlot& PlayerEnemySlot::current()
{
    return engine::Runtime::current()->service<PlayerEnemySlot>();
}

PlayerEnemyPort* PlayerEnemySlot::enemy()
{
    return current().slot_.get();
}

void PlayerEnemySlot::attach(PlayerEnemyPort& port, engine::Component& owner)
{
    current().slot_.attach(port, owner);
}

void PlayerEnemySlot::detach(const engine::Component& owner)
{
    current().slot_.detach(owner);
}

// The port is not a component type, so each component is cross-cast in turn; the first that
// implements it wins.
PlayerEnemyPort* PlayerEnemySlot::on(const engine::Object& object)
{
    for (const engine::Ref<engine::Component>& component : object.getComponents<engine::Component>()) {
        if (auto* enemy = dynamic_cast<PlayerEnemyPort*>(component.get())) {
            return enemy;
        }
    }
    return nullptr;
}

/*
 * Searches an object's components by cross-cast, since EnemyPort itself is no component; the first
 * match wins, null without one.
 */
#include "game/shared/EnemyPort.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

EnemyPort* EnemyPort::on(const engine::Object& object)
{
    for (const engine::Ref<engine::Component>& component : object.getComponents<engine::Component>()) {
        if (auto* enemy = dynamic_cast<EnemyPort*>(component.get())) {
            return enemy;
        }
    }
    return nullptr;
}

/*
 * Forwards both overloads to the world given at construction, which is held by reference and so
 * must outlive the factory.
 */
#include "game/foundation/utils/modules/FactoryDI.h"

#include "engine/core/World.h"

engine::Ref<engine::Object> FactoryDI::InstantiatePrefab(const engine::Template& prefab)
{
    return world_.instantiate(prefab);
}

engine::Ref<engine::Object> FactoryDI::InstantiatePrefab(const engine::Template& prefab,
                                                         engine::Object& parent)
{
    return world_.instantiate(prefab, &parent);
}

/*
 * Ties the physics component classes to fixed string names in the registry the caller passes in.
 */
#include "engine/physics/RegisterPhysicsTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Vehicle.h"

namespace engine {

void registerPhysicsTypes(ComponentRegistry& components)
{
    // The name is a literal of its own, not derived from the class, so a C++ class can be renamed
    // freely, while changing the string breaks scenes that use it.
    registerComponent<BoxCollider>(components, "BoxCollider");
    registerComponent<CapsuleCollider>(components, "CapsuleCollider");
    registerComponent<CharacterController>(components, "CharacterController");
    registerComponent<MeshCollider>(components, "MeshCollider");
    registerComponent<Rigidbody>(components, "Rigidbody");
    registerComponent<SphereCollider>(components, "SphereCollider");
    registerComponent<Vehicle>(components, "Vehicle");
}

} // namespace engine

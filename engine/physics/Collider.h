#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Rigidbody;

enum class ColliderKind { Box, Sphere, Capsule, Mesh, Character };

// The base of every shape in the physics world. An enabled collider of an
// active object is in the world; a disabled one, or one whose object is
// inactive or being destroyed, is not. A solid collider moves with the
// nearest Rigidbody on its object or an ancestor (static without one); a
// trigger only reports overlaps. Sizes are in the object's local space and
// follow its scale.
class Collider : public Component {
public:
    static void describe(TypeBuilder<Collider>& type);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    ColliderKind kind() const { return kind_; }
    bool isTrigger() const { return isTrigger_ && kind_ != ColliderKind::Character; }
    // Switching re-enters the world: pairs this collider was in are
    // forgotten without an exit, and overlaps found again start with an enter.
    void setTrigger(bool trigger);

    // The body this collider moves with: the nearest Rigidbody in the world
    // on its object or an ancestor; none for a static collider or a mover.
    Ref<Rigidbody> attachedRigidbody() const;

    // The collider's registration in the physics world: a new number each
    // time it enters the world, 0 while it is out. Contact pairs are kept by
    // these numbers, so a collider that leaves and comes back starts afresh.
    std::uint64_t registration() const { return registration_; }

protected:
    explicit Collider(ColliderKind kind) : kind_(kind) {}
    // The world rebuilds this collider's shape before its next step or query.
    void shapeChanged();

private:
    friend class PhysicsWorld;

    ColliderKind kind_;
    bool isTrigger_ = false;
    std::uint64_t registration_ = 0;
};

} // namespace engine

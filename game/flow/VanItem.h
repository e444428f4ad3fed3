#pragma once

#include "engine/core/Math.h"
#include "game/shared/PuzleTypes.h"

namespace engine {
class Transform;
}

// An item lying in the van, with its pose relative to the van (a new record
// lies at the van's origin, unturned).
struct VanItem {
    explicit VanItem(PuzleItemName name) : itemName(name) {}

    void SaveTransformData(const engine::Vector3& position, const engine::Vector3& euler);
    // The transform's local position and local Euler angles.
    void SaveTransformData(const engine::Transform& transform);

    PuzleItemName itemName = PuzleItemName::NONE;
    engine::Vector3 vanPosition{0.0f};
    engine::Vector3 vanRotation{0.0f};
};

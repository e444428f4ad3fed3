/*
 * Stores a pose in the record; the transform overload reads local values, so parent the item
 * beforehand.
 */
#include "game/flow/VanItem.h"

#include "engine/core/Transform.h"

void VanItem::SaveTransformData(const engine::Vector3& position, const engine::Vector3& euler)
{
    vanPosition = position;
    vanRotation = euler;
}

void VanItem::SaveTransformData(const engine::Transform& transform)
{
    SaveTransformData(transform.localPosition(), transform.localEulerAngles());
}

#include "game/foundation/interaction/infrastructure/CheckRotation.h"

#include "game/foundation/interaction/infrastructure/MissingReference.h"

void CheckRotation::describe(engine::TypeBuilder<CheckRotation>& type)
{
    type.base<BCheckCondition>("BCheckCondition")
        .field("transformToCheck", &CheckRotation::transformToCheck)
        .field("desiredRotation", &CheckRotation::desiredRotation);
}

bool CheckRotation::Check()
{
    if (!transformToCheck) {
        throw MissingReference(*this, "transformToCheck");
    }
    if (!desiredRotation) {
        throw MissingReference(*this, "desiredRotation");
    }
    const engine::Quaternion a = transformToCheck->transform().rotation();
    const engine::Quaternion b = desiredRotation->transform().rotation();
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    return dot > 0.999999f;
}

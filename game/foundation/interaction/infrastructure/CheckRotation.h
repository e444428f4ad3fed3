#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/interaction/infrastructure/BCheckCondition.h"

// Passes while two objects stand at the same world rotation: the plain
// four-component dot product of their unit quaternions above 0.999999
// (about 0.16 degrees apart at most). The sign is not folded away, so a
// rotation held with every component negated does not match.
class CheckRotation final : public BCheckCondition {
public:
    static void describe(engine::TypeBuilder<CheckRotation>& type);

    bool Check() override;

    engine::Ref<engine::Object> transformToCheck;
    engine::Ref<engine::Object> desiredRotation;
};

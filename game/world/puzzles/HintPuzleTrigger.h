#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/shared/PuzleTypes.h"

// A hint zone: a trigger volume around a puzzle that tells the puzzle
// registry when the player walks into or out of it. Anything but the player
// is ignored.
class HintPuzleTrigger : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HintPuzleTrigger>& type);

    static constexpr const char* kPlayerTag = "Player";

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    PuzleName puzleName = PuzleName::NONE;
};

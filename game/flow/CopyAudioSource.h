#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class Collider;
class Object;
} // namespace engine

// A place a sound follows the player to: when the player enters this
// trigger, the sounding object `original` moves here.
class CopyAudioSource : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CopyAudioSource>& type);

    static constexpr const char* playerTag = "Player";

    void onTriggerEnter(engine::Collider& other) override;

    // The object whose sounds are moved.
    engine::Ref<engine::Object> original;
};

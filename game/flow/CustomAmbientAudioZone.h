#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

class CustomAmbientAudio;

namespace engine {
class Collider;
} // namespace engine

// One more box of an ambient sound's volume, below the CustomAmbientAudio it
// belongs to: the collider it counts entering and leaving moves the presence
// count of that main volume by one.
class CustomAmbientAudioZone : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CustomAmbientAudioZone>& type);

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    // Set by the main volume when it starts.
    engine::Ref<CustomAmbientAudio> main;

private:
    // The main volume, or null with a warning naming this zone.
    CustomAmbientAudio* mainVolume() const;
};

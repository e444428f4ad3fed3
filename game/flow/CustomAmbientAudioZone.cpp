/*
 * Passes contacts with the child-zone tag on to the main volume as OnEnterZone and OnExitZone, and
 * keeps no count itself. The link to that volume is set from its start, so a contact that comes
 * earlier is logged and dropped.
 */
#include "game/flow/CustomAmbientAudioZone.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/flow/CustomAmbientAudio.h"
#include "game/flow/CustomAmbientAudioVolume.h"

void CustomAmbientAudioZone::describe(engine::TypeBuilder<CustomAmbientAudioZone>& /*type*/) {}

void CustomAmbientAudioZone::start()
{
    makeAmbientTriggerVolume(object());
}

void CustomAmbientAudioZone::onTriggerEnter(engine::Collider& other)
{
    // The collider tagged for the main volume's own triggers is ignored here, which keeps the two
    // weights apart.
    if (!other.object().compareTag(CustomAmbientAudio::childZoneTag)) {
        return;
    }
    if (CustomAmbientAudio* volume = mainVolume()) {
        volume->OnEnterZone();
    }
}

void CustomAmbientAudioZone::onTriggerExit(engine::Collider& other)
{
    if (!other.object().compareTag(CustomAmbientAudio::childZoneTag)) {
        return;
    }
    if (CustomAmbientAudio* volume = mainVolume()) {
        volume->OnExitZone();
    }
}

CustomAmbientAudio* CustomAmbientAudioZone::mainVolume() const
{
    if (!main) {
        engine::Log::warning("no ambient sound volume above this zone", object().path());
    }
    return main.get();
}

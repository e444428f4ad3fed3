/*
 * Keeps a weighted count of the player's presence and turns it into fades of one sound group.
 * Trigger contacts and the child zones' calls all end in changePresence, which updates zoneCount
 * and lets ResolveFading choose between StartAmbient and FadeOut. Each fade schedules a delayed
 * callback that completes the state change, and the callbacks check the state first because the
 * opposite fade may have begun meanwhile.
 */
#include "game/flow/CustomAmbientAudio.h"

#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/flow/CustomAmbientAudioVolume.h"
#include "game/flow/CustomAmbientAudioZone.h"

namespace {

// The player's collider in this object's own triggers weighs two, the one a
// child zone counts weighs one: the sound stays while either is inside.
constexpr int kMainVolumeWeight = 2;
constexpr int kChildZoneWeight = 1;

} // namespace

void CustomAmbientAudio::describe(engine::TypeBuilder<CustomAmbientAudio>& type)
{
    type.field("ambient_sound_name", &CustomAmbientAudio::ambient_sound_name)
        .field("fadeInTime", &CustomAmbientAudio::fadeInTime)
        .field("fadeOutTime", &CustomAmbientAudio::fadeOutTime)
        .method("StartAmbient", &CustomAmbientAudio::StartAmbient)
        .method("FadeIn", &CustomAmbientAudio::FadeIn)
        .method("FadeOut", &CustomAmbientAudio::FadeOut)
        .method("OnFadeInFinished", &CustomAmbientAudio::OnFadeInFinished)
        .method("OnFadeOutFinished", &CustomAmbientAudio::OnFadeOutFinished)
        .method("OnEnterZone", &CustomAmbientAudio::OnEnterZone)
        .method("OnExitZone", &CustomAmbientAudio::OnExitZone)
        .method("ResolveFading", &CustomAmbientAudio::ResolveFading);
}

void CustomAmbientAudio::start()
{
    makeAmbientTriggerVolume(object());
    setState(AmbientSoundState::NONE);
    // Zones still inactive are claimed too, so they count once they wake.
    for (const engine::Ref<CustomAmbientAudioZone>& zone :
         object().getComponentsInChildren<CustomAmbientAudioZone>(true)) {
        // A zone drops its contacts until this link is set.
        zone->main = engine::Ref<CustomAmbientAudio>{*this};
    }
}

// ---------------------------------------------------------------- presence

void CustomAmbientAudio::onTriggerEnter(engine::Collider& other)
{
    if (other.object().compareTag(mainVolumeTag)) {
        changePresence(kMainVolumeWeight);
    }
}

void CustomAmbientAudio::onTriggerExit(engine::Collider& other)
{
    if (other.object().compareTag(mainVolumeTag)) {
        changePresence(-kMainVolumeWeight);
    }
}

void CustomAmbientAudio::OnEnterZone()
{
    changePresence(kChildZoneWeight);
}

void CustomAmbientAudio::OnExitZone()
{
    changePresence(-kChildZoneWeight);
}

// The count returns to zero only when each entry is matched by an exit of the same weight.
void CustomAmbientAudio::changePresence(int amount)
{
    zoneCount += amount;
    ResolveFading();
}

// Entering an own box gives 2 and a child zone then 3; leaving the box gives 1, so the sound
// stays, and leaving the zone gives 0 and starts the fade out. A change of count while PLAYING
// passes through FADE_IN again, which only repeats the fade to the same volume.
void CustomAmbientAudio::ResolveFading()
{
    if (zoneCount != 0) {
        if (_state != AmbientSoundState::FADE_IN) {
            StartAmbient();
        }
        return;
    }
    // Nobody inside: a fade out already under way runs on to silence.
    if (_state != AmbientSoundState::FADE_OUT) {
        FadeOut();
    }
}

// ------------------------------------------------------------------- sound

void CustomAmbientAudio::StartAmbient()
{
    engine::AudioManager& manager = audio();
    // Coming back during a fade out finds the group still playing, so the same variation is raised
    // again instead of a second one starting on top.
    if (!manager.isGroupPlaying(ambient_sound_name)) {
        currentSound = manager.play(ambient_sound_name, 1.0f);
        if (!currentSound->isPlaying()) {
            engine::Log::warning("the ambient sound '" + ambient_sound_name + "' did not start",
                                 object().path());
        }
    }
    FadeIn();
}

void CustomAmbientAudio::FadeIn()
{
    setState(AmbientSoundState::FADE_IN);
    // With no variation of its own playing, nothing is scheduled and the state stays FADE_IN.
    if (!variationPlaying()) {
        return;
    }
    currentSound->fadeTo(audio().groupVolume(ambient_sound_name), fadeInTime);
    // Drops the callback of an earlier fade in, so that PLAYING is reached a full fadeInTime after
    // the latest one.
    cancelInvoke("OnFadeInFinished");
    invoke("OnFadeInFinished", fadeInTime);
}

void CustomAmbientAudio::OnFadeInFinished()
{
    if (_state == AmbientSoundState::FADE_IN) {
        setState(AmbientSoundState::PLAYING);
    }
}

void CustomAmbientAudio::FadeOut()
{
    setState(AmbientSoundState::FADE_OUT);
    // The state stays FADE_OUT here, yet the next entry still starts the sound, since
    // ResolveFading holds back only in FADE_IN.
    if (!variationPlaying()) {
        return;
    }
    currentSound->fadeTo(0.0f, fadeOutTime);
    cancelInvoke("OnFadeOutFinished");
    invoke("OnFadeOutFinished", fadeOutTime);
}

void CustomAmbientAudio::OnFadeOutFinished()
{
    // FadeIn does not cancel this callback, so the check keeps a player who has come back from
    // having the sound stopped.
    if (_state != AmbientSoundState::FADE_OUT) {
        return;
    }
    setState(AmbientSoundState::NONE);
    if (currentSound) {
        currentSound->stop();
    }
}

bool CustomAmbientAudio::variationPlaying() const
{
    return currentSound && currentSound->isPlaying();
}

engine::AudioManager& CustomAmbientAudio::audio() const
{
    return engine::Runtime::current()->service<engine::AudioManager>();
}

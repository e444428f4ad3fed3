#pragma once

#include <string>

#include "engine/audio/SoundVoice.h"
#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class AudioManager;
class Collider;
} // namespace engine

// A volume of the level where one of its ambient sounds (street, wind,
// water) belongs: the sound group fades in while the player is inside and
// fades out when he leaves. The volume is the box triggers on this object
// plus those of the CustomAmbientAudioZone children, all counted together,
// so a zone can take any shape. A level controller may also start the sound
// directly with StartAmbient.
class CustomAmbientAudio : public engine::Component {
public:
    enum class AmbientSoundState { NONE = 0, FADE_IN = 1, PLAYING = 2, FADE_OUT = 3 };

    static void describe(engine::TypeBuilder<CustomAmbientAudio>& type);

    // The player's collider counted by this object's own triggers (2 each)
    // and the collider counted by the child zones (1 each).
    static constexpr const char* mainVolumeTag = "Player";
    static constexpr const char* childZoneTag = "Jugador";

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    // Sound
    void StartAmbient();
    void FadeIn();
    void FadeOut();
    void OnFadeInFinished();
    void OnFadeOutFinished();

    // Presence
    void OnEnterZone();
    void OnExitZone();
    void ResolveFading();

    AmbientSoundState state() const { return _state; }
    void setState(AmbientSoundState state) { _state = state; }

    std::string ambient_sound_name;
    float fadeInTime = 1.0f;
    float fadeOutTime = 1.0f;
    int zoneCount = 0;
    // The audio manager's answer to the last play: the playing variation.
    engine::PlayingSound currentSound;

private:
    void changePresence(int amount);
    bool variationPlaying() const;
    engine::AudioManager& audio() const;

    AmbientSoundState _state = AmbientSoundState::NONE;
};

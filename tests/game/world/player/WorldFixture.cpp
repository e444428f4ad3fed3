#include "tests/game/world/player/WorldFixture.h"

#include "engine/audio/AudioManager.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/SimpleSmoothMouseLook.h"

namespace worldtest {

void WorldTest::SetUp()
{
    audio_ = std::make_shared<engine::RecordingAudioOutput>();
    runtime().service<engine::AudioManager>().setOutput(audio_);
    interface_.bindTo(runtime().container());
    start(3);
    if (HasFatalFailure()) {
        return;
    }
    frames(2);
    // The player's placement starts the scene for it.
    startPlayerInLevel();
    // Standing up lifts the player; it settles on the floor again.
    seconds(0.5);
    audio_->clear();
}

void WorldTest::lookPitch(float degrees)
{
    look().desiredY = degrees;
    seconds(0.5);
}

} // namespace worldtest

#include "tests/game/world/player/WorldFixture.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Transform.h"
#include "engine/input/PlayerInput.h"
#include "game/interface/GameUIManager.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/PlayerInteraction.h"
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
    player().InitializeOnStartScene();
    // Standing up lifts the player; it settles on the floor again.
    seconds(0.5);
    audio_->clear();
}

void WorldTest::input(const engine::InputState& state)
{
    runtime().service<engine::PlayerInput>().publish(state);
}

void WorldTest::joystick(float x, float y)
{
    engine::InputState state;
    state.joystick = {x, y};
    input(state);
}

PlayerController& WorldTest::player()
{
    return *object("Player").getComponent<PlayerController>();
}

PlayerInteraction& WorldTest::interaction()
{
    return *object("Player").getComponent<PlayerInteraction>();
}

GameUIManager& WorldTest::ui()
{
    return *GameUIManager::instance;
}

void WorldTest::placePlayer(const engine::Vector3& position)
{
    object("Player").transform().setPosition(position);
    frames(1);
}

void WorldTest::lookPitch(float degrees)
{
    SimpleSmoothMouseLook::instance->desiredY = degrees;
    seconds(0.5);
}

} // namespace worldtest

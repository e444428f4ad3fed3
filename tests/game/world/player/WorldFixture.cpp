#include "tests/game/world/player/WorldFixture.h"

#include <random>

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
    std::random_device seed;
    dataFolder_ = std::filesystem::temp_directory_path() / ("world-test-" + std::to_string(seed()));
    std::filesystem::create_directories(dataFolder_);
    engine::RuntimeOptions options;
    options.contentFolder = std::filesystem::path(GAME_TEST_FIXTURES) / "world";
    options.dataFolder = dataFolder_;
    runtime_ = std::make_unique<engine::Runtime>(options);
    audio_ = std::make_shared<engine::RecordingAudioOutput>();
    runtime_->service<engine::AudioManager>().setOutput(audio_);
    ASSERT_TRUE(runtime_->start(3));
    frames(2);
    // The player's placement starts the scene for it.
    player().InitializeOnStartScene();
    // Standing up lifts the player; it settles on the floor again.
    seconds(0.5);
    audio_->clear();
}

void WorldTest::TearDown()
{
    runtime_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

void WorldTest::frames(int count)
{
    for (int i = 0; i < count; ++i) {
        runtime_->step(kFrame);
    }
}

void WorldTest::seconds(double duration)
{
    frames(static_cast<int>(duration / kFrame + 0.5));
}

engine::Object& WorldTest::object(const std::string& name)
{
    engine::Ref<engine::Object> found = world().findObject(name, true);
    if (!found) {
        throw std::runtime_error("no object " + name);
    }
    return *found;
}

void WorldTest::input(const engine::InputState& state)
{
    runtime_->service<engine::PlayerInput>().publish(state);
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

std::vector<std::string> WorldTest::sounds() const
{
    std::vector<std::string> files;
    for (const std::string& event : audio_->events()) {
        if (event.rfind("start ", 0) == 0) {
            files.push_back(event.substr(event.find(' ', 6) + 1));
        }
    }
    return files;
}

float WorldTest::volumeOf(const std::string& file) const
{
    float volume = -1.0f;
    for (const std::string& event : audio_->events()) {
        if (event.rfind("start ", 0) == 0 && event.substr(event.find(' ', 6) + 1) == file) {
            volume = audio_->lastVolume(std::stoull(event.substr(6, event.find(' ', 6) - 6)));
        }
    }
    return volume;
}

} // namespace worldtest

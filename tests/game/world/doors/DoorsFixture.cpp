#include "tests/game/world/doors/DoorsFixture.h"

#include <random>

#include "engine/audio/AudioManager.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavCut.h"
#include "game/interface/MessagesManager.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/PlayerInteraction.h"
#include "game/world/player/PuzleItemBehaviour.h"
#include "game/world/player/SimpleSmoothMouseLook.h"

namespace doorstest {

void DoorsTest::SetUp()
{
    std::random_device seed;
    dataFolder_ = std::filesystem::temp_directory_path() / ("doors-test-" + std::to_string(seed()));
    std::filesystem::create_directories(dataFolder_);
    engine::RuntimeOptions options;
    options.contentFolder = std::filesystem::path(GAME_TEST_FIXTURES) / "doors";
    options.dataFolder = dataFolder_;
    runtime_ = std::make_unique<engine::Runtime>(options);
    audio_ = std::make_shared<engine::RecordingAudioOutput>();
    runtime_->service<engine::AudioManager>().setOutput(audio_);
    noiseSubscription_ =
        containerNoises().subscribe([this](const ContainerNoise& noise) { noises_.push_back(noise); });
    ASSERT_TRUE(runtime_->start(3));
    frames(2);
    player().InitializeOnStartScene();
    frames(32);
    audio_->clear();
    noises_.clear();
}

void DoorsTest::TearDown()
{
    containerNoises().unsubscribe(noiseSubscription_);
    runtime_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

void DoorsTest::frames(int count)
{
    for (int i = 0; i < count; ++i) {
        runtime_->step(kFrame);
    }
}

void DoorsTest::seconds(double duration)
{
    frames(static_cast<int>(duration / kFrame + 0.5));
}

engine::Object& DoorsTest::object(const std::string& name)
{
    engine::Ref<engine::Object> found = world().findObject(name, true);
    if (!found) {
        throw std::runtime_error("no object " + name);
    }
    return *found;
}

int DoorsTest::framesUntilState(const ContainerBehaviour& box, ContainerState state, int limit)
{
    for (int stepped = 0; stepped <= limit; ++stepped) {
        if (box.state == state) {
            return stepped;
        }
        frames(1);
    }
    return -1;
}

bool DoorsTest::cutOn(const std::string& name)
{
    engine::Ref<engine::NavCut> cut = object(name).getComponent<engine::NavCut>();
    return cut && cut->enabled();
}

PlayerController& DoorsTest::player()
{
    return *object("Player").getComponent<PlayerController>();
}

PlayerInteraction& DoorsTest::interaction()
{
    return *object("Player").getComponent<PlayerInteraction>();
}

void DoorsTest::placePlayer(const engine::Vector3& feet, float yaw)
{
    object("Player").transform().setPosition(feet + engine::Vector3{0.0f, 0.62f, 0.0f});
    SimpleSmoothMouseLook::instance->desiredX = yaw;
    SimpleSmoothMouseLook::instance->desiredY = 0.0f;
    frames(32);
}

void DoorsTest::takeKey()
{
    component<PuzleItemBehaviour>("Map").Interact();
    frames(1);
}

const std::vector<std::string>& DoorsTest::messages() const
{
    return MessagesManager::instance->calls;
}

std::vector<std::string> DoorsTest::sounds() const
{
    std::vector<std::string> files;
    for (const std::string& event : audio_->events()) {
        if (event.rfind("start ", 0) == 0) {
            files.push_back(event.substr(event.find(' ', 6) + 1));
        }
    }
    return files;
}

} // namespace doorstest

/*
 * Brings the level of doors to a settled start and carries out the steps its tests share. SetUp
 * connects the recorders before the level starts and empties the sound and noise records once the
 * player is in place, so a test reads what it caused itself.
 */
#include "tests/game/world/doors/DoorsFixture.h"

#include "engine/audio/AudioManager.h"
#include "engine/navigation/NavCut.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/PuzleItemBehaviour.h"
#include "game/world/player/SimpleSmoothMouseLook.h"
#include "game/world/player/StepSounds.h"

namespace doorstest {

void DoorsTest::SetUp()
{
    audio_ = std::make_shared<engine::RecordingAudioOutput>();
    runtime().service<engine::AudioManager>().setOutput(audio_);
    interface_.bindTo(runtime().container());
    start(3);
    // A fatal failure inside start leaves only start, so it has to be asked for here before the
    // world is used.
    if (HasFatalFailure()) {
        return;
    }
    enemy_ = world().createObject("Enemy")->addComponent<worldtest::FakeEnemy>();
    frames(2);
    startPlayerInLevel();
    frames(32);
    audio_->clear();
    enemy_->noises.clear();
}

std::vector<worldtest::FakeEnemy::Noise> DoorsTest::noises() const
{
    std::vector<worldtest::FakeEnemy::Noise> made;
    for (const worldtest::FakeEnemy::Noise& noise : enemy_->noises) {
        // A surface with a step sound marks a footstep; the noises kept are those whose surface
        // has none.
        if (stepSoundFor(noise.surface).empty()) {
            made.push_back(noise);
        }
    }
    return made;
}

int DoorsTest::framesUntilState(const ContainerBehaviour& box, ContainerState state, int limit)
{
    // The state is read before each step, so a container already there gives 0.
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

void DoorsTest::placePlayer(const engine::Vector3& feet, float yaw)
{
    look().desiredX = yaw;
    look().desiredY = 0.0f;
    placePlayerFeet(feet);
}

void DoorsTest::takeKey()
{
    component<PuzleItemBehaviour>("Map").Interact();
    frames(1);
}

const std::vector<std::string>& DoorsTest::messages() const
{
    return interface_.messages->calls;
}

} // namespace doorstest

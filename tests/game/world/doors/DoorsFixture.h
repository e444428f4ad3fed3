#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "game/world/doors/ContainerBehaviour.h"
#include "game/world/doors/ContainerNoise.h"

class PlayerController;
class PlayerInteraction;

namespace doorstest {

// A runtime over tests/fixtures/doors, started in its level of doors (build
// index 3) with the player placed, stepped in frames of 1/64 s, with the
// sounds and the noises heard by the enemy recorded.
class DoorsTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 64.0;

    void SetUp() override;
    void TearDown() override;

    engine::Runtime& runtime() { return *runtime_; }
    engine::World& world() { return runtime_->world(); }
    void frames(int count);
    void seconds(double duration);
    engine::Object& object(const std::string& name);
    template <class T>
    T& component(const std::string& name)
    {
        engine::Ref<T> found = object(name).getComponent<T>();
        if (!found) {
            throw std::runtime_error("no such component on " + name);
        }
        return *found;
    }
    ContainerBehaviour& container(const std::string& name) { return component<ContainerBehaviour>(name); }
    // Steps frames until the container reaches `state`; the frames stepped,
    // or -1 when it does not within `limit`.
    int framesUntilState(const ContainerBehaviour& box, ContainerState state, int limit = 256);
    // Whether the container's own navigation cut is switched on.
    bool cutOn(const std::string& name);

    PlayerController& player();
    PlayerInteraction& interaction();
    // Stands the player's feet at `feet`, its look turned to `yaw` degrees.
    void placePlayer(const engine::Vector3& feet, float yaw);
    // The player takes the key item lying in the level into the hand.
    void takeKey();
    // What the message line was asked since the start.
    const std::vector<std::string>& messages() const;

    // Sound groups' files started since the last clear, in order.
    std::vector<std::string> sounds() const;
    void clearSounds() { audio_->clear(); }

    engine::LogCapture log_;
    std::vector<ContainerNoise> noises_;

private:
    std::filesystem::path dataFolder_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::shared_ptr<engine::RecordingAudioOutput> audio_;
    engine::Subscription noiseSubscription_;
};

} // namespace doorstest

#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"

class PlayerController;
class PlayerInteraction;
class GameUIManager;

namespace worldtest {

// A runtime over tests/fixtures/world, started in its grey-box test level
// (build index 3, the first level), stepped in frames of 1/64 s, with the
// sounds recorded.
class WorldTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 64.0;

    void SetUp() override;
    void TearDown() override;

    engine::Runtime& runtime() { return *runtime_; }
    engine::World& world() { return runtime_->world(); }
    void frames(int count);
    void seconds(double duration);
    engine::Object& object(const std::string& name);
    // The frame's input, held until changed.
    void input(const engine::InputState& state);
    void joystick(float x, float y);

    PlayerController& player();
    PlayerInteraction& interaction();
    GameUIManager& ui();
    // Stands the player at `feet`, looking along +z from its eyes.
    void placePlayer(const engine::Vector3& position);
    // Turns the look camera to that pitch (negative up) and lets it settle.
    void lookPitch(float degrees);
    // Sound files started since the last clear, in order.
    std::vector<std::string> sounds() const;
    // The volume the last sound of that file started with; -1 if none did.
    float volumeOf(const std::string& file) const;

    engine::LogCapture log_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::shared_ptr<engine::RecordingAudioOutput> audio_;
};

} // namespace worldtest

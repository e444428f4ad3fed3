#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/input/InputState.h"
#include "tests/game/interface/InterfaceRecorders.h"
#include "tests/support/RuntimeTest.h"

class PlayerController;
class PlayerInteraction;
class GameUIManager;

namespace worldtest {

// A runtime over tests/fixtures/world, started in its grey-box test level
// (build index 3, the first level), stepped in frames of 1/64 s, with the
// sounds recorded.
class WorldTest : public enginetest::RuntimeTest {
protected:
    static constexpr double kFrame = 1.0 / 64.0;

    WorldTest() : RuntimeTest("world") {}
    void SetUp() override;

    void frames(int count) { RuntimeTest::frames(count, kFrame); }
    void seconds(double duration) { RuntimeTest::seconds(duration, kFrame); }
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
    std::vector<std::string> sounds() const { return audio_->startedFiles(); }
    // The volume of the last sound of that file; -1 if none started.
    float volumeOf(const std::string& file) const { return audio_->lastVolumeOf(file); }

    std::shared_ptr<engine::RecordingAudioOutput> audio_;
    // What the HUD, the message line and the hints window were told.
    interfacetest::InterfaceRecorders interface_;
};

} // namespace worldtest

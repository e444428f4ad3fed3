#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "tests/game/interface/InterfaceRecorders.h"
#include "tests/game/world/PlayerWorldFixture.h"

namespace worldtest {

// A runtime over tests/fixtures/world, started in its grey-box test level
// (build index 3, the first level), stepped in frames of 1/64 s, with the
// sounds recorded.
// A placement steps one frame.
class WorldTest : public PlayerWorldTest {
protected:
    WorldTest() : PlayerWorldTest("world", 1) {}
    void SetUp() override;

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

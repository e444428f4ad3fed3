#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "game/foundation/bevents/application/IBEventProvider.h"
#include "game/foundation/interaction/infrastructure/BInteractable.h"
#include "game/foundation/utils/modules/ICancellationTokenProvider.h"

namespace interactiontest {

// A runtime over tests/fixtures/interaction whose context binds the B-event
// registry; the shared cancellation token provider is bound on the
// container before start. Frames of exactly 0.25 s.
class InteractionSceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Runtime& runtime();
    engine::World& world() { return runtime().world(); }
    void start(int sceneIndex);
    void frames(int count, double delta = 0.25);
    engine::Object& object(const std::string& name);
    BInteractable& interactable(const std::string& name);
    IBEventProvider& provider();
    ICancellationTokenProvider& tokens();
    // The info lines logged since the last call.
    std::vector<std::string> logged();

    engine::LogCapture log_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

} // namespace interactiontest

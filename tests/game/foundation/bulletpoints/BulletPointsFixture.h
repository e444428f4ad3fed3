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
#include "game/foundation/bulletpoints/application/ActivateBulletPoint.h"
#include "game/foundation/bulletpoints/application/DeactivateBulletPoint.h"
#include "game/foundation/bulletpoints/domain/BulletPointsData.h"

namespace bulletpointstest {

// A runtime over tests/fixtures/bulletpoints whose context binds the
// B-event registry; the badge data and its two use cases are bound on the
// container as single instances before start. Frames of exactly 0.25 s.
class BulletPointsSceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Runtime& runtime();
    engine::World& world() { return runtime().world(); }
    void start();
    void frames(int count, double delta = 0.25);
    engine::Object& object(const std::string& path);
    // Whether the icon image under the badge object is switched on.
    bool shown(const std::string& badge);

    ActivateBulletPoint& activate();
    DeactivateBulletPoint& deactivate();
    BulletPointsData& data();
    IBEventProvider& provider();

    engine::LogCapture log_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

} // namespace bulletpointstest

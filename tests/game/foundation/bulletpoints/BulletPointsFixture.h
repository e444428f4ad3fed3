#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/foundation/bevents/application/IBEventProvider.h"
#include "game/foundation/bulletpoints/application/ActivateBulletPoint.h"
#include "game/foundation/bulletpoints/application/DeactivateBulletPoint.h"
#include "game/foundation/bulletpoints/domain/BulletPointsData.h"
#include "tests/support/RuntimeTest.h"

namespace bulletpointstest {

// A runtime over tests/fixtures/bulletpoints whose context binds the
// B-event registry; the badge data and its two use cases are bound on the
// container as single instances before start. Frames of exactly 0.25 s.
class BulletPointsSceneTest : public enginetest::RuntimeTest {
protected:
    BulletPointsSceneTest() : RuntimeTest("bulletpoints") {}
    void prepareRuntime(engine::Runtime& made) override;

    // An object by its path from a root object ("Badge/Icon").
    engine::Object& object(const std::string& path);
    // Whether the icon image under the badge object is switched on.
    bool shown(const std::string& badge);

    ActivateBulletPoint& activate();
    DeactivateBulletPoint& deactivate();
    BulletPointsData& data();
    IBEventProvider& provider();
};

} // namespace bulletpointstest

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/foundation/bevents/application/IBEventProvider.h"
#include "game/foundation/interaction/infrastructure/BInteractable.h"
#include "game/foundation/utils/modules/ICancellationTokenProvider.h"
#include "tests/support/RuntimeTest.h"

namespace interactiontest {

// A runtime over tests/fixtures/interaction whose context binds the B-event
// registry; the shared cancellation token provider is bound on the
// container before start. Frames of exactly 0.25 s.
class InteractionSceneTest : public enginetest::RuntimeTest {
protected:
    InteractionSceneTest() : RuntimeTest("interaction") {}
    void prepareRuntime(engine::Runtime& made) override;

    // Starts the scene and runs its first frame; what that logged is cleared.
    void start(int sceneIndex);
    BInteractable& interactable(const std::string& name);
    IBEventProvider& provider();
    ICancellationTokenProvider& tokens();
    // The info lines logged since the last call.
    std::vector<std::string> logged();
};

} // namespace interactiontest

/*
 * Prepares the interaction scenes for the tests and gives short access to their objects, the event
 * provider, the token provider and the log.
 */
#include "tests/game/foundation/interaction/InteractionFixture.h"

#include "engine/di/Container.h"
#include "game/foundation/utils/modules/MainCancellationTokenProvider.h"

namespace interactiontest {

void InteractionSceneTest::prepareRuntime(engine::Runtime& made)
{
    made.container().bind<ICancellationTokenProvider>().to<MainCancellationTokenProvider>();
}

void InteractionSceneTest::start(int sceneIndex)
{
    RuntimeTest::start(sceneIndex);
    // A fatal assertion in the base start() only leaves that function, so the failure is asked for
    // here before a frame is run on a scene that did not start.
    if (HasFatalFailure()) {
        return;
    }
    frames(1);
    log_.clear();
}

BInteractable& InteractionSceneTest::interactable(const std::string& name)
{
    return *object(name).getComponent<BInteractable>();
}

IBEventProvider& InteractionSceneTest::provider()
{
    return *runtime().container().resolve<IBEventProvider>();
}

ICancellationTokenProvider& InteractionSceneTest::tokens()
{
    return *runtime().container().resolve<ICancellationTokenProvider>();
}

std::vector<std::string> InteractionSceneTest::logged()
{
    std::vector<std::string> lines = log_.messages(engine::LogLevel::Info);
    // Clears every level, so warnings and errors have to be checked before this call.
    log_.clear();
    return lines;
}

} // namespace interactiontest

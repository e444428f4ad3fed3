/*
 * Gives the badge tests their container bindings and short ways to reach scene objects and
 * services. The badge data and use cases are bound before start, and each accessor resolves its
 * service from the current runtime's container, so tests and views work on the same instances.
 */
#include "tests/game/foundation/bulletpoints/BulletPointsFixture.h"

#include <stdexcept>

#include "engine/di/Container.h"
#include "engine/ui/Image.h"

namespace bulletpointstest {

void BulletPointsSceneTest::prepareRuntime(engine::Runtime& made)
{
    engine::Container& container = made.container();
    container.bindSelf<BulletPointsData>();
    container.bindSelf<ActivateBulletPoint, BulletPointsData, IBEventProvider>();
    container.bindSelf<DeactivateBulletPoint, BulletPointsData, IBEventProvider>();
}

engine::Object& BulletPointsSceneTest::object(const std::string& path)
{
    // For "Badge/Icon" the slash is at 5, giving the root "Badge" and the child path "Icon".
    // Without a slash, find returns npos and substr takes the whole name.
    const auto slash = path.find('/');
    // The search has to find inactive objects too, as tests reach LateBadge before it is switched
    // on.
    engine::Ref<engine::Object> found = world().findObject(path.substr(0, slash), true);
    if (found && slash != std::string::npos) {
        found = found->findChild(path.substr(slash + 1));
    }
    // Covers a missing root and a missing child alike, so a wrong name fails with its path and not
    // on an empty reference.
    if (!found) {
        throw std::runtime_error("no object " + path);
    }
    return *found;
}

bool BulletPointsSceneTest::shown(const std::string& badge)
{
    return object(badge + "/Icon").getComponent<engine::Image>()->enabled();
}

ActivateBulletPoint& BulletPointsSceneTest::activate()
{
    return *runtime().container().resolve<ActivateBulletPoint>();
}

DeactivateBulletPoint& BulletPointsSceneTest::deactivate()
{
    return *runtime().container().resolve<DeactivateBulletPoint>();
}

BulletPointsData& BulletPointsSceneTest::data()
{
    return *runtime().container().resolve<BulletPointsData>();
}

IBEventProvider& BulletPointsSceneTest::provider()
{
    return *runtime().container().resolve<IBEventProvider>();
}

} // namespace bulletpointstest

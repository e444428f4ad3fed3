#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class Object;
}
class WayPointsZoneBehaviour;

// The enemy's side of one level scene: the zones registered in it, where
// the enemy may start, his start zone and the zone the player is in. It
// starts the enemy a second after being asked and switches him off before
// the scene changes.
class VuzSceneController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<VuzSceneController>& type);
    static engine::StaticInstance<VuzSceneController> instance;

    void awake() override;
    void onDestroy() override;

    void AddZone(WayPointsZoneBehaviour& zone);
    void StartVuzInNewScene();
    void StartVuzDelayed();
    void PrepareVuzForChangeScene();
    // A registered, accessible zone other than the enemy's own, uniformly;
    // his own with no candidate; none while he is switched off.
    engine::Ref<WayPointsZoneBehaviour> GetRandomZone() const;
    // Likewise among the zones connected to `zone`.
    engine::Ref<WayPointsZoneBehaviour> GetRandomZoneConnection(const WayPointsZoneBehaviour& zone) const;
    static bool AreConnectedZones(const WayPointsZoneBehaviour& zone1, const WayPointsZoneBehaviour& zone2);

    std::vector<engine::Ref<engine::Object>> startPositions;
    std::vector<engine::Ref<WayPointsZoneBehaviour>> zones;
    engine::Ref<WayPointsZoneBehaviour> startZone;

private:
    engine::Ref<WayPointsZoneBehaviour>
    pickAccessible(const std::vector<engine::Ref<WayPointsZoneBehaviour>>& from) const;
};

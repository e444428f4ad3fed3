#pragma once

#include <optional>
#include <vector>

#include "game/shared/GameFlowTypes.h"
#include "game/shared/SceneTable.h"

namespace engine {
class Runtime;
}

// Which level each build index plays as in this run: the scene table of the
// build (content/build.json) and the scenes the game manager names as
// standing in for a level.
class LevelScenes {
public:
    explicit LevelScenes(engine::Runtime& runtime);

    // The run's table.
    static LevelScenes& current();

    const SceneTable& table() const { return table_; }

    // A stand-in on a scene of the road (not an extra scene of the table),
    // or a second stand-in for one build index or one level, is left out
    // with a warning naming it.
    void setStandIns(const std::vector<LevelStandIn>& standIns);

    // The level or game-over scene a build index plays as; MENU for a scene
    // that plays as neither.
    GameScene sceneAt(int buildIndex) const;
    // The build index of the scene standing in for that level, if any.
    std::optional<int> standInIndexFor(GameScene scene) const;
    // The build index the scene plays as: a stand-in's that of its level,
    // any other scene's its own.
    int playedIndexOf(int buildIndex) const;

private:
    const LevelStandIn* standInAt(int buildIndex) const;

    SceneTable table_;
    std::vector<LevelStandIn> standIns_;
};

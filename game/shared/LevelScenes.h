#pragma once

#include <optional>
#include <vector>

#include "game/shared/GameFlowTypes.h"

namespace engine {
class Runtime;
}

// Which level each build index plays as in this run: the levels and the
// game-over scene at build indices 3 to 8 (the index less 2), and the
// scenes the game manager names as standing in for a level.
class LevelScenes {
public:
    explicit LevelScenes(engine::Runtime& /*runtime*/) {}

    // The run's table.
    static LevelScenes& current();

    // A second stand-in for one build index or one level is left out, with
    // a warning naming it.
    void setStandIns(const std::vector<LevelStandIn>& standIns);

    // MENU for a scene that plays as no level.
    GameScene sceneAt(int buildIndex) const;
    // The build index of the scene standing in for that level, if any.
    std::optional<int> standInIndexFor(GameScene scene) const;
    // The build index the scene plays as: a stand-in's that of its level,
    // any other scene's its own.
    int playedIndexOf(int buildIndex) const;

private:
    const LevelStandIn* standInAt(int buildIndex) const;

    std::vector<LevelStandIn> standIns_;
};

#include "game/shared/LevelScenes.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Runtime.h"

namespace {

constexpr int firstLevelIndex = 3;
constexpr int lastLevelIndex = 8; // the game-over scene
constexpr int levelIndexOffset = 2;

int fixedIndexOf(GameScene scene)
{
    return static_cast<int>(scene) + levelIndexOffset;
}

} // namespace

LevelScenes& LevelScenes::current()
{
    return engine::Runtime::current()->service<LevelScenes>();
}

void LevelScenes::setStandIns(const std::vector<LevelStandIn>& standIns)
{
    standIns_.clear();
    for (const LevelStandIn& standIn : standIns) {
        const bool taken =
            std::any_of(standIns_.begin(), standIns_.end(), [&standIn](const LevelStandIn& kept) {
                return kept.buildIndex == standIn.buildIndex || kept.scene == standIn.scene;
            });
        if (taken) {
            engine::Log::warning("a second stand-in for build index " + std::to_string(standIn.buildIndex) +
                                 " or its level is left out");
            continue;
        }
        standIns_.push_back(standIn);
    }
}

const LevelStandIn* LevelScenes::standInAt(int buildIndex) const
{
    const auto found = std::find_if(standIns_.begin(), standIns_.end(), [buildIndex](const LevelStandIn& s) {
        return s.buildIndex == buildIndex;
    });
    return found == standIns_.end() ? nullptr : &*found;
}

GameScene LevelScenes::sceneAt(int buildIndex) const
{
    if (const LevelStandIn* standIn = standInAt(buildIndex)) {
        return standIn->scene;
    }
    if (buildIndex >= firstLevelIndex && buildIndex <= lastLevelIndex) {
        return static_cast<GameScene>(buildIndex - levelIndexOffset);
    }
    return GameScene::MENU;
}

std::optional<int> LevelScenes::standInIndexFor(GameScene scene) const
{
    const auto found = std::find_if(standIns_.begin(), standIns_.end(),
                                    [scene](const LevelStandIn& s) { return s.scene == scene; });
    if (found == standIns_.end()) {
        return std::nullopt;
    }
    return found->buildIndex;
}

int LevelScenes::playedIndexOf(int buildIndex) const
{
    const LevelStandIn* standIn = standInAt(buildIndex);
    return standIn ? fixedIndexOf(standIn->scene) : buildIndex;
}

#include "game/shared/LevelScenes.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Runtime.h"

LevelScenes::LevelScenes(engine::Runtime& runtime)
    : table_(runtime.content().buildTable(), (runtime.content().root() / "build.json").string())
{
}

LevelScenes& LevelScenes::current()
{
    return engine::Runtime::current()->service<LevelScenes>();
}

void LevelScenes::setStandIns(const std::vector<LevelStandIn>& standIns)
{
    standIns_.clear();
    for (const LevelStandIn& standIn : standIns) {
        if (table_.kindAt(standIn.buildIndex) != SceneKind::EXTRA) {
            engine::Log::warning("a stand-in for " + engine::enumName(standIn.scene) + " on build index " +
                                 std::to_string(standIn.buildIndex) + ", a scene of the road (" +
                                 engine::enumName(table_.kindAt(standIn.buildIndex)) +
                                 ") and not an extra scene, is left out");
            continue;
        }
        // The first one kept wins, by index and by level alike. After CASETA on 15, both CASETA on
        // 16 and CINE on 15 are left out. This keeps the lookups in both directions unambiguous.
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

// The pointer leads into standIns_, so it holds only until the next setStandIns.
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
    const SceneKind kind = table_.kindAt(buildIndex);
    if (kind == SceneKind::LEVEL || kind == SceneKind::GAMEOVER) {
        return table_.gameSceneAt(buildIndex).value_or(GameScene::MENU);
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
    if (!standIn) {
        return buildIndex;
    }
    // With BARRIONUEVO on 15, index 15 gives the table's index for BARRIONUEVO, or 15 itself when
    // the table has no such scene.
    return table_.findIndex(standIn->scene).value_or(buildIndex);
}

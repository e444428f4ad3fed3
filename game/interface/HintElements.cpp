/*
 * Answers the hint code's questions about levels from the current runtime, the level table and the
 * map window, falling back to MENU, an empty icon name or silence when the runtime or the map
 * window is absent.
 */
#include "game/interface/HintElements.h"

#include <optional>

#include "engine/audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "game/interface/SelectMapWindowController.h"
#include "game/shared/LevelScenes.h"

namespace hints {

GameScene currentScene()
{
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime ? LevelScenes::current().sceneAt(runtime->world().activeScene().index) : GameScene::MENU;
}

std::string mapIconOf(GameScene scene)
{
    const SelectMapWindowController* mapWindow = SelectMapWindowController::instance.get();
    if (!mapWindow) {
        return {};
    }
    // By the build index of the level, as the map window keys its records.
    const LevelScenes& scenes = LevelScenes::current();
    std::optional<int> index = scenes.standInIndexFor(scene);
    if (!index) {
        index = scenes.table().findIndex(scene);
    }
    const MapData* record = index ? mapWindow->GetMapData(*index) : mapWindow->GetMapDataOfScene(scene);
    return record ? record->notSelectedIcon : std::string();
}

void playSound(const std::string& group)
{
    if (engine::Runtime* runtime = engine::Runtime::current()) {
        runtime->service<engine::AudioManager>().play(group);
    }
}

} // namespace hints

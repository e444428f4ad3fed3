#pragma once

#include <string>

#include "engine/core/FieldReader.h"
#include "game/shared/GameFlowTypes.h"
#include "game/shared/PuzleTypes.h"

// One puzzle of the run: the level where it is solved, its hint texts and
// whether it has been solved. Authored in the puzzle registry's list.
struct GamePuzle {
    PuzleType type = PuzleType::Main;
    GameScene scene = GameScene::MENU;
    PuzleName puzleName = PuzleName::NONE;
    std::string descriptionKey;
    std::string nameKey;
    std::string icon;
    bool completed = false;

    void Initialize() { completed = false; }
    void OnComplete() { completed = true; }
    void ShowNextTip() {}
};

// Authored as {"type": 0, "scene": "BARRIO", "puzleName": 3, "descriptionKey",
// "nameKey", "icon", "completed"}; every key may be left out.
template <>
struct engine::FieldCodec<GamePuzle> {
    static void assign(GamePuzle& target, const Json& value, FieldReader& reader);
};

#include "game/shared/GameFlowTypes.h"

void engine::FieldCodec<GameModeData>::assign(GameModeData& target, const Json& value, FieldReader& reader)
{
    if (!value.is_object()) {
        reader.fail("a game mode is {\"mode\": name, \"rules\": [texts]}");
    }
    // A key that is left out keeps what the target already holds; on a fresh GameModeData,
    // {"mode": "HARD"} leaves the rules empty.
    for (const auto& [key, member] : value.items()) {
        if (key == "mode") {
            FieldCodec<GameMode>::assign(target.mode, member, reader);
        } else if (key == "rules") {
            FieldCodec<std::vector<std::string>>::assign(target.rules, member, reader);
        } else {
            reader.fail("unknown game mode key \"" + key + "\"");
        }
    }
}

void engine::FieldCodec<BetweenCutScene>::assign(BetweenCutScene& target, const Json& value,
                                                 FieldReader& reader)
{
    if (!value.is_object()) {
        reader.fail("a between-level cutscene is {\"from\", \"to\", \"cutSceneID\", \"completed\"}");
    }
    for (const auto& [key, member] : value.items()) {
        if (key == "from") {
            FieldCodec<GameScene>::assign(target.from, member, reader);
        } else if (key == "to") {
            FieldCodec<GameScene>::assign(target.to, member, reader);
        } else if (key == "cutSceneID") {
            FieldCodec<int>::assign(target.cutSceneID, member, reader);
        } else if (key == "completed") {
            FieldCodec<bool>::assign(target.completed, member, reader);
        } else {
            reader.fail("unknown between-level cutscene key \"" + key + "\"");
        }
    }
}

void engine::FieldCodec<LevelStandIn>::assign(LevelStandIn& target, const Json& value, FieldReader& reader)
{
    if (!value.is_object()) {
        reader.fail("a level stand-in is {\"scene\": level, \"buildIndex\": number}");
    }
    // Unlike the two codecs above, nothing may be left out here: a missing key would keep the
    // target's earlier value, BARRIO or -1 on a fresh one.
    if (!value.contains("scene") || !value.contains("buildIndex")) {
        reader.fail("a level stand-in needs both its \"scene\" and its \"buildIndex\"");
    }
    for (const auto& [key, member] : value.items()) {
        if (key == "scene") {
            FieldCodec<GameScene>::assign(target.scene, member, reader);
            // Tested after the assignment, since only the parsed value is the same for a scene
            // authored by name or by number. GAMEOVER1 passes.
            if (target.scene == GameScene::MENU || target.scene == GameScene::CUTSCENES) {
                reader.fail("a level stand-in plays as a level, not as " + member.dump());
            }
        } else if (key == "buildIndex") {
            FieldCodec<int>::assign(target.buildIndex, member, reader);
        } else {
            reader.fail("unknown level stand-in key \"" + key + "\"");
        }
    }
}

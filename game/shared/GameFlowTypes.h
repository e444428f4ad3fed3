#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldReader.h"

// The shared enumerations of the game flow. Authored scenes store them by
// number or by name (the names below).
enum class GameMode { GHOST = 0, NORMAL = 1, HARD = 2, EXTREME = 3 };
enum class GameScene {
    MENU = 0,
    BARRIO = 1,
    CASETA = 2,
    BARRIONUEVO = 3,
    CEMENTERIO = 4,
    CINE = 5,
    GAMEOVER1 = 6,
    CUTSCENES = 7
};
enum class HintType { ITEM = 0, PUZLE = 1 };
enum class CheckBoxType {
    TUTORIAL = 0,
    BLOOD = 1,
    LIGHT_EFFECTS = 2,
    GRAPHICS_QUALITY = 3,
    REMOVE_ADS = 4,
    LANGUAGE = 5,
    SUBTITLES = 6
};
enum class SliderType { MUSIC = 0, SOUND = 1, SENSIBILITY = 2, INTERFACE = 3, JOYSTICK = 4 };
enum class GameplayState { Starting = 0, Playing = 1, Catched = 2, Ending = 3, GameOver = 4 };
enum class SceneType { CONFIG = 0, MENU = 1, GAMEPLAY = 2, CUTSCENE = 3, GAMEOVER = 4 };

template <>
struct engine::EnumNames<GameMode> {
    static constexpr engine::EnumName<GameMode> names[]{
        {GameMode::GHOST, "GHOST"},
        {GameMode::NORMAL, "NORMAL"},
        {GameMode::HARD, "HARD"},
        {GameMode::EXTREME, "EXTREME"},
    };
};
template <>
struct engine::EnumNames<GameScene> {
    static constexpr engine::EnumName<GameScene> names[]{
        {GameScene::MENU, "MENU"},
        {GameScene::BARRIO, "BARRIO"},
        {GameScene::CASETA, "CASETA"},
        {GameScene::BARRIONUEVO, "BARRIONUEVO"},
        {GameScene::CEMENTERIO, "CEMENTERIO"},
        {GameScene::CINE, "CINE"},
        {GameScene::GAMEOVER1, "GAMEOVER1"},
        {GameScene::CUTSCENES, "CUTSCENES"},
    };
};
template <>
struct engine::EnumNames<HintType> {
    static constexpr engine::EnumName<HintType> names[]{
        {HintType::ITEM, "ITEM"},
        {HintType::PUZLE, "PUZLE"},
    };
};
template <>
struct engine::EnumNames<CheckBoxType> {
    static constexpr engine::EnumName<CheckBoxType> names[]{
        {CheckBoxType::TUTORIAL, "TUTORIAL"},           {CheckBoxType::BLOOD, "BLOOD"},
        {CheckBoxType::LIGHT_EFFECTS, "LIGHT_EFFECTS"}, {CheckBoxType::GRAPHICS_QUALITY, "GRAPHICS_QUALITY"},
        {CheckBoxType::REMOVE_ADS, "REMOVE_ADS"},       {CheckBoxType::LANGUAGE, "LANGUAGE"},
        {CheckBoxType::SUBTITLES, "SUBTITLES"},
    };
};
template <>
struct engine::EnumNames<SliderType> {
    static constexpr engine::EnumName<SliderType> names[]{
        {SliderType::MUSIC, "MUSIC"},
        {SliderType::SOUND, "SOUND"},
        {SliderType::SENSIBILITY, "SENSIBILITY"},
        {SliderType::INTERFACE, "INTERFACE"},
        {SliderType::JOYSTICK, "JOYSTICK"},
    };
};
template <>
struct engine::EnumNames<GameplayState> {
    static constexpr engine::EnumName<GameplayState> names[]{
        {GameplayState::Starting, "Starting"}, {GameplayState::Playing, "Playing"},
        {GameplayState::Catched, "Catched"},   {GameplayState::Ending, "Ending"},
        {GameplayState::GameOver, "GameOver"},
    };
};
template <>
struct engine::EnumNames<SceneType> {
    static constexpr engine::EnumName<SceneType> names[]{
        {SceneType::CONFIG, "CONFIG"},     {SceneType::MENU, "MENU"},
        {SceneType::GAMEPLAY, "GAMEPLAY"}, {SceneType::CUTSCENE, "CUTSCENE"},
        {SceneType::GAMEOVER, "GAMEOVER"},
    };
};

// The rule texts shown for one game mode (authored).
struct GameModeData {
    GameMode mode = GameMode::GHOST;
    std::vector<std::string> rules;
};

// One between-level cutscene (authored): where the cutscene scene goes on
// to, its id (0: the first journey away from the first level, 1: before the
// cemetery) and whether it has played in this run.
struct BetweenCutScene {
    GameScene from = GameScene::MENU;
    GameScene to = GameScene::MENU;
    int cutSceneID = 0;
    bool completed = false;
};

// An extra scene of the build table (not one of the road's) that plays as a
// level (a test level of the content, say): its items, puzzles, player placement,
// loading and way out are those of that level; journeys from or to it play
// no between-level cutscene (authored).
struct LevelStandIn {
    GameScene scene = GameScene::BARRIO;
    int buildIndex = -1;
};

// Authored as {"mode": "NORMAL", "rules": [...]}.
template <>
struct engine::FieldCodec<GameModeData> {
    static void assign(GameModeData& target, const Json& value, FieldReader& reader);
};
// Authored as {"from": "BARRIO", "to": "CASETA", "cutSceneID": 0, "completed": false}.
template <>
struct engine::FieldCodec<BetweenCutScene> {
    static void assign(BetweenCutScene& target, const Json& value, FieldReader& reader);
};
// Authored as {"scene": "BARRIONUEVO", "buildIndex": 15}.
template <>
struct engine::FieldCodec<LevelStandIn> {
    static void assign(LevelStandIn& target, const Json& value, FieldReader& reader);
};

/*
 * Checks how the list of built scenes is turned into the parts they play in the game: start-up,
 * menu, levels, game over and cutscenes. The table is built once from the build entries, and each
 * entry's kind text settles its answers; faults are logged while it is built, so the tests open a
 * log capture first. Most cases use made-up entries, while one reads the content the game ships
 * with. The last test goes a step earlier, to the content library, which refuses a kind that is
 * not a text before a table can be built from it.
 */
#include "game/shared/SceneTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Template.h"

namespace {

// Makes one entry for each kind, with the build index equal to its place in the list: {"menu",
// "logo"} gives Scene0 and Scene1. The tests rely on this when they name an entry by number.
std::vector<engine::BuildEntry> entries(const std::vector<std::string>& kinds)
{
    std::vector<engine::BuildEntry> build;
    for (const std::string& kind : kinds) {
        const int index = static_cast<int>(build.size());
        build.push_back({index, "Scene" + std::to_string(index), "scenes/s.json", kind});
    }
    return build;
}

} // namespace

TEST(SceneTableTest, EachEntrysKindGivesItsPartInTheRoad)
{
    engine::LogCapture log;
    const SceneTable table(entries({"extra", "logo", "setup", "menu", "level:CASETA", "level:BARRIO",
                                    "gameover", "cutscenes", ""}),
                           "build.json");
    // This is checked before the lookups below, because asking for the absent CINE logs an error
    // of its own. It also shows that an empty kind, as in entry 8, is accepted quietly as an extra
    // scene.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    // Location falls back to BARRIO for whatever is not a place, even the menu. Indices 9 and -1
    // lie outside the nine entries and read as extra scenes, yet -1 counts as start-up and 9 does
    // not.
    const struct {
        int index;
        SceneKind kind;
        std::optional<GameScene> scene;
        SceneType type;
        bool startUp;
        GameScene location;
    } cases[] = {
        {0, SceneKind::EXTRA, std::nullopt, SceneType::CONFIG, false, GameScene::BARRIO},
        {1, SceneKind::LOGO, std::nullopt, SceneType::CONFIG, true, GameScene::BARRIO},
        {2, SceneKind::SETUP, std::nullopt, SceneType::CONFIG, true, GameScene::BARRIO},
        {3, SceneKind::MENU, GameScene::MENU, SceneType::MENU, true, GameScene::BARRIO},
        {4, SceneKind::LEVEL, GameScene::CASETA, SceneType::GAMEPLAY, false, GameScene::CASETA},
        {5, SceneKind::LEVEL, GameScene::BARRIO, SceneType::GAMEPLAY, false, GameScene::BARRIO},
        {6, SceneKind::GAMEOVER, GameScene::GAMEOVER1, SceneType::GAMEOVER, false, GameScene::GAMEOVER1},
        {7, SceneKind::CUTSCENES, GameScene::CUTSCENES, SceneType::CUTSCENE, false, GameScene::CUTSCENES},
        {8, SceneKind::EXTRA, std::nullopt, SceneType::CONFIG, false, GameScene::BARRIO},
        {9, SceneKind::EXTRA, std::nullopt, SceneType::CONFIG, false, GameScene::BARRIO},
        {-1, SceneKind::EXTRA, std::nullopt, SceneType::CONFIG, true, GameScene::BARRIO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(table.kindAt(c.index), c.kind);
        EXPECT_EQ(table.gameSceneAt(c.index), c.scene);
        EXPECT_EQ(table.typeAt(c.index), c.type);
        EXPECT_EQ(table.isStartUp(c.index), c.startUp);
        EXPECT_EQ(table.locationAt(c.index), c.location);
        // Only entries with a game scene can be looked up the other way round, from scene to
        // index.
        if (c.scene) {
            EXPECT_EQ(table.findIndex(*c.scene), c.index);
        }
    }
    EXPECT_EQ(table.indexOf(SceneKind::LOGO), 1);
    EXPECT_EQ(table.indexOf(SceneKind::LEVEL), 4) << "the first level listed";
    EXPECT_FALSE(table.findIndex(GameScene::CINE).has_value());
    EXPECT_EQ(table.indexOf(GameScene::CINE), -1);
    EXPECT_TRUE(log.containsAt(engine::LogLevel::Error, "the build table has no scene for CINE"));
}

TEST(SceneTableTest, AFaultyKindIsAnErrorNamingTheEntryWhichPlaysAsAnExtraScene)
{
    const struct {
        const char* kind;
        const char* problem;
    } cases[] = {
        {"levl",
         "has the kind 'levl', not one of logo, setup, menu, level:<level>, gameover, cutscenes, extra"},
        {"level", "has the kind 'level', not one of"},
        {"Menu", "has the kind 'Menu', not one of"},
        {"level:MENU", "names no level in its kind 'level:MENU'"},
        {"level:GAMEOVER1", "names no level in its kind 'level:GAMEOVER1'"},
        {"level:PARQUE", "names no level in its kind 'level:PARQUE'"},
        {"menu", "is a second 'menu'"},
        {"level:BARRIO", "is a second 'level:BARRIO'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new capture for each row keeps the count of errors at exactly one per faulty kind.
        engine::LogCapture log;
        // Two valid entries come first, so the faulty one is Scene2 at build index 2 in every row,
        // and the duplicates have something to collide with.
        const SceneTable table(entries({"menu", "level:BARRIO", c.kind}), "content/build.json");
        const std::vector<std::string> errors = log.messages(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(
            errors[0].find("content/build.json: scene 'Scene2' (build index 2) " + std::string(c.problem)),
            std::string::npos)
            << errors[0];
        EXPECT_NE(errors[0].find("it plays as an extra scene"), std::string::npos);
        EXPECT_EQ(table.kindAt(2), SceneKind::EXTRA);
        EXPECT_EQ(table.findIndex(SceneKind::MENU), 0) << "the first entry keeps its part";
    }
}

TEST(SceneTableTest, TheShippedBuildTableListsEveryPartOfTheRoadOnce)
{
    engine::LogCapture log;
    engine::ContentLibrary content(GAME_CONTENT_DIR);
    const SceneTable table(content.buildTable(), "build.json");
    // Unknown and repeated kinds are logged as errors, so a count of zero rules out both. Absent
    // parts are what the two loops below look for.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    for (const SceneKind kind :
         {SceneKind::LOGO, SceneKind::SETUP, SceneKind::MENU, SceneKind::GAMEOVER, SceneKind::CUTSCENES}) {
        EXPECT_TRUE(table.findIndex(kind).has_value()) << engine::enumName(kind);
    }
    for (const GameScene level : {GameScene::BARRIO, GameScene::CASETA, GameScene::BARRIONUEVO,
                                  GameScene::CEMENTERIO, GameScene::CINE}) {
        EXPECT_TRUE(table.findIndex(level).has_value()) << engine::enumName(level);
    }
    // An empty kind logs nothing and plays as an extra scene, so an entry whose kind was forgotten
    // would pass the checks above.
    for (const engine::BuildEntry& entry : content.buildTable()) {
        EXPECT_FALSE(entry.kind.empty()) << entry.name << " has no kind";
    }
}

TEST(SceneTableTest, ABuildEntrysKindMustBeAText)
{
    // The random number in the name keeps runs that overlap from sharing a folder.
    std::random_device seed;
    const auto folder =
        std::filesystem::temp_directory_path() / ("scene-table-test-" + std::to_string(seed()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the library reads it.
    std::ofstream(folder / "build.json")
        << R"({"scenes": [{"name": "Logo", "path": "scenes/logo.json", "kind": 0}]})";
    try {
        // The constructor itself must throw; the test never asks for the build table. The library
        // lives inside the try block, so it is gone before the folder is removed.
        engine::ContentLibrary content(folder);
        ADD_FAILURE() << "accepted";
    } catch (const engine::SceneError& error) {
        EXPECT_NE(
            std::string(error.what()).find("build.json: scene entry 0 ('Logo'): its kind must be a text"),
            std::string::npos)
            << error.what();
    }
    std::filesystem::remove_all(folder);
}

/*
 * Checks that the component types and installers registered in this test program are also among
 * the names listed for the game executable. Both sides are sets of prefixed names, and the
 * comparison runs one way: extra names in the game's list pass.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/di/InstallerRegistry.h"
#include "tests/app/GameProcess.h"

namespace {

// What this test program registers: it links every module of the engine and
// the game and registers nothing of its own.
std::set<std::string> everyRegisteredType()
{
    // The prefix keeps a component and an installer of the same name apart.
    std::set<std::string> names;
    for (const std::string& name : engine::ComponentRegistry::global().names()) {
        names.insert("component " + name);
    }
    for (const std::string& name : engine::InstallerRegistry::instance().names()) {
        names.insert("installer " + name);
    }
    return names;
}

TEST(GameRegistry, TheGameExecutableKnowsEveryComponentTypeAndInstaller)
{
    apptest::ScratchFolder folder;
    const auto listed = folder / "registry.txt";
    const apptest::GameRun run = apptest::runGame(
        {"--help"}, folder / "game.log",
        {std::string("LD_PRELOAD=") + GAME_REGISTRY_PROBE, "GAME_REGISTRY_PROBE_OUT=" + listed.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::set<std::string> inGame;
    std::ifstream file(listed);
    // A file that could not be opened gives no lines, so every expected name is then reported
    // missing.
    for (std::string line; std::getline(file, line);) {
        inGame.insert(line);
    }
    const std::set<std::string> expected = everyRegisteredType();
    // Without this an empty expected set would pass, having nothing to miss.
    ASSERT_TRUE(expected.contains("installer BEventsInstaller")) << "the modules are linked here";
    std::string missing;
    for (const std::string& name : expected) {
        if (!inGame.contains(name)) {
            missing += "\n  " + name;
        }
    }
    EXPECT_TRUE(missing.empty()) << "the game executable cannot load:" << missing;
}

} // namespace

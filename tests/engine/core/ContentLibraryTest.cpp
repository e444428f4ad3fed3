// The build table and content paths: what a faulty or missing one says, and
// what a scene that cannot be loaded tells the rest of the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/ContentLibrary.h"
#include "engine/core/Template.h"
#include "tests/engine/core/CoreFixture.h"

namespace enginetest {
namespace {

// A temporary content folder that lasts as long as the object. Tests write files into it and point
// a ContentLibrary at root().
class ContentFolder {
public:
    ContentFolder()
    {
        // The random number in the name keeps test processes that run at the same time from
        // sharing a folder.
        std::random_device seed;
        root_ = std::filesystem::temp_directory_path() / ("content-test-" + std::to_string(seed()));
        std::filesystem::create_directories(root_);
    }
    ~ContentFolder()
    {
        // The error_code overload reports failure without throwing. An exception leaving a
        // destructor would end the program, so a folder that cannot be removed is left behind.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    const std::filesystem::path& root() const { return root_; }
    // Name may contain subfolders, which are created first. The stream is a temporary that closes
    // at the end of its statement, so the file is complete on disk when write() returns. Binary
    // mode keeps line ends as given.
    void write(const std::string& name, const std::string& text) const
    {
        std::filesystem::create_directories((root_ / name).parent_path());
        std::ofstream(root_ / name, std::ios::binary) << text;
    }

private:
    std::filesystem::path root_;
};

// Checks for fragments instead of the whole message, so wording between them may change. Each
// missing one is reported by itself.
void expectAll(const std::string& message, const std::vector<std::string>& fragments)
{
    for (const std::string& fragment : fragments) {
        EXPECT_NE(message.find(fragment), std::string::npos) << message << " (missing " << fragment << ")";
    }
}

TEST(ContentLibraryTest, AFaultyBuildTableNamesTheFileTheEntryAndTheFault)
{
    const struct {
        std::string table;
        std::vector<std::string> fragments;
    } cases[] = {
        // An index past the entry's place is not "out of order": it says
        // which index the entry has.
        {R"({"scenes": [{"name": "A", "path": "a.json"}, {"index": 99, "name": "B", "path": "b.json"}]})",
         {"build.json", "scene entry 1", "'B'", "gives the index 99", "its index is 1"}},
        {R"({"scenes": [{"index": "zero", "name": "A", "path": "a.json"}]})",
         {"scene entry 0", "gives the index \"zero\""}},
        {R"({"scenes": [{"name": 5, "path": "a.json"}]})",
         {"scene entry 0", "needs a \"name\" and a \"path\""}},
        {R"({"scenes": [{"name": "A"}]})", {"scene entry 0", "needs a \"name\" and a \"path\""}},
        {R"({"scenes": {"A": "a.json"}})", {"build.json", "\"scenes\" must be a list"}},
        // Paths stay inside the content folder.
        {R"({"scenes": [{"name": "A", "path": "../../etc/passwd"}]})",
         {"scene entry 0", "'../../etc/passwd' leaves the content folder"}},
        {R"({"scenes": [{"name": "A", "path": "/etc/passwd"}]})",
         {"'/etc/passwd' leaves the content folder"}},
        {R"({"scenes": [{"name": "A", "path": "scenes/../../x.json"}]})", {"leaves the content folder"}},
        // What the file holds reaches the terminal spelled out.
        {"{\"scenes\": [{\"index\": 7, \"name\": \"\\u001b[2J\\u0000\", \"path\": \"a.json\"}]}",
         {"'\\x1b[2J\\x00'"}},
    };
    // Each faulty table gets its own folder. The constructor is what reads build.json, so that is
    // where the SceneError has to come from.
    for (const auto& bad : cases) {
        ContentFolder folder;
        folder.write("build.json", bad.table);
        try {
            engine::ContentLibrary library(folder.root());
            ADD_FAILURE() << bad.table << " was read";
        } catch (const engine::SceneError& error) {
            expectAll(error.what(), bad.fragments);
            EXPECT_NE(std::string(error.what()).find((folder.root() / "build.json").string()),
                      std::string::npos)
                << error.what();
            // The last case puts an escape character into a scene name. The message must show it
            // as the text \x1b and not hold the byte itself.
            EXPECT_EQ(std::string(error.what()).find('\x1b'), std::string::npos) << "a raw escape byte";
        }
    }
}

TEST(ContentLibraryTest, AMissingSceneSaysWhichFolderAndFileLackIt)
{
    ContentFolder folder;
    // A missing folder or table does not make the constructor throw. The library is still created,
    // and whyNoBuildEntry() explains the gap when asked.
    const engine::ContentLibrary noFolder(folder.root() / "absent");
    expectAll(noFolder.whyNoBuildEntry(0),
              {"content folder", (folder.root() / "absent").string(), "does not exist"});

    const engine::ContentLibrary noTable(folder.root());
    expectAll(noTable.whyNoBuildEntry(0), {folder.root().string(), "no build table (build.json)"});

    folder.write("build.json",
                 R"({"scenes": [{"name": "A", "path": "a.json"}, {"name": "B", "path": "b.json"}]})");
    // A new library is built after the file is written, because the table is read on construction.
    // With two entries the valid indices are 0 to 1, so 5 is refused with that range in the
    // message.
    const engine::ContentLibrary table(folder.root());
    expectAll(table.whyNoBuildEntry(5),
              {"no such build index", (folder.root() / "build.json").string(), "0 to 1"});
}

TEST(ContentLibraryTest, ContentPathsMayNotLeaveTheFolder)
{
    // What counts is where the path ends up, not whether it contains "..": "scenes/../a.json" goes
    // down one level and back up, while "scenes/../../a.json" climbs one level too many.
    for (const char* inside : {"scenes/a.json", "a.json", "scenes/../a.json", "./a.json"}) {
        EXPECT_TRUE(engine::ContentLibrary::staysInside(inside)) << inside;
    }
    // The empty path and absolute paths are refused as well.
    for (const char* outside : {"", "../a.json", "scenes/../../a.json", "/etc/passwd", "..", "a/../.."}) {
        EXPECT_FALSE(engine::ContentLibrary::staysInside(outside)) << outside;
    }

    // An include or template path is held to it too.
    ContentFolder folder;
    folder.write("build.json", R"({"scenes": [{"name": "A", "path": "a.json"}]})");
    folder.write("a.json", R"({"include": ["../secret.json"], "objects": []})");
    // The build table is valid, so construction succeeds. The include is checked only when
    // readDocument() opens a.json.
    const engine::ContentLibrary library(folder.root());
    try {
        library.readDocument("a.json");
        ADD_FAILURE() << "an include outside the content folder was read";
    } catch (const engine::SceneError& error) {
        expectAll(error.what(), {"'../secret.json'", "leaves the content folder"});
    }
}

// A scene that cannot be loaded is told to whoever listens, counted for the
// run, and the active scene stays.
TEST_F(CoreTest, AFailedSceneLoadIsRaisedCountedAndTheSceneStays)
{
    start(0);
    std::vector<engine::SceneLoadFailure> failures;
    // The handler keeps a reference to failures, so the vector must still exist whenever a failure
    // is raised.
    world().sceneLoadFailed.subscribe(
        [&failures](const engine::SceneLoadFailure& failure) { failures.push_back(failure); });

    world().loadScene(2); // a scene file with a faulty field, found at the end of the frame
    // The load of scene 2 is carried out only as this frame ends. Running the frame before asking
    // for scene 99 puts its failure first in the list; the refusal of 99 needs no frame.
    frames(1);
    world().loadScene(99); // no such build index, refused at once
    // ASSERT stops the test here if a failure is missing, since the lines below index both
    // entries.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].buildIndex, 2);
    EXPECT_NE(failures[0].reason.find("scenes/bad-field.json"), std::string::npos) << failures[0].reason;
    EXPECT_EQ(failures[1].buildIndex, 99);
    EXPECT_NE(failures[1].reason.find("no such build index"), std::string::npos) << failures[1].reason;
    EXPECT_EQ(world().failedSceneLoads(), 2);
    EXPECT_EQ(world().activeScene().index, 0);
    // One error line for each failed load, whether it was refused at once or failed while being
    // read.
    EXPECT_EQ(log_.count(engine::LogLevel::Error), 2);

    world().loadScene(1);
    frames(1);
    EXPECT_EQ(world().activeScene().index, 1) << "a later load still works";
    // A successful load does not reset the count, which covers the whole run.
    EXPECT_EQ(world().failedSceneLoads(), 2);
}

} // namespace
} // namespace enginetest

/*
 * Proves that a save cut off at any write, flush or rename leaves a data folder the next process
 * can read as wholly old or wholly new. The test keeps a copy of the folder with the old values,
 * then repeats one round: restore the copy, fork a child that saves new values and dies at the
 * chosen step, and start a fresh runtime over what is left. The step number grows by one each
 * round until a child completes its save.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/data/Files.h"
#include "engine/data/Preferences.h"
#include "game/foundation/data/listener/TypedParameterDataSaverListeners.h"
#include "game/foundation/data/pipeline/ILocalDataSaver.h"
#include "tests/game/foundation/data/CrashPoints.h"
#include "tests/game/foundation/data/DataTestSupport.h"

namespace {

class InterruptedSaveTest : public datatest::DataTest {
protected:
    template <class Listener, class T>
    void set(const std::string& objectName, T value)
    {
        // Passes false for the notification, so a component that saves on change does not start a
        // save before the one the test calls.
        sceneComponent<Listener>(objectName).parameterAsset->SetValue(std::move(value), false);
    }
    template <class Listener>
    auto get(const std::string& objectName)
    {
        return sceneComponent<Listener>(objectName).parameterAsset->GetValue();
    }

    // Copies the data folder's files (not its temporaries) to or from `other`.
    static void copyFiles(const std::filesystem::path& from, const std::filesystem::path& to)
    {
        // The target is emptied first; otherwise files left by the previous round would survive
        // the restore.
        std::filesystem::remove_all(to);
        std::filesystem::create_directories(to);
        for (const std::string& name : engine::Files::list(from)) {
            std::filesystem::copy_file(from / name, to / name);
        }
    }
};

TEST_F(InterruptedSaveTest, AKilledSaveLeavesTheOldOrTheNewValuesAtEveryWriteStep)
{
    // The installation before the save: its first process wrote 100 and "Old".
    startProcess();
    set<IntParameterDataSaverListener>("Coins", 100);
    set<StringParameterDataSaverListener>("Name", std::string("Old"));
    service<ILocalDataSaver>()->SaveLocalData();
    endProcess();
    // Appending to the path text makes a sibling folder, not a child, so the copy stays outside
    // the folder being listed and wiped.
    const std::filesystem::path before = dataFolder().string() + "-before";
    copyFiles(dataFolder(), before);

    int crashes = 0;
    for (int step = 0;; ++step) {
        // Bounds the loop in case no child ever exits with 0.
        ASSERT_LT(step, 100) << "the save never finished";
        copyFiles(before, dataFolder());
        // The child works on its own copy of the memory, so arming the crash point there leaves
        // the parent unarmed. No run is active in the parent at this point: each round ends its
        // process first.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The process whose save is cut short; it never returns to the test.
            startProcess();
            set<IntParameterDataSaverListener>("Coins", 200);
            set<StringParameterDataSaverListener>("Name", std::string("New"));
            // Armed only after startup and the two sets, so step 0 is the first file step of the
            // save itself.
            crashpoints::arm(step);
            // An exception exits with 3, which the parent's check rejects, so a throwing save
            // cannot pass for a crash or a finished one. Leaving by _exit also keeps the child
            // from running the test program's own shutdown.
            try {
                service<ILocalDataSaver>()->SaveLocalData();
            } catch (...) {
                ::_exit(3);
            }
            crashpoints::disarm();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Rules out a child ended by a signal, for which the exit code would have no meaning.
        ASSERT_TRUE(WIFEXITED(status));
        const int code = WEXITSTATUS(status);
        ASSERT_TRUE(code == 0 || code == crashpoints::kCrashedExitCode) << "exit " << code << " at " << step;

        // The next process sees one whole version of the module, never a mix or a loss.
        startProcess();
        const int coins = get<IntParameterDataSaverListener>("Coins");
        const std::string name = get<StringParameterDataSaverListener>("Name");
        EXPECT_TRUE((coins == 100 && name == "Old") || (coins == 200 && name == "New"))
            << "step " << step << ": " << coins << " " << name;
        EXPECT_TRUE(engine::Files::list(dataFolder(), "*.unreadable*").empty()) << "step " << step;
        EXPECT_EQ(runtime().preferences().getInt("DontCheckLegacyData"), 1) << "step " << step;
        // The next save clears what the killed writer left behind.
        service<ILocalDataSaver>()->SaveLocalData();
        EXPECT_TRUE(engine::Files::list(dataFolder(), ".*.json.*.tmp").empty()) << "step " << step;
        endProcess();

        // Exit code 0 means the step number lay beyond the last file step, so the old values are
        // no longer acceptable and there is nothing further to cut.
        if (code == 0) {
            EXPECT_EQ(coins, 200) << "a save that ran to its end is the new version";
            break;
        }
        ++crashes;
    }
    // Rounds 0 to n-1 crashed before round n finished, so the count equals the number of file
    // steps in one save. The lower bound also fails the test if the crash point is never reached,
    // when the count would be 0.
    EXPECT_GE(crashes, 12) << "every write, flush and rename of both modules and the marker was cut";
    std::filesystem::remove_all(before);
}

} // namespace

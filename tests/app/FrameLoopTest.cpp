#include "app/FrameLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <random>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"

namespace {

// Counts the quit callbacks it gets, where the game makes its last saves.
struct QuitWatcher : engine::Component {
    void onApplicationQuit() override { ++*quits; }
    std::shared_ptr<int> quits;
};

class FrameLoopTest : public ::testing::Test {
protected:
    FrameLoopTest()
    {
        std::random_device seed;
        folder_ = std::filesystem::temp_directory_path() / ("frame-loop-test-" + std::to_string(seed()));
        engine::RuntimeOptions options;
        options.contentFolder = folder_ / "content";
        options.dataFolder = folder_ / "data";
        runtime_ = std::make_unique<engine::Runtime>(options);
        engine::Ref<engine::Object> watcher = runtime_->world().createObject("Watcher");
        watcher->addComponent<QuitWatcher>()->quits = quits_;
    }
    ~FrameLoopTest() override
    {
        runtime_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // A stop signal that comes at the `call`-th question.
    std::function<int()> signalAt(int call, int signal)
    {
        return [this, call, signal] { return ++asked_ >= call ? signal : 0; };
    }

    engine::Runtime& runtime() { return *runtime_; }
    std::shared_ptr<int> quits_ = std::make_shared<int>(0);
    int asked_ = 0;

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(FrameLoopTest, ARunWithAnEndStepsItsFramesAndGoesOn)
{
    FrameLoop loop(runtime(), 0.25, FramePace::Unpaced, [] { return 0; });
    EXPECT_EQ(loop.run(10.0), 0);
    EXPECT_EQ(runtime().time().frameCount(), 40);
    EXPECT_FALSE(runtime().hasQuit());
    EXPECT_EQ(*quits_, 0);
}

TEST_F(FrameLoopTest, AStopSignalQuitsAtTheEndOfTheNextFrameWithTheInterruptedExitCode)
{
    FrameLoop loop(runtime(), 0.25, FramePace::Unpaced, signalAt(5, SIGTERM));
    // A run far too long to end on its own.
    EXPECT_EQ(loop.run(1e6), SIGTERM);
    EXPECT_TRUE(runtime().hasQuit());
    EXPECT_EQ(runtime().exitCode(), 143);
    EXPECT_EQ(FrameLoop::interruptedExitCode(SIGINT), 130);
    EXPECT_EQ(*quits_, 1) << "the quit callbacks ran, and their saves with them";
    // Four frames before the signal, and the one that quits.
    EXPECT_EQ(runtime().time().frameCount(), 5);
}

TEST_F(FrameLoopTest, ARealTimeRunStopsWhileItWaitsForTheNextFrame)
{
    // Frames half a minute apart: the signal comes while the loop waits
    // out the first one, and the loop must not wait for the second.
    FrameLoop loop(runtime(), 30.0, FramePace::RealTime, signalAt(3, SIGINT));
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(loop.run(std::nullopt), SIGINT);
    const auto waited = std::chrono::steady_clock::now() - began;
    EXPECT_LT(waited, std::chrono::seconds(10)) << "the loop waited out the frame";
    EXPECT_EQ(runtime().exitCode(), 130);
    EXPECT_EQ(runtime().time().frameCount(), 2);
    EXPECT_EQ(*quits_, 1);
}

TEST_F(FrameLoopTest, TheGamesOwnQuitEndsTheLoop)
{
    FrameLoop loop(runtime(), 0.25, FramePace::RealTime, [] { return 0; });
    runtime().quit(3);
    EXPECT_EQ(loop.run(std::nullopt), 0);
    EXPECT_TRUE(runtime().hasQuit());
    EXPECT_EQ(runtime().exitCode(), 3);
    EXPECT_EQ(runtime().time().frameCount(), 1);
}

} // namespace

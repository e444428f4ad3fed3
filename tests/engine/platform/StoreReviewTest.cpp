/*
 * Checks the store review service and the question of whether an installed app handles a link,
 * both reached through the runtime's platform services. A review takes two steps, a request that
 * yields review information and a launch that uses it, and each returns a task that finishes in a
 * later frame. The tests script the outcome through a settings object or a settings file, step
 * frames, and then read the task results and the log. The link test swaps in a fake platform to
 * change the answers.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/FakePlatform.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SimulatedStoreReview.h"
#include "tests/support/RuntimeTest.h"

namespace {

class StoreReviewTest : public enginetest::RuntimeTest {
protected:
    StoreReviewTest() : RuntimeTest("store-review", GAME_CONTENT_DIR) { useContext("none.json"); }

    engine::PlatformServices& platform() { return runtime().service<engine::PlatformServices>(); }
};

TEST_F(StoreReviewTest, ARequestAndALaunchAnswerInALaterFrameNeverInsideTheCall)
{
    engine::StoreReviewSimulationSettings settings;
    // Without a delay, only the frame boundary keeps the task from being done when the call
    // returns.
    settings.delay = 0.0;
    engine::SimulatedStoreReview& review = platform().useSimulatedStoreReview(settings);
    engine::Task<engine::StoreReviewRequest> request = review.requestReview();
    EXPECT_FALSE(request.done());
    frames(1);
    ASSERT_TRUE(request.done());
    const engine::StoreReviewRequest prepared = request.result();
    // Must hold before the information is dereferenced for the launch below. A successful request
    // carries information and an empty error text.
    ASSERT_TRUE(prepared.info);
    EXPECT_TRUE(prepared.error.empty());

    engine::Task<std::optional<std::string>> launch = review.launchReview(*prepared.info);
    EXPECT_FALSE(launch.done());
    frames(1);
    ASSERT_TRUE(launch.done());
    // A launch returns its error text, so an empty optional means success.
    EXPECT_EQ(launch.result(), std::nullopt);
    EXPECT_EQ(review.requests(), 1);
    EXPECT_EQ(review.launches(), 1);
    EXPECT_TRUE(log_.contains("store review: review requested"));
    EXPECT_TRUE(log_.contains("store review: review flow ended"));
}

TEST_F(StoreReviewTest, FailuresComeAfterTheDelayWithTheScriptedErrors)
{
    // Frames of 0.125 seconds make the 0.25 second delay two frames long. One frame leaves both
    // tasks waiting; two more bring the time to 0.375, past the delay.
    useFrame(0.125);
    engine::StoreReviewSimulationSettings settings;
    settings.delay = 0.25;
    settings.requestSucceeds = false;
    settings.launchSucceeds = false;
    engine::SimulatedStoreReview& review = platform().useSimulatedStoreReview(settings);
    engine::Task<engine::StoreReviewRequest> request = review.requestReview();
    // Started without waiting for the request, using made-up information, so both tasks wait out
    // the delay side by side and fail independently.
    engine::Task<std::optional<std::string>> launch = review.launchReview(engine::StoreReviewInfo{7});
    frames(1);
    EXPECT_FALSE(request.done()) << "a quarter of a second has not passed";
    frames(2);
    ASSERT_TRUE(request.done() && launch.done());
    EXPECT_FALSE(request.result().info);
    EXPECT_EQ(request.result().error, "review information unavailable");
    EXPECT_EQ(launch.result(), std::optional<std::string>("review flow could not start"));
    EXPECT_TRUE(log_.contains("store review: request failed (review information unavailable)"));
    EXPECT_TRUE(log_.contains("store review: launch failed (review flow could not start)"));
}

TEST_F(StoreReviewTest, TheStoreSettingsFileScriptsTheReview)
{
    {
        // The enclosing block closes the stream, so the whole file is on disk before the service
        // is first asked for.
        std::ofstream file(dataFolder() / "store.json");
        file << R"({"reviewDelay": 0, "reviewRequestSucceeds": false, "reviewRequestError": "quota",
                    "reviewLaunchSucceeds": "no"})";
    }
    // Taken through the general accessor instead of being installed with settings, so the values
    // come from store.json.
    engine::StoreReview& review = platform().storeReview();
    EXPECT_EQ(&review, &platform().storeReview()) << "made once";
    engine::Task<engine::StoreReviewRequest> request = review.requestReview();
    engine::Task<std::optional<std::string>> launch = review.launchReview(engine::StoreReviewInfo{1});
    frames(1);
    ASSERT_TRUE(request.done() && launch.done());
    EXPECT_EQ(request.result().error, "quota");
    // The file gives the text "no" where a boolean is needed. That key alone is rejected with a
    // warning, and the launch still succeeds.
    EXPECT_EQ(launch.result(), std::nullopt) << "a faulty key keeps its default";
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "\"reviewLaunchSucceeds\" must be true or false"));
}

TEST_F(StoreReviewTest, OnlyAndroidAppsHandleLinksAndAFailedQuestionIsANo)
{
    engine::FakePlatform& fake = platform().useFake();
    // The link counts as installed throughout the test, so the first two answers differ only
    // because of the platform kind.
    fake.setInstalledAppLinks({"https://social.example/studio"});
    EXPECT_FALSE(platform().appHandlesLink("https://social.example/studio")) << "the desktop answers no";

    fake.setPlatform(engine::PlatformKind::Android);
    EXPECT_TRUE(platform().appHandlesLink("https://social.example/studio"));
    EXPECT_FALSE(platform().appHandlesLink("https://other.example/studio"));

    // A check that fails is logged as a warning and answered with false; the failure does not
    // reach the caller.
    fake.setInstalledAppCheckFails(true);
    EXPECT_FALSE(platform().appHandlesLink("https://social.example/studio"));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning,
                                "cannot ask whether an app handles 'https://social.example/studio'"));
    // A null replacement is refused at once with an exception.
    EXPECT_THROW(platform().setInstalledApps(nullptr), std::invalid_argument);
}

} // namespace

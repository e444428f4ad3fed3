/*
 * Checks that a save without a cloud back end finishes at once, runs the before and failure
 * subscribers in that order, answers false and leaves the data in place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/cloud/NoCloudSaver.h"

namespace {

TEST(NoCloudTest, ASaveRunsTheBeforeAndFailureSubscribersAndAnswersFalse)
{
    NoCloudSaver saver;
    std::vector<std::string> heard;
    saver.OnBeforeSaveEvent().subscribe([&] { heard.push_back("before"); });
    saver.OnSaveSuccessEvent().subscribe([&] { heard.push_back("success"); });
    saver.OnSaveFailedEvent().subscribe([&] { heard.push_back("failed"); });
    saver.LastDataToBeSaved()["coins"] = 3;

    engine::Task<bool> save = saver.SaveData();
    // The result is read only once the task is done; otherwise the test stops here.
    ASSERT_TRUE(save.done()) << "nothing to wait for without a back end";
    EXPECT_FALSE(save.result());
    EXPECT_EQ(heard, (std::vector<std::string>{"before", "failed"}));
    EXPECT_EQ(saver.LastDataToBeSaved()["coins"], 3) << "the data is kept for a later back end";
}

} // namespace

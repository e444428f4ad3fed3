/*
 * Checks how AdsManager decides on an interstitial, with a scripted displayer in place of a real
 * one. Each case binds a NoAdsManager and the displayer in the container, starts a scene, adds the
 * AdsManager component and asks it for an advert; the answer and the displayer's list of questions
 * are then compared with the case. A separate test covers NoAdsManager alone, without a runtime.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/NoAdsManager.h"
#include "tests/game/monetization/DisplayerDouble.h"
#include "tests/support/RuntimeTest.h"

namespace {

// An interstitial displayer scripted to have an advert or not, and to
// answer its display with `answer`.
class ScriptedIVDisplayer : public monetizationtest::IVDisplayerDouble {
public:
    ScriptedIVDisplayer(bool canDisplay, bool answer) : canDisplay_(canDisplay), answer_(answer) {}

    // The question is noted before the answer is given, so a refusal leaves its "can" line too.
    bool CanDisplayAd(const std::string& placementName, bool) override
    {
        asked.push_back("can " + placementName);
        return canDisplay_;
    }
    engine::Task<bool> DisplayAd(const std::string& placementName, bool) override
    {
        asked.push_back("display " + placementName);
        co_return answer_;
    }
    // Forwards to the text overload, so either way of asking leaves the same single "display"
    // line.
    engine::Task<bool> DisplayAd(const AdCachePlacementInfo& info, bool ignoreAdsRemoved) override
    {
        return DisplayAd(info.placementName, ignoreAdsRemoved);
    }

    std::vector<std::string> asked;

private:
    bool canDisplay_;
    bool answer_;
};

// The first three flags are the input; expected is the result of ShowAd_IV, and asked the exact
// questions the displayer must have heard, in order.
struct ShowCase {
    const char* name;
    bool removed;
    bool canDisplay;
    bool answer;
    bool expected;
    std::vector<std::string> asked;
};

class AdsManagerTest : public enginetest::RuntimeTest, public ::testing::WithParamInterface<ShowCase> {
protected:
    AdsManagerTest() : RuntimeTest("flow") {}
};

TEST_P(AdsManagerTest, AnInterstitialIsShownOnlyWhenAdvertsAreOnAndTheDisplayerHasOne)
{
    const ShowCase& c = GetParam();
    auto service = std::make_shared<NoAdsManager>();
    const bool removed = c.removed;
    // The lambda holds its own copy of the flag, so the option does not depend on the case object.
    service->AddRemoveIVAdsOption([removed] { return removed; });
    auto displayer = std::make_shared<ScriptedIVDisplayer>(c.canDisplay, c.answer);
    runtime().container().bind<IAdsManager>().toInstance(service);
    runtime().container().bind<IAdsIVDisplayer>().toInstance(displayer);
    // An empty scene (the cutscene scene holds its player).
    ASSERT_NO_FATAL_FAILURE(start(10));

    engine::Ref<engine::Object> holder = world().createObject("Ads");
    holder->addComponent<AdsManager>();
    ASSERT_TRUE(AdsManager::instance);
    engine::Task<bool> shown = AdsManager::instance->ShowAd_IV("LOSE_LIFE");
    frames(1, 0.05);
    // result() is read only once the task is known to be done, hence the frame before and the
    // assertion here.
    ASSERT_TRUE(shown.done());
    EXPECT_EQ(shown.result(), c.expected);
    EXPECT_EQ(displayer->asked, c.asked);
}

// In "Removed" and "NoneAtHand" the scripted answer is the opposite of the expected one, so the
// result cannot have come from the displayer's display. With adverts removed the call yields true
// and asks nothing; with none at hand it yields false after the "can" question alone. In the other
// two the displayer's answer is passed on.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdsManagerTest,
    ::testing::Values(ShowCase{"Removed", true, true, false, true, {}},
                      ShowCase{"NoneAtHand", false, false, true, false, {"can LOSE_LIFE"}},
                      ShowCase{"Shown", false, true, true, true, {"can LOSE_LIFE", "display LOSE_LIFE"}},
                      ShowCase{
                          "ClosedEarly", false, true, false, false, {"can LOSE_LIFE", "display LOSE_LIFE"}}),
    [](const ::testing::TestParamInfo<ShowCase>& param) { return std::string(param.param.name); });

// The options combine as an "or": with none the answer is false, with {false} still false, with
// {false, true} it is true.
TEST(NoAdsManagerTest, AdvertsCountAsRemovedWhenAnyOptionSaysSo)
{
    NoAdsManager service;
    EXPECT_FALSE(service.IsIVAdsRemoved());
    service.AddRemoveIVAdsOption([] { return false; });
    EXPECT_FALSE(service.IsIVAdsRemoved());
    service.AddRemoveIVAdsOption([] { return true; });
    EXPECT_TRUE(service.IsIVAdsRemoved());
    EXPECT_FALSE(service.IsRVLoaded());
}

} // namespace

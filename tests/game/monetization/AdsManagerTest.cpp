#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/NoAdsManager.h"

namespace {

// An interstitial displayer scripted to have an advert or not, and to
// answer its display with `answer`.
class ScriptedIVDisplayer : public IAdsIVDisplayer {
public:
    ScriptedIVDisplayer(bool canDisplay, bool answer) : canDisplay_(canDisplay), answer_(answer) {}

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
    engine::Task<bool> DisplayAd(const AdCachePlacementInfo& info, bool ignoreAdsRemoved) override
    {
        return DisplayAd(info.placementName, ignoreAdsRemoved);
    }

    std::vector<std::string> asked;

private:
    bool canDisplay_;
    bool answer_;
};

struct ShowCase {
    const char* name;
    bool removed;
    bool canDisplay;
    bool answer;
    bool expected;
    std::vector<std::string> asked;
};

class AdsManagerTest : public ::testing::TestWithParam<ShowCase> {
protected:
    void SetUp() override
    {
        dataFolder_ =
            std::filesystem::temp_directory_path() / ("ads-test-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dataFolder_);
        engine::RuntimeOptions options;
        options.contentFolder = std::filesystem::path(GAME_TEST_FIXTURES) / "flow";
        options.dataFolder = dataFolder_;
        runtime_ = std::make_unique<engine::Runtime>(options);
    }
    void TearDown() override
    {
        runtime_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder_, ignored);
    }

    std::filesystem::path dataFolder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

TEST_P(AdsManagerTest, AnInterstitialIsShownOnlyWhenAdvertsAreOnAndTheDisplayerHasOne)
{
    const ShowCase& c = GetParam();
    auto service = std::make_shared<NoAdsManager>();
    const bool removed = c.removed;
    service->AddRemoveIVAdsOption([removed] { return removed; });
    auto displayer = std::make_shared<ScriptedIVDisplayer>(c.canDisplay, c.answer);
    runtime_->container().bind<IAdsManager>().toInstance(service);
    runtime_->container().bind<IAdsIVDisplayer>().toInstance(displayer);
    ASSERT_TRUE(runtime_->start(9));

    engine::Ref<engine::Object> holder = runtime_->world().createObject("Ads");
    holder->addComponent<AdsManager>();
    ASSERT_TRUE(AdsManager::instance);
    engine::Task<bool> shown = AdsManager::instance->ShowAd_IV("LOSE_LIFE");
    runtime_->step(0.05);
    ASSERT_TRUE(shown.done());
    EXPECT_EQ(shown.result(), c.expected);
    EXPECT_EQ(displayer->asked, c.asked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdsManagerTest,
    ::testing::Values(ShowCase{"Removed", true, true, false, true, {}},
                      ShowCase{"NoneAtHand", false, false, true, false, {"can LOSE_LIFE"}},
                      ShowCase{"Shown", false, true, true, true, {"can LOSE_LIFE", "display LOSE_LIFE"}},
                      ShowCase{
                          "ClosedEarly", false, true, false, false, {"can LOSE_LIFE", "display LOSE_LIFE"}}),
    [](const ::testing::TestParamInfo<ShowCase>& param) { return std::string(param.param.name); });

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

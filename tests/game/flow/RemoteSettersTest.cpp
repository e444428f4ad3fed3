/*
 * Checks that values arriving from remote configuration reach the managers that use them. Each
 * test puts a fetch component and its setter on one object, raises the fetch event by hand and
 * then reads the target manager's fields. The tests differ in when the target exists: from the
 * start and later destroyed, only after a scene change, or created late while a value is waiting.
 * The bound configuration yields no values of its own, so what changes comes from the raised
 * events.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/cloud/remoteconfig/FetchBoolParameterOnCloudRemoteConfigInitialized.h"
#include "game/cloud/remoteconfig/FetchIntParameterOnCloudRemoteConfigInitialized.h"
#include "game/cloud/remoteconfig/FetchStringParameterOnCloudRemoteConfigInitialized.h"
#include "game/flow/TransitionManager.h"
#include "game/flow/remoteconfig/GetIAPRemoveAdsPopUpPlacementsOnFetchStringParameterOnCloudRemoteConfig.h"
#include "game/flow/remoteconfig/SetAdsAOADelayOnFetchIntParameterOnCloudRemoteConfig.h"
#include "game/flow/remoteconfig/SetConnectionBlockActiveOnFetchBoolParameterOnCloudRemoteConfig.h"
#include "game/flow/remoteconfig/SetConnectionBlockCanBeDissmissedOnFetchBoolParameterOnCloudRemoteConfig.h"
#include "game/flow/remoteconfig/SetConnectionConnectionPostWarningTimeCheckOnFetchIntParameterOnCloudRemoteConfig.h"
#include "game/flow/remoteconfig/SetConnectionPityTimeOnFetchIntParameterOnCloudRemoteConfig.h"
#include "game/flow/remoteconfig/SetCutsceneIVOnFetchBoolParameterOnCloudRemoteConfig.h"
#include "game/flow/remoteconfig/SetGhostModeIVRateOnFetchIntParameterOnCloudRemoteConfig.h"
#include "game/monetization/AdsManager.h"
#include "game/purchases/RemoveAdsPopup.h"
#include "tests/game/flow/FlowFixture.h"

namespace {

using namespace flowtest;

// Remote configuration that never becomes ready: the tests raise the fetch
// components' events themselves.
class IdleRemoteConfig : public ICloudRemoteConfigInitializer, public ICloudRemoteConfigLoader {
public:
    engine::Event<>& OnFetchAndActivateSuccessfulEvent() override { return ready_; }
    // Finishes at once with false, so code awaiting it is not left hanging and sees no successful
    // start.
    engine::Task<bool> Initialize() override { co_return false; }

protected:
    // Each loader reports failure and leaves its output argument untouched, so no fetch can supply
    // a value behind the test's back.
    bool TryLoadString(const std::string&, std::string&) override { return false; }
    bool TryLoadBool(const std::string&, bool&) override { return false; }
    bool TryLoadDouble(const std::string&, double&) override { return false; }
    bool TryLoadInt(const std::string&, std::int32_t&) override { return false; }
    bool TryLoadInt64(const std::string&, std::int64_t&) override { return false; }

private:
    engine::Event<> ready_;
};

class RemoteSettersTest : public FlowTest {
protected:
    // The base fixture prepares the runtime first. Then one shared object is bound to both
    // interfaces, so the initializer and the loader agree that nothing is ready.
    void prepareRuntime(engine::Runtime& made) override
    {
        FlowTest::prepareRuntime(made);
        made.container().bind<ICloudRemoteConfigInitializer>().toInstance(remote_);
        made.container().bind<ICloudRemoteConfigLoader>().toInstance(remote_);
    }

    // Adds the fetch component before the setter on the same new object and returns the fetch,
    // whose event drives the setter. The reference is valid only while that object lives, so a
    // test that changes scene must keep the object across loads.
    template <class Fetch, class Setter>
    Fetch& setter(const std::string& name)
    {
        engine::Ref<engine::Object> holder = world().createObject(name);
        engine::Ref<Fetch> fetch = holder->template addComponent<Fetch>();
        holder->template addComponent<Setter>();
        return *fetch;
    }

    std::shared_ptr<IdleRemoteConfig> remote_ = std::make_shared<IdleRemoteConfig>();
};

TEST_F(RemoteSettersTest, TheTransitionSettersStoreTheirValuesUnchangedAndNothingOnceItIsGone)
{
    start(0);
    ASSERT_TRUE(TransitionManager::instance);
    TransitionManager& transition = *TransitionManager::instance;
    // The starting values matter: each one differs from the first value raised below, so a setter
    // that did nothing would be noticed.
    EXPECT_EQ(transition.MaxAOADelaySecondsToDisplay(), 10);
    EXPECT_FALSE(transition.InternetBlockPopupActive());
    EXPECT_TRUE(transition.internetBlockPopupCanBeDissmissed);
    EXPECT_FALSE(transition.beforeCutsceneIVEnabled);

    auto& wait = setter<FetchIntParameterOnCloudRemoteConfigInitialized,
                        SetAdsAOADelayOnFetchIntParameterOnCloudRemoteConfig>("Wait");
    auto& block = setter<FetchBoolParameterOnCloudRemoteConfigInitialized,
                         SetConnectionBlockActiveOnFetchBoolParameterOnCloudRemoteConfig>("Block");
    auto& dismiss =
        setter<FetchBoolParameterOnCloudRemoteConfigInitialized,
               SetConnectionBlockCanBeDissmissedOnFetchBoolParameterOnCloudRemoteConfig>("Dismiss");
    auto& cutscene = setter<FetchBoolParameterOnCloudRemoteConfigInitialized,
                            SetCutsceneIVOnFetchBoolParameterOnCloudRemoteConfig>("Cutscene");
    // Zero and a negative number are included to show that the setter neither clamps nor rejects
    // them: -3 is read back as -3.
    for (const std::int32_t seconds : {0, -3, 25}) {
        wait.OnFetchParameterEvent.raise(seconds);
        EXPECT_EQ(transition.MaxAOADelaySecondsToDisplay(), seconds);
    }
    block.OnFetchParameterEvent.raise(true);
    dismiss.OnFetchParameterEvent.raise(false);
    cutscene.OnFetchParameterEvent.raise(true);
    EXPECT_TRUE(transition.InternetBlockPopupActive());
    EXPECT_FALSE(transition.internetBlockPopupCanBeDissmissed);
    EXPECT_TRUE(transition.beforeCutsceneIVEnabled);

    world().destroy(transition.object());
    // The instance is expected to be empty only after a frame has run. From here on the
    // `transition` reference must not be used.
    frames(1);
    ASSERT_FALSE(TransitionManager::instance);
    // With the target gone there is no field to read, so the check is that raising all four events
    // leaves no error containing "failed" in the log.
    wait.OnFetchParameterEvent.raise(7);
    block.OnFetchParameterEvent.raise(false);
    dismiss.OnFetchParameterEvent.raise(true);
    cutscene.OnFetchParameterEvent.raise(false);
    EXPECT_FALSE(log_.containsAt(engine::LogLevel::Error, "failed"));
}

TEST_F(RemoteSettersTest, TheAdvertManagerSettersWriteNothingBeforeItRunsAndTheirValuesAfter)
{
    start(0);
    ASSERT_FALSE(AdsManager::instance) << "the advert manager wakes in the set-up scene";
    auto& grace = setter<FetchIntParameterOnCloudRemoteConfigInitialized,
                         SetConnectionPityTimeOnFetchIntParameterOnCloudRemoteConfig>("Grace");
    auto& check =
        setter<FetchIntParameterOnCloudRemoteConfigInitialized,
               SetConnectionConnectionPostWarningTimeCheckOnFetchIntParameterOnCloudRemoteConfig>("Check");
    auto& ghost = setter<FetchIntParameterOnCloudRemoteConfigInitialized,
                         SetGhostModeIVRateOnFetchIntParameterOnCloudRemoteConfig>("Ghost");
    // Each setter gets a 5 while there is no advert manager to take it. The holders are kept
    // across loads because the same fetch components are raised again after the scene changes.
    for (auto* fetch : {&grace, &check, &ghost}) {
        engine::Object& holder = fetch->object();
        world().keepAcrossLoads(holder);
        fetch->OnFetchParameterEvent.raise(5);
    }
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 1; }));
    ASSERT_TRUE(AdsManager::instance);
    AdsManager& ads = *AdsManager::instance;
    // These are the manager's own starting values. A 5 here would mean that the early value had
    // been held back and applied later, unlike the placement list in the next test.
    EXPECT_EQ(ads.connectionPityTime, 60);
    EXPECT_EQ(ads.connectionPostWarningTimeCheck, 60);
    EXPECT_EQ(ads.ghostMode_IV_AdRate, 100);

    grace.OnFetchParameterEvent.raise(0);
    // A negative time is stored as given, without a lower limit.
    check.OnFetchParameterEvent.raise(-10);
    ghost.OnFetchParameterEvent.raise(2);
    EXPECT_EQ(ads.connectionPityTime, 0);
    EXPECT_EQ(ads.connectionPostWarningTimeCheck, -10);
    EXPECT_EQ(ads.ghostMode_IV_AdRate, 2);
}

TEST_F(RemoteSettersTest, ThePlacementListWaitsForAPopupCreatedLateAndUselessTextChangesNothing)
{
    start(0);
    ASSERT_FALSE(RemoveAdsPopup::instance);
    auto& placements =
        setter<FetchStringParameterOnCloudRemoteConfigInitialized,
               GetIAPRemoveAdsPopUpPlacementsOnFetchStringParameterOnCloudRemoteConfig>("Placements");
    // The popup appears in a later scene, so the object holding the setter has to survive the
    // load.
    world().keepAcrossLoads(placements.object());

    placements.OnFetchParameterEvent.raise("");
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error,
                                "DOOnFetchStringParameter received a null or empty string."));
    // Separators alone produce no IDs, which is logged as a warning, whereas the empty text above
    // is an error.
    placements.OnFetchParameterEvent.raise(";;;");
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning,
                                "No valid integer IDs were extracted from the parameter value."));
    // One bad entry does not discard the rest: ' x ' is reported, while 2, 0 and the repeated 2
    // remain.
    placements.OnFetchParameterEvent.raise("2; x ;0;2");
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "Failed to parse ' x ' as an integer."));

    // The set-up scene's offer authors placements 0, 1 and 3, all off.
    const auto enabled = [] {
        // Dereferences the popup instance, so call it only once that exists; the wait below tests
        // the instance first for this reason.
        std::vector<int> ids;
        for (const RemoveAdsPopupPlacement& placement : RemoveAdsPopup::instance->placementList) {
            if (placement.enabled) {
                ids.push_back(placement.ID);
            }
        }
        return ids;
    };
    ASSERT_TRUE(stepUntil([&] { return RemoveAdsPopup::instance && !enabled().empty(); }));
    // Of the IDs 2, 0 and 2, only 0 matches an authored placement. The unknown 2 switches nothing
    // on, and 1 and 3 stay off because the list does not name them.
    EXPECT_EQ(enabled(), std::vector<int>{0});
}

} // namespace

/*
 * Checks the components that show an advert by themselves some time after they start: how long
 * they wait, how often they ask again and when they give up. Each test binds a TimedDisplayer in
 * place of the real displayer, binds the manager with startRun, and then adds the use case, which
 * begins in the next frame. The displayer refuses until a chosen second and notes every question
 * and every show, so the retry pattern can be read from its lists. No advert service takes part.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/monetization/NoAdsManager.h"
#include "game/monetization/ads/usecases/ShowAOAOnAdReady.h"
#include "game/monetization/ads/usecases/ShowIVOnStartDelayed.h"
#include "game/monetization/ads/usecases/ShowRVOnStartDelayed.h"
#include "tests/game/monetization/DisplayerDouble.h"
#include "tests/support/RuntimeTest.h"

namespace monetizationtest {
namespace {

// A displayer that may display from a given second of real time on, and
// keeps when it was asked and when it showed.
template <class Interface>
class TimedDisplayer : public Interface {
public:
    // The clock is passed in, so the recorded times are real time and do not depend on the game's
    // time scale.
    explicit TimedDisplayer(std::function<double()> now) : now_(std::move(now)) {}

    // Refused questions are recorded as well, since the retry tests compare the whole list. The
    // bound is inclusive: a question at exactly readyFrom is accepted.
    bool CanDisplayAd(const std::string&, bool) override
    {
        asked.push_back(now_());
        return now_() >= readyFrom;
    }
    engine::Task<bool> DisplayAd(const std::string& placementName, bool) override
    {
        shown.push_back(placementName);
        co_return true;
    }
    // Forwards to the overload above, so a show is recorded once whichever overload the use case
    // calls.
    engine::Task<bool> DisplayAd(const AdCachePlacementInfo& info, bool ignore) override
    {
        return DisplayAd(info.placementName, ignore);
    }

    // Zero accepts the very first question.
    double readyFrom = 0.0;
    std::vector<double> asked;
    std::vector<std::string> shown;

private:
    std::function<double()> now_;
};

class AdvertUseCasesTest : public enginetest::RuntimeTest {
protected:
    // Quarter-second frames set the finest step at which a use case can ask.
    AdvertUseCasesTest() : RuntimeTest("adverts-use-cases", GAME_CONTENT_DIR) { useFrame(0.25); }

    // Bound as `Interface`; `Double` keeps the bookkeeping of that kind.
    template <class Interface, class Double = DisplayerDouble<Interface>>
    std::shared_ptr<TimedDisplayer<Double>> bindDisplayer()
    {
        // The container and the test share this object, so a test can change readyFrom and read
        // the lists while the use case works with it.
        auto displayer =
            std::make_shared<TimedDisplayer<Double>>([this] { return runtime().time().unscaledTime(); });
        runtime().container().bind<Interface>().toInstance(displayer);
        return displayer;
    }
    // A new object with the use case, started in the next frame.
    template <class UseCase>
    UseCase& add(const std::function<void(UseCase&)>& author = {})
    {
        engine::Ref<UseCase> added = world().createObject("Adverts")->addComponent<UseCase>();
        // Calling an empty std::function would throw, so a test without settings skips this. The
        // settings are in place before the use case starts in the next frame.
        if (author) {
            author(*added);
        }
        return *added;
    }
    // No scene: the use cases live on objects of their own.
    void startRun() { runtime().container().bind<IAdsManager>().toInstance(manager_); }

    // Shared with the container, so a removal condition added here reaches the use case.
    std::shared_ptr<NoAdsManager> manager_ = std::make_shared<NoAdsManager>();
};

// Each case starts the use case at second 0 (of its first frame); the
// times are seconds after that.
struct RetryCase {
    const char* name;
    float showAdDelay;
    int delayRate;
    double readyAfter;
    // Expected times of the questions; the last one is the accepted one.
    std::vector<double> asked;
};

class DelayedUseCaseTest : public AdvertUseCasesTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(DelayedUseCaseTest, AnInterstitialIsAskedForAfterTheDelayThenAfterGrowingPausesUntilAccepted)
{
    const RetryCase& c = GetParam();
    // IVDisplayerDouble supplies SetAdsFrecuencyLimit, which the interstitial interface has beyond
    // the shared bookkeeping.
    auto displayer = bindDisplayer<IAdsIVDisplayer, IVDisplayerDouble>();
    startRun();
    const double started = runtime().time().unscaledTime();
    displayer->readyFrom = started + c.readyAfter;
    add<ShowIVOnStartDelayed>([&](ShowIVOnStartDelayed& useCase) {
        useCase.showAdDelay = c.showAdDelay;
        useCase.delayRate = c.delayRate;
        useCase.placementName = "STARTUP";
    });
    // Runs far beyond the last expected question, so one question or show too many would appear in
    // the lists.
    seconds(40.0);

    std::vector<double> asked;
    for (double at : displayer->asked) {
        // The use case starts one frame after it is added, so that frame is taken off. Quarter
        // seconds are exact in binary, which allows comparing the doubles for equality.
        asked.push_back(at - started - frame());
    }
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(displayer->shown, std::vector<std::string>{"STARTUP"});
}

// The first question comes after showAdDelay plus delayRate, and each further pause is one second
// longer. Defaults: 2 + 1 = 3, then +2 = 5, +3 = 8 and +4 = 12, the first at or after second 10.
// LongerDelays: 2.5 + 3 = 5.5, then +4 = 9.5 and +5 = 14.5, past second 12.
INSTANTIATE_TEST_SUITE_P(Authored, DelayedUseCaseTest,
                         ::testing::Values(RetryCase{"Defaults", 2.0f, 1, 10.0, {3.0, 5.0, 8.0, 12.0}},
                                           RetryCase{"LongerDelays", 2.5f, 3, 12.0, {5.5, 9.5, 14.5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertUseCasesTest, ARewardedAdvertIsShownTheSameWayAndItsResultLogged)
{
    auto displayer = bindDisplayer<IAdsRVDisplayer>();
    startRun();
    add<ShowRVOnStartDelayed>([](ShowRVOnStartDelayed& useCase) { useCase.placementName = "EXTRALIFE"; });
    // The displayer is ready from the start, so the first question is accepted and four seconds
    // are enough.
    seconds(4.0);
    EXPECT_EQ(displayer->shown, std::vector<std::string>{"EXTRALIFE"});
    EXPECT_TRUE(log_.contains("Result of RV is True"));
}

TEST_F(AdvertUseCasesTest, TheAppOpenUseCaseChecksEveryHalfSecondAndShowsOnceReady)
{
    auto displayer = bindDisplayer<IAdsAOADisplayer>();
    startRun();
    // One frame for the start, then 1.6 s: the checks at 0.5, 1 and 1.5 are refused and the one at
    // 2 is accepted. The remaining three seconds would reveal further checks after the show.
    displayer->readyFrom = runtime().time().unscaledTime() + frame() + 1.6;
    add<ShowAOAOnAdReady>([](ShowAOAOnAdReady& useCase) { useCase.placementName = "LAUNCH"; });
    seconds(5.0);
    EXPECT_EQ(displayer->asked.size(), 4u) << "at 0.5, 1, 1.5 and 2 seconds";
    EXPECT_EQ(displayer->shown, std::vector<std::string>{"LAUNCH"});
    EXPECT_TRUE(log_.contains("Result of AOA is True"));
}

TEST_F(AdvertUseCasesTest, TheAppOpenUseCaseStopsAfterItsFirstWaitWhenInterstitialsAreRemoved)
{
    auto displayer = bindDisplayer<IAdsAOADisplayer>();
    // The app-open use case obeys the interstitial removal. The displayer would accept at once, so
    // only this condition can explain that it is never asked.
    manager_->AddRemoveIVAdsOption([] { return true; });
    startRun();
    add<ShowAOAOnAdReady>();
    seconds(5.0);
    EXPECT_TRUE(displayer->asked.empty());
    EXPECT_TRUE(displayer->shown.empty());
}

} // namespace
} // namespace monetizationtest

/*
 * Test doubles for the game's services, which tests bind in the container before the start and ask
 * afterwards what was called. The advert and campaign doubles record placement names in `shown`;
 * the campaign and connectivity doubles also count calls. Their answers are fixed at construction
 * or follow the number of polls.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "game/crosspromo/ICampaignManager.h"
#include "game/foundation/utils/connectivity/IConnectivityChecker.h"
#include "game/monetization/IAdsAOADisplayer.h"
#include "game/monetization/NoAdsManager.h"
#include "tests/game/monetization/DisplayerDouble.h"

namespace flowtest {

// An advert service whose interstitials are removed.
inline std::shared_ptr<NoAdsManager> adsRemoved()
{
    auto manager = std::make_shared<NoAdsManager>();
    manager->AddRemoveIVAdsOption([] { return true; });
    return manager;
}

// An app-open displayer with an advert always at hand, shown at once.
class ReadyAOADisplayer : public monetizationtest::DisplayerDouble<IAdsAOADisplayer> {
public:
    bool CanDisplayAd(const std::string&, bool) override { return true; }
    // Without a co_await the body runs through in one go once started, so the placement is
    // recorded and the advert counts as shown in the same step.
    engine::Task<bool> DisplayAd(const std::string& placementName, bool) override
    {
        shown.push_back(placementName);
        co_return true;
    }
    engine::Task<bool> DisplayAd(const AdCachePlacementInfo& info, bool) override
    {
        shown.push_back(info.placementName);
        co_return true;
    }

    std::vector<std::string> shown;
};

// A campaign client scripted by poll: available or not, ready from the
// given poll on (0: never), or throwing on every read.
class ScriptedCampaignManager : public ICampaignManager, private IInterstitialService {
public:
    ScriptedCampaignManager(bool available, int readyFromPoll, bool throws)
        : available_(available), readyFromPoll_(readyFromPoll), throws_(throws)
    {
    }

    void Initialize() override {}
    void ShowInterstitial(const std::string& placementName) override { shown.push_back(placementName); }
    bool CampaignAvailable() override
    {
        // Counted before the throw, so a failed poll counts too.
        ++polls;
        if (throws_) {
            throw std::runtime_error("kit not started");
        }
        return available_;
    }
    // The manager is its own interstitial service, which lets readiness follow the poll count it
    // keeps.
    IInterstitialService& InterstitialService() override { return *this; }

    int polls = 0;
    std::vector<std::string> shown;

private:
    // Only CampaignAvailable advances `polls`. With readyFromPoll_ at 3 this answers false at 1
    // and 2 and true from 3 on.
    bool InterstitialReady() override { return readyFromPoll_ > 0 && polls >= readyFromPoll_; }

    bool available_;
    int readyFromPoll_;
    bool throws_;
};

// A connectivity checker with a fixed answer.
class FixedConnectivity : public IConnectivityChecker {
public:
    explicit FixedConnectivity(bool online) : online_(online) {}

    engine::Event<bool>& OnConnectionStatusChanged() override { return changed_; }
    bool IsConnectionAvailable() override { return online_; }
    bool IsConnectionAvailableInstant() override
    {
        // Only this form is counted; the asynchronous one and IsConnectionAvailable leave the
        // number alone.
        ++instantChecks;
        return online_;
    }
    engine::Task<bool> IsConnectionAvailableInstantAsync(engine::CancellationToken) override
    {
        co_return online_;
    }

    int instantChecks = 0;

private:
    bool online_;
    engine::Event<bool> changed_;
};

} // namespace flowtest

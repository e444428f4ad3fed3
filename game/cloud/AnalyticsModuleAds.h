#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/monetization/AdCachePlacementInfo.h"

class AnalyticsManager;
class IAdsAOACallbacks;
class IAdsAOADisplayer;
class IAdsDisplayer;
class IAdsIVCallbacks;
class IAdsIVDisplayer;
class IAdsRVCallbacks;
class IAdsRVDisplayer;

// Reports the adverts to analytics: a refused display, a closed advert and
// a failure to open go to the cloud service only, by format and placement;
// each paid impression goes to the cloud SDK's own impression events and to
// the partner's analytics. A format whose callbacks are not bound reports
// nothing; app-open refusals are not reported.
class AnalyticsModuleAds : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AnalyticsModuleAds>& type);

    void awake() override;

    void OnIVShowAttempt(const std::string& placement, const std::string& reason);
    void OnRVShowAttempt(const std::string& placement, const std::string& reason);
    void OnIVClosed();
    void OnRVClosed();
    void OnAOAClosed();
    void OnIVError(int code);
    void OnRVError(int code);
    void OnAOAError(int code);
    void OnIVPayReceived(const AdCachePlacementInfo& record);
    void OnRVRewardAdPayReceived(const AdCachePlacementInfo& record);
    void OnAOAPayReceived(const AdCachePlacementInfo& record);

    std::shared_ptr<IAdsIVCallbacks> adsIVCallbacks;
    std::shared_ptr<IAdsIVDisplayer> adsIVDisplayer;
    std::shared_ptr<IAdsRVCallbacks> adsRVCallbacks;
    std::shared_ptr<IAdsRVDisplayer> adsRVDisplayer;
    std::shared_ptr<IAdsAOACallbacks> adsAOACallbacks;
    std::shared_ptr<IAdsAOADisplayer> adsAOADisplayer;
    std::shared_ptr<AnalyticsManager> analyticsManager;

private:
    void subscribeInterstitial();
    void subscribeRewarded();
    void subscribeAppOpen();
    // "<prefix>_<format>_<placement>", "<prefix>_<format>", "<prefix>", to the
    // cloud service only.
    void sendByFormat(const std::string& prefix, const std::string& format,
                      const std::string& placement) const;
    void sendLastPlacement(const std::string& prefix, const std::string& format,
                           const IAdsDisplayer* displayer) const;
    void sendRevenue(const AdCachePlacementInfo& record, const std::string& format) const;
};

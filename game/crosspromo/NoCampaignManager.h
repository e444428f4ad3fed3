#pragma once

#include <string>
#include <vector>

#include "game/crosspromo/ICampaignManager.h"

// The campaign client while no cross-promotion service is wired in: no
// campaign is ever available and no interstitial ever ready. It keeps the
// placements it was asked to show.
class NoCampaignManager : public ICampaignManager, private IInterstitialService {
public:
    void Initialize() override;
    void ShowInterstitial(const std::string& placementName) override;
    bool CampaignAvailable() override { return false; }
    IInterstitialService& InterstitialService() override { return *this; }

    bool initialized() const { return initialized_; }
    const std::vector<std::string>& shown() const { return shown_; }

private:
    bool InterstitialReady() override { return false; }

    bool initialized_ = false;
    std::vector<std::string> shown_;
};

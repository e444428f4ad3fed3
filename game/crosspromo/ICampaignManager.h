#pragma once

#include <string>

#include "game/crosspromo/IInterstitialService.h"

// The cross-promotion campaign client.
class ICampaignManager {
public:
    virtual ~ICampaignManager() = default;

    // Starts the kit: player registration and campaign fetch follow later.
    virtual void Initialize() = 0;
    // Shows the current campaign's interstitial for the placement when one
    // is ready; otherwise logs that none is and starts loading one.
    virtual void ShowInterstitial(const std::string& placementName) = 0;
    virtual bool CampaignAvailable() = 0;
    virtual IInterstitialService& InterstitialService() = 0;
};

#pragma once

#include <vector>

#include "game/monetization/IAdsManager.h"

// The advert service while no advert network is wired in: nothing is ever
// loaded; adverts count as removed exactly when a remove option says so.
class NoAdsManager : public IAdsManager {
public:
    bool IsIVAdsRemoved() const override;
    bool IsRVLoaded() const override { return false; }
    void AddRemoveIVAdsOption(RemoveOption option) override;
    void AddRemoveRVAdsOption(RemoveOption option) override;

private:
    static bool anyAnswersTrue(const std::vector<RemoveOption>& options);

    std::vector<RemoveOption> removeIV_;
    std::vector<RemoveOption> removeRV_;
};

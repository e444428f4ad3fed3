#pragma once

#include <vector>

#include "game/monetization/IAdsManager.h"

// The advert service of a context that binds no advert module: it never
// starts, nothing is ever loaded or counted, and adverts count as removed
// exactly when a remove option says so.
class NoAdsManager : public IAdsManager {
public:
    int DisplayedIVAmount() const override { return 0; }
    int DisplayedRVAmount() const override { return 0; }
    int DisplayedAOAAmount() const override { return 0; }
    int ElapsedTimeWithoutDisplayingAds() const override { return 0; }
    bool Initialized() const override { return false; }
    bool IsAOALoaded() const override { return false; }
    bool IsIVLoaded() const override { return false; }
    bool IsRVLoaded() const override { return false; }
    bool IsIVAdsRemoved() const override;
    bool IsRVAdsRemoved() const override;
    void AddRemoveIVAdsOption(RemoveOption option) override;
    void AddRemoveRVAdsOption(RemoveOption option) override;

private:
    static bool anyAnswersTrue(const std::vector<RemoveOption>& options);

    std::vector<RemoveOption> removeIV_;
    std::vector<RemoveOption> removeRV_;
};

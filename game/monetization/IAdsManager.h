#pragma once

#include <functional>

// The advert service: how many adverts of each kind were asked for, how
// long the game has gone without one, whether the service has started and
// an advert of a kind is ready, and whether the player has had adverts
// removed (each registered condition is asked in turn).
class IAdsManager {
public:
    using RemoveOption = std::function<bool()>;

    virtual ~IAdsManager() = default;

    // Display requests so far, per kind.
    virtual int DisplayedIVAmount() const = 0;
    virtual int DisplayedRVAmount() const = 0;
    virtual int DisplayedAOAAmount() const = 0;
    // Seconds of game time since the older of the last interstitial and the
    // last rewarded request (a kind never asked for counts from second 0).
    virtual int ElapsedTimeWithoutDisplayingAds() const = 0;

    // The advert service has answered its start-up (whatever the answer).
    virtual bool Initialized() const = 0;
    virtual bool IsAOALoaded() const = 0;
    virtual bool IsIVLoaded() const = 0;
    virtual bool IsRVLoaded() const = 0;

    // True when a registered condition answers true, asked in the order
    // they were added (later ones are not asked).
    virtual bool IsIVAdsRemoved() const = 0;
    virtual bool IsRVAdsRemoved() const = 0;
    virtual void AddRemoveIVAdsOption(RemoveOption option) = 0;
    virtual void AddRemoveRVAdsOption(RemoveOption option) = 0;
};

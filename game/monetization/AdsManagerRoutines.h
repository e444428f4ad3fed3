#pragma once

// The advert manager's two background routines, the ghost-mode advert breaks
// and the connection watchdog, started and stopped by AdsManager. Neither is
// built yet, so this base runs nothing; tests bind one that records.
class AdsManagerRoutines {
public:
    virtual ~AdsManagerRoutines() = default;

    virtual void OnStartGhostMode() {}
    virtual void OnStopGhostModeAds() {}
    virtual void StartConnectionChecker() {}
    virtual void StopConnectionChecker() {}
};

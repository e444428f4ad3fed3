#pragma once

// Flags of this run of the process; never stored.
class PersistentSettings {
public:
    static bool AdsInitialized();
    static void SetAdsInitialized(bool value);
    static bool IsPlayingLevel();
    static void SetIsPlayingLevel(bool value);
};

#pragma once

// The cross-promotion kit's interstitial loader.
class IInterstitialService {
public:
    virtual ~IInterstitialService() = default;

    // An interstitial is loaded and can be shown.
    virtual bool InterstitialReady() = 0;
};

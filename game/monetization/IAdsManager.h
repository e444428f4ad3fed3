#pragma once

#include <functional>

// The advert service: whether adverts are removed and whether a rewarded
// advert is loaded.
class IAdsManager {
public:
    using RemoveOption = std::function<bool()>;

    virtual ~IAdsManager() = default;

    // True when any registered remove option answers true.
    virtual bool IsIVAdsRemoved() const = 0;
    virtual bool IsRVLoaded() const = 0;
    virtual void AddRemoveIVAdsOption(RemoveOption option) = 0;
    virtual void AddRemoveRVAdsOption(RemoveOption option) = 0;
};

/*
 * Keeps two separate lists of remove conditions and asks them afresh at each query, stopping at
 * the first true; an empty list gives false.
 */
#include "game/monetization/NoAdsManager.h"

#include <utility>

bool NoAdsManager::IsIVAdsRemoved() const
{
    return anyAnswersTrue(removeIV_);
}

bool NoAdsManager::IsRVAdsRemoved() const
{
    return anyAnswersTrue(removeRV_);
}

void NoAdsManager::AddRemoveIVAdsOption(RemoveOption option)
{
    // An empty function is dropped here, since calling one later would throw.
    if (option) {
        removeIV_.push_back(std::move(option));
    }
}

void NoAdsManager::AddRemoveRVAdsOption(RemoveOption option)
{
    if (option) {
        removeRV_.push_back(std::move(option));
    }
}

bool NoAdsManager::anyAnswersTrue(const std::vector<RemoveOption>& options)
{
    for (const RemoveOption& option : options) {
        if (option()) {
            return true;
        }
    }
    return false;
}

/*
 * Holds a set of item ids under each category id. Whether a category exists is a state of its own,
 * apart from whether it has items: the one-argument HasBulletPoint looks only at the key, so the
 * way items are taken out decides its answer.
 */
#include "game/foundation/bulletpoints/domain/BulletPointsData.h"

#include <stdexcept>

void BulletPointsData::AddBulletPoint(const std::string& categoryId, const std::string& itemId)
{
    activeBulletPoints_[categoryId].insert(itemId);
}

void BulletPointsData::ClearBulletPoint(const std::string& categoryId, const std::string& itemId)
{
    const auto category = activeBulletPoints_.find(categoryId);
    if (category != activeBulletPoints_.end()) {
        // Erasing an id that is not in the set does nothing.
        category->second.erase(itemId);
    }
}

void BulletPointsData::ClearAllInCategory(const std::string& categoryId)
{
    activeBulletPoints_.erase(categoryId);
}

void BulletPointsData::Remove(const std::string& categoryId, const std::string& itemId)
{
    ClearBulletPoint(categoryId, itemId);
    const auto category = activeBulletPoints_.find(categoryId);
    // With "shop" holding "hat" and "cap", removing "hat" keeps the category and removing "cap"
    // drops it. A category that was already empty goes too, even when the item was never in it.
    if (category != activeBulletPoints_.end() && category->second.empty()) {
        activeBulletPoints_.erase(category);
    }
}

bool BulletPointsData::HasBulletPoint(const std::string& categoryId, const std::string& itemId) const
{
    // Uses find because operator[] would add a missing category, and does not compile on a const
    // map.
    const auto category = activeBulletPoints_.find(categoryId);
    return category != activeBulletPoints_.end() && category->second.contains(itemId);
}

bool BulletPointsData::HasBulletPoint(const std::string& categoryId) const
{
    return activeBulletPoints_.contains(categoryId);
}

std::vector<std::string> BulletPointsData::GetActiveItemsInCategory(const std::string& categoryId) const
{
    const auto category = activeBulletPoints_.find(categoryId);
    if (category == activeBulletPoints_.end()) {
        throw std::out_of_range("no bullet point category '" + categoryId + "'");
    }
    // A category that exists but is empty gives an empty vector, not an error.
    return {category->second.begin(), category->second.end()};
}

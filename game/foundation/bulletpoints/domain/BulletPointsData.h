#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// The badges lit in this run: item ids by category id. Kept in memory only.
class BulletPointsData {
public:
    BulletPointsData() = default;

    // Makes the category when missing; an item already there stays one entry.
    void AddBulletPoint(const std::string& categoryId, const std::string& itemId);
    // Takes the item out; the category stays, even when left empty.
    void ClearBulletPoint(const std::string& categoryId, const std::string& itemId);
    void ClearAllInCategory(const std::string& categoryId);
    // ClearBulletPoint, then drops the category when it is left empty.
    void Remove(const std::string& categoryId, const std::string& itemId);

    bool HasBulletPoint(const std::string& categoryId, const std::string& itemId) const;
    // Whether the category exists (empty only after ClearBulletPoint).
    bool HasBulletPoint(const std::string& categoryId) const;
    // A copy of the category's item ids, in text order; std::out_of_range
    // naming the category when it does not exist.
    std::vector<std::string> GetActiveItemsInCategory(const std::string& categoryId) const;

    const std::map<std::string, std::set<std::string>, std::less<>>& ActiveBulletPoints() const
    {
        return activeBulletPoints_;
    }

private:
    std::map<std::string, std::set<std::string>, std::less<>> activeBulletPoints_;
};

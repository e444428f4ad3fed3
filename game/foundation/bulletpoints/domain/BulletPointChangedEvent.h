#pragma once

#include <string>

// The payload of the B-events that announce a badge change.
struct BulletPointChangedEvent {
    BulletPointChangedEvent() = default;
    BulletPointChangedEvent(std::string categoryId, std::string itemId, bool isActive)
        : CategoryId(std::move(categoryId)), ItemId(std::move(itemId)), IsActive(isActive)
    {
    }

    std::string CategoryId;
    std::string ItemId;
    bool IsActive = false;

    bool operator==(const BulletPointChangedEvent&) const = default;
};

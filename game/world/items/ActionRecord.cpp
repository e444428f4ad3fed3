/*
 * Holds small helpers shared by items: looking up a record and its icon, reporting a puzzle
 * action, showing a message and measuring the player's distance. Each reaches a global instance
 * that may be absent and has an answer for that case, so callers need no check of their own. Only
 * a lost puzzle action is logged here.
 */
#include "game/world/items/ActionRecord.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/flow/GamePlayController.h"
#include "game/interface/MessagesManager.h"
#include "game/world/player/InteractableItem.h"
#include "game/world/player/InteractableItemsManager.h"
#include "game/world/player/PlayerController.h"

// A missing manager and an unknown name end the same way, in a default record. The result is a
// copy, so changing it leaves the registry alone.
InteractableItemData actionRecord(InteractableItemName name)
{
    const InteractableItemData* record =
        InteractableItemsManager::instance ? InteractableItemsManager::instance->GetInteractableItemData(name)
                                           : nullptr;
    if (!record) {
        return {};
    }
    return *record;
}

std::string recordIcon(const InteractableItemData& record)
{
    if (!record.interactSprite.empty()) {
        return record.interactSprite;
    }
    // Without a manager there is no default either, so callers must accept an empty name.
    return InteractableItemsManager::instance ? InteractableItemsManager::instance->defaultInteractSprite
                                              : std::string{};
}

// Passes true as the action's second argument in each case; without a controller the action is
// lost and not kept for later.
void makePuzleAction(PuzleName name, const InteractableItem& item)
{
    if (GamePlayController::instance) {
        GamePlayController::instance->OnMakePuzleAction(name, true);
    } else {
        engine::Log::warning("no level controller for the puzzle action " + engine::enumName(name),
                             item.object().name());
    }
}

void showMessage(const std::string& key, float seconds)
{
    if (MessagesManager::instance) {
        MessagesManager::instance->ShowLocalizedMessage(key, seconds);
    }
}

// How far the player stands from a point; none counts as infinitely far.
float distanceFromPlayer(const engine::Ref<engine::Object>& point)
{
    const PlayerController* player = PlayerController::instance.get();
    if (!player || !point) {
        // Infinity is greater than any finite reach, so a test such as distance < reach fails by
        // itself when the player or the point is missing.
        return std::numeric_limits<float>::infinity();
    }
    // A straight line in world space, height included: a player at (0, 0, 0) and a point at (3, 0,
    // 4) are 5 apart.
    return glm::distance(player->transform().position(), point->transform().position());
}

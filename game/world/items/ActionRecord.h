#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/world/player/InteractableItemTypes.h"

namespace engine {
class Object;
}
class InteractableItem;

// The registry record of a fixed interactable, copied; a default record
// when the registry has none (the key binding warns about that).
InteractableItemData actionRecord(InteractableItemName name);
// The record's icon, or the default icon when it has none.
std::string recordIcon(const InteractableItemData& record);
// The gameplay controller's puzzle action, or a warning naming the item
// when no level controller is there to take it.
void makePuzleAction(PuzleName name, const InteractableItem& item);
// How far the player stands from a point; none (or no player) counts as
// infinitely far.
float distanceFromPlayer(const engine::Ref<engine::Object>& point);
// Shows a message by key for that many seconds, when there is a message line.
void showMessage(const std::string& key, float seconds);

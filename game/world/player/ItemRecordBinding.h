#pragma once

#include <string>

#include "game/world/player/InteractableItemTypes.h"

namespace engine {
class Object;
}

// The keys a fixed interactable copies from its registry record by name.
// Without a registry or record it logs a warning naming the object and
// keeps its authored keys.
void bindItemRecord(InteractableItemName name, const engine::Object& item, std::string& nameKey,
                    std::string& interactionKey, std::string& tryInteractionKey);
// The translation of a key with the localization's defaults.
std::string translated(const std::string& key);

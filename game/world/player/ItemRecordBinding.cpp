/*
 * Copies the text keys of a registry record into a fixed interactable and translates keys through
 * the localization service.
 */
#include "game/world/player/ItemRecordBinding.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/localization/Localization.h"
#include "game/world/player/InteractableItemsManager.h"

void bindItemRecord(InteractableItemName name, const engine::Object& item, std::string& nameKey,
                    std::string& interactionKey, std::string& tryInteractionKey)
{
    const InteractableItemData* record =
        InteractableItemsManager::instance ? InteractableItemsManager::instance->GetInteractableItemData(name)
                                           : nullptr;
    // The three keys are written only past this check, so a failed lookup never leaves a mix of
    // old and new ones.
    if (!record) {
        engine::Log::warning("no interactable record " + std::to_string(static_cast<int>(name)), item.name());
        return;
    }
    nameKey = record->nameKey;
    interactionKey = record->interactionKey;
    tryInteractionKey = record->tryInteractionKey;
}

std::string translated(const std::string& key)
{
    return engine::Runtime::current()->service<engine::Localization>().translate(key);
}

#include "game/world/items/ActionRecord.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "game/flow/GamePlayController.h"
#include "game/interface/MessagesManager.h"
#include "game/world/player/InteractableItem.h"
#include "game/world/player/InteractableItemsManager.h"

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
    return InteractableItemsManager::instance ? InteractableItemsManager::instance->defaultInteractSprite
                                              : std::string{};
}

void makePuzleAction(PuzleName name, const InteractableItem& item)
{
    if (GamePlayController::instance) {
        GamePlayController::instance->OnMakePuzleAction(name, true);
    } else {
        engine::Log::warning("no level controller for the puzzle action " + puzleNameText(name),
                             item.object().name());
    }
}

void showMessage(const std::string& key, float seconds)
{
    if (MessagesManager::instance) {
        MessagesManager::instance->ShowLocalizedMessage(key, seconds);
    }
}

/*
 * Registers a static predicate with the advert manager at start; being static, it needs no
 * component and looks up the game port by itself.
 */
#include "game/purchases/GameManagerRemoveAdsOptionAdder.h"

#include "game/monetization/IAdsManager.h"
#include "game/shared/GamePorts.h"

void GameManagerRemoveAdsOptionAdder::describe(engine::TypeBuilder<GameManagerRemoveAdsOptionAdder>& type)
{
    type.injectOptional(&GameManagerRemoveAdsOptionAdder::adsManager);
}

void GameManagerRemoveAdsOptionAdder::start()
{
    // The injection is optional, so without an advert manager nothing is registered.
    if (adsManager) {
        adsManager->AddRemoveIVAdsOption(&GameManagerRemoveAdsOptionAdder::RemoveAdsOption);
    }
}

bool GameManagerRemoveAdsOptionAdder::RemoveAdsOption()
{
    const RemoveAdsSettingPort* game = GamePorts::current().removeAdsSetting.get();
    return game && game->adsRemovedNow();
}

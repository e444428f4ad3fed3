#include "game/purchases/RegisterPurchasesTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/di/InstallerRegistry.h"
#include "game/purchases/GameManagerRemoveAdsOptionAdder.h"
#include "game/purchases/GameModuleIAP.h"
#include "game/purchases/IAPDataRemoveAdsBehaviour.h"
#include "game/purchases/IAPMessagesWindowController.h"
#include "game/purchases/IAPService.h"
#include "game/purchases/PurchaseManager.h"

void RegisterPurchasesTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    engine::registerComponent<GameManagerRemoveAdsOptionAdder>(components, "GameManagerRemoveAdsOptionAdder");
    engine::registerComponent<IAPDataRemoveAdsBehaviour>(components, "IAPDataRemoveAdsBehaviour");
    engine::registerComponent<IAPMessagesWindowController>(components, "IAPMessagesWindowController");
    engine::registerComponent<IAPService>(components, "IAPService");
    engine::registerComponent<PurchaseManager>(components, "PurchaseManager");

    engine::registerInstaller<GameModuleIAP>(installers, "GameModuleIAP");
}

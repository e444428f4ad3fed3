/*
 * Enters the purchases module's classes in the two registries it is given, pairing each class with
 * a text name, so that components and the installer can be found by name.
 */
#include "game/purchases/RegisterPurchasesTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/di/InstallerRegistry.h"
#include "game/purchases/GameManagerRemoveAdsOptionAdder.h"
#include "game/purchases/GameModuleIAP.h"
#include "game/purchases/IAPDataRemoveAdsBehaviour.h"
#include "game/purchases/IAPMessagesWindowController.h"
#include "game/purchases/IAPService.h"
#include "game/purchases/PurchaseManager.h"
#include "game/purchases/RemoveAdsBanner.h"
#include "game/purchases/RemoveAdsPopup.h"

void RegisterPurchasesTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    // The strings are what authored content refers to. Renaming a class does not require a new
    // string, but changing a string breaks the content that uses the old one.
    engine::registerComponent<GameManagerRemoveAdsOptionAdder>(components, "GameManagerRemoveAdsOptionAdder");
    engine::registerComponent<IAPDataRemoveAdsBehaviour>(components, "IAPDataRemoveAdsBehaviour");
    engine::registerComponent<IAPMessagesWindowController>(components, "IAPMessagesWindowController");
    engine::registerComponent<IAPService>(components, "IAPService");
    engine::registerComponent<PurchaseManager>(components, "PurchaseManager");
    engine::registerComponent<RemoveAdsBanner>(components, "RemoveAdsBanner");
    engine::registerComponent<RemoveAdsPopup>(components, "RemoveAdsPopup");

    // The installer goes into its own registry, apart from the components.
    engine::registerInstaller<GameModuleIAP>(installers, "GameModuleIAP");
}

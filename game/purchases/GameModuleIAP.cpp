/*
 * Binds IIAPService to the IAPService component of a template, lazily, so installing creates
 * nothing yet.
 */
#include "game/purchases/GameModuleIAP.h"

#include "engine/di/BindingBuilder.h"
#include "engine/di/Container.h"
#include "game/purchases/IAPService.h"

void GameModuleIAP::installBindings(engine::Container& container)
{
    container.bind<IIAPService>().toTemplateComponent<IAPService>(kIAPServiceTemplate).lazy();
}

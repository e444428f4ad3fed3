/*
 * Fills the registries for the purchases tests: the module's own types first, then the pause and
 * setting doubles, each registered under its class name.
 */
#include "tests/support/RegisterSuiteTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/purchases/RegisterPurchasesTypes.h"
#include "tests/game/purchases/GamePauseDouble.h"
#include "tests/game/purchases/GameSettingDouble.h"

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    RegisterPurchasesTypes(components, installers);
    engine::registerComponent<GamePauseDouble>(components, "GamePauseDouble");
    engine::registerComponent<GameSettingDouble>(components, "GameSettingDouble");
}

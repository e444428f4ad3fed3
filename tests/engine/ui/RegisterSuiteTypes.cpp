/*
 * Supplies the component types this suite needs: the engine's render and UI types, and the
 * fixture's CallLog under the name "CallLog".
 */
#include "tests/support/RegisterSuiteTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "tests/engine/ui/UiFixture.h"

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& /*installers*/)
{
    engine::registerRenderTypes(components);
    engine::registerUiTypes(components);

    engine::registerComponent<uitest::CallLog>(components, "CallLog");
}

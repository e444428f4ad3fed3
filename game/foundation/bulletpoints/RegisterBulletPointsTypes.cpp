/*
 * Makes the two concrete badge views and the bullet points installer known to their registries,
 * under texts equal to their class names.
 */
#include "game/foundation/bulletpoints/RegisterBulletPointsTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/di/InstallerRegistry.h"
#include "game/foundation/bulletpoints/infrastructure/BulletPointWithCategoryAndIDView.h"
#include "game/foundation/bulletpoints/infrastructure/BulletPointWithCategoryView.h"
#include "game/foundation/bulletpoints/installers/BulletPointsInstaller.h"

void RegisterBulletPointsTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    // BulletPointView itself is not registered: it is abstract, so no object of it can be made,
    // and each view names it as base in its own describe.
    engine::registerComponent<BulletPointWithCategoryAndIDView>(components,
                                                                "BulletPointWithCategoryAndIDView");
    engine::registerComponent<BulletPointWithCategoryView>(components, "BulletPointWithCategoryView");

    engine::registerInstaller<BulletPointsInstaller>(installers, "BulletPointsInstaller");
}

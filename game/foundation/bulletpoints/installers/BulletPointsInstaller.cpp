/*
 * Binds the badge data and the two use cases that work on it, with an event registry as fallback.
 */
#include "game/foundation/bulletpoints/installers/BulletPointsInstaller.h"

#include "game/foundation/bevents/application/BEventProvider.h"
#include "game/foundation/bulletpoints/application/ActivateBulletPoint.h"
#include "game/foundation/bulletpoints/application/DeactivateBulletPoint.h"
#include "game/foundation/bulletpoints/domain/BulletPointsData.h"

void BulletPointsInstaller::installBindings(engine::Container& container)
{
    // Without this test the container would get a second binding for the interface when the
    // B-events installer has already run.
    if (!container.hasBinding<IBEventProvider>()) {
        container.bind<IBEventProvider>().to<BEventProvider>();
    }
    container.bindSelf<BulletPointsData>();
    // The types after the class match its constructor's parameters, in their order.
    container.bindSelf<ActivateBulletPoint, BulletPointsData, IBEventProvider>();
    container.bindSelf<DeactivateBulletPoint, BulletPointsData, IBEventProvider>();
}

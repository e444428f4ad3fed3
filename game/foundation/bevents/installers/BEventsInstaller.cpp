#include "game/foundation/bevents/installers/BEventsInstaller.h"

#include "engine/di/InstallerRegistry.h"
#include "game/foundation/bevents/application/BEventProvider.h"

void BEventsInstaller::installBindings(engine::Container& container)
{
    container.bind<IBEventProvider>().to<BEventProvider>().eager();
}

ENGINE_REGISTER_INSTALLER(BEventsInstaller);

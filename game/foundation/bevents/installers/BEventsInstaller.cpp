/*
 * Binds the IBEventProvider interface to BEventProvider, so users ask for the interface alone.
 */
#include "game/foundation/bevents/installers/BEventsInstaller.h"

#include "game/foundation/bevents/application/BEventProvider.h"

void BEventsInstaller::installBindings(engine::Container& container)
{
    container.bind<IBEventProvider>().to<BEventProvider>().eager();
}

/*
 * Maps each utility interface to the class that serves it. Three of these are components and so
 * are bound through an authored template path; the other two are plain classes, one of them made
 * by a lambda.
 */
#include "game/foundation/utils/installers/GameModuleUtils.h"

#include "engine/core/Runtime.h"
#include "game/foundation/utils/connectivity/NetworkConnectivityChecker.h"
#include "game/foundation/utils/logger/BLogger.h"
#include "game/foundation/utils/modules/FactoryDI.h"
#include "game/foundation/utils/modules/MainCancellationTokenProvider.h"
#include "game/foundation/utils/time/TimeAdapter.h"

void GameModuleUtils::installBindings(engine::Container& container)
{
    container.bind<IBLogger>().toTemplateComponent<BLogger>(kLoggerTemplate).eager();
    container.bind<IConnectivityChecker>()
        .toTemplateComponent<NetworkConnectivityChecker>(kConnectivityCheckerTemplate)
        .eager();
    // The world is looked up inside the lambda, when the factory is made and not while bindings
    // are installed, so a runtime must be current by then.
    container.bind<IBrimwoldFactory>().toFactory(
        [](engine::Container&) { return std::make_shared<FactoryDI>(engine::Runtime::current()->world()); });
    container.bind<ICancellationTokenProvider>().to<MainCancellationTokenProvider>();
    container.bind<ITimeAdapter>().toTemplateComponent<TimeAdapter>(kTimeAdapterTemplate).eager();
}

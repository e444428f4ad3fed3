#include "game/foundation/utils/RegisterUtilsTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/di/InstallerRegistry.h"
#include "game/foundation/utils/connectivity/ConnectivityChecker.h"
#include "game/foundation/utils/connectivity/NetworkConnectivityChecker.h"
#include "game/foundation/utils/installers/GameModuleUtils.h"
#include "game/foundation/utils/logger/BLogger.h"
#include "game/foundation/utils/modules/CloudConfigManager.h"
#include "game/foundation/utils/modules/DontDestroyOnLoadBehaviour.h"
#include "game/foundation/utils/modules/ForceSafeArea.h"
#include "game/foundation/utils/modules/LocalConfigManager.h"
#include "game/foundation/utils/modules/RemoteConfigParent.h"
#include "game/foundation/utils/time/TimeAdapter.h"

void RegisterUtilsTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    engine::registerComponent<ConnectivityChecker>(components, "ConnectivityChecker");
    engine::registerComponent<NetworkConnectivityChecker>(components, "NetworkConnectivityChecker");
    engine::registerComponent<BLogger>(components, "BLogger");
    engine::registerComponent<CloudConfigManager>(components, "CloudConfigManager");
    engine::registerComponent<DontDestroyOnLoadBehaviour>(components, "DontDestroyOnLoadBehaviour");
    engine::registerComponent<ForceSafeArea>(components, "ForceSafeArea");
    engine::registerComponent<LocalConfigManager>(components, "LocalConfigManager");
    engine::registerComponent<RemoteConfigParent>(components, "RemoteConfigParent");
    engine::registerComponent<TimeAdapter>(components, "TimeAdapter");

    engine::registerInstaller<GameModuleUtils>(installers, "GameModuleUtils");
}

#include "game/cloud/RegisterCloudTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/di/InstallerRegistry.h"
#include "game/cloud/AnalyticsInstaller.h"
#include "game/cloud/AnalyticsManager.h"
#include "game/cloud/AnalyticsModuleAds.h"
#include "game/cloud/CloudAnalyticsCustomEvents.h"
#include "game/cloud/FBCloudAnalytics.h"

void RegisterCloudTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    engine::registerComponent<AnalyticsManager>(components, "AnalyticsManager");
    engine::registerComponent<AnalyticsModuleAds>(components, "AnalyticsModuleAds");
    engine::registerComponent<CloudAnalyticsCustomEventOnDisable>(components,
                                                                  "CloudAnalyticsCustomEventOnDisable");
    engine::registerComponent<CloudAnalyticsCustomEventOnEnable>(components,
                                                                 "CloudAnalyticsCustomEventOnEnable");
    engine::registerComponent<CloudAnalyticsCustomEventOnStart>(components,
                                                                "CloudAnalyticsCustomEventOnStart");
    engine::registerComponent<FBCloudAnalytics>(components, "FBCloudAnalytics");

    engine::registerInstaller<AnalyticsInstaller>(installers, "AnalyticsInstaller");
}

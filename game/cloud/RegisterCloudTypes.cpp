/*
 * Enters the cloud module's concrete types into two registries: components first, then installers.
 * Each entry pairs a C++ type with a text name, and that name is what authored content refers to.
 * The included bases CloudAuthenticatorBase and CloudInitializerBase get no entry of their own;
 * the FB classes name them in their describe methods instead.
 */
#include "game/cloud/RegisterCloudTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/di/InstallerRegistry.h"
#include "game/cloud/AnalyticsInstaller.h"
#include "game/cloud/AnalyticsManager.h"
#include "game/cloud/AnalyticsModuleAds.h"
#include "game/cloud/CloudAnalyticsCustomEvents.h"
#include "game/cloud/CloudAuthenticatorBase.h"
#include "game/cloud/CloudInitializerBase.h"
#include "game/cloud/CloudSignoutOnExitApplication.h"
#include "game/cloud/FBCloudAnalytics.h"
#include "game/cloud/FBCloudAuthenticator.h"
#include "game/cloud/FBCloudInitializer.h"
#include "game/cloud/FBCrashService.h"
#include "game/cloud/FB_GameModuleCloud_Basic.h"
#include "game/cloud/remoteconfig/FBCloudRemoteConfigInitializer.h"
#include "game/cloud/remoteconfig/FBCloudRemoteConfigLoader.h"
#include "game/cloud/remoteconfig/FetchBoolParameterOnCloudRemoteConfigInitialized.h"
#include "game/cloud/remoteconfig/FetchIntParameterOnCloudRemoteConfigInitialized.h"
#include "game/cloud/remoteconfig/FetchMultipleStringParameterOnCloudRemoteConfigInitialized.h"
#include "game/cloud/remoteconfig/FetchStringParameterOnCloudRemoteConfigInitialized.h"
#include "game/cloud/remoteconfig/InitializeRemoteConfigOnCloudInitialized.h"
#include "game/cloud/remoteconfig/usecases/DOShowAppOpenAdOnFetchBoolParameterOnCloudRemoteConfigInitialized.h"
#include "game/cloud/remoteconfig/usecases/SendTrackABTestEventOnFetchIntParameterOnCloudRemoteConfig.h"
#include "game/cloud/remoteconfig/usecases/SetAdsFrequencyLimitOnFetchIntParameterOnCloudRemoteConfig.h"

void RegisterCloudTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    // The name is a plain literal, independent of the class: renaming the class leaves authored
    // files valid, while changing the literal breaks the scene files that use it.
    engine::registerComponent<AnalyticsManager>(components, "AnalyticsManager");
    engine::registerComponent<AnalyticsModuleAds>(components, "AnalyticsModuleAds");
    engine::registerComponent<CloudAnalyticsCustomEventOnDisable>(components,
                                                                  "CloudAnalyticsCustomEventOnDisable");
    engine::registerComponent<CloudAnalyticsCustomEventOnEnable>(components,
                                                                 "CloudAnalyticsCustomEventOnEnable");
    engine::registerComponent<CloudAnalyticsCustomEventOnStart>(components,
                                                                "CloudAnalyticsCustomEventOnStart");
    engine::registerComponent<FBCloudAnalytics>(components, "FBCloudAnalytics");
    // This component and FBCloudInitializer are also the ones FB_GameModuleCloud_Basic builds from
    // templates, for ICloudAuthenticator and ICloudInitializer.
    engine::registerComponent<FBCloudAuthenticator>(components, "FBCloudAuthenticator");
    engine::registerComponent<FBCloudInitializer>(components, "FBCloudInitializer");
    // Has no binding in FB_GameModuleCloud_Basic, so installing that module does not create it; it
    // has to be placed by other content.
    engine::registerComponent<FBCrashService>(components, "FBCrashService");
    engine::registerComponent<CloudSignoutOnExitApplication>(components, "CloudSignoutOnExitApplication");

    // Bound by FB_GameModuleCloud_Basic together with the loader below, each from its own
    // template.
    engine::registerComponent<FBCloudRemoteConfigInitializer>(components, "FBCloudRemoteConfigInitializer");
    engine::registerComponent<FBCloudRemoteConfigLoader>(components, "FBCloudRemoteConfigLoader");
    engine::registerComponent<InitializeRemoteConfigOnCloudInitialized>(
        components, "InitializeRemoteConfigOnCloudInitialized");
    // The component DoOnFetchBoolParameterOnCloudRemoteConfig looks for on its own scene object; a
    // reaction derived from that class stays idle unless this one sits beside it.
    engine::registerComponent<FetchBoolParameterOnCloudRemoteConfigInitialized>(
        components, "FetchBoolParameterOnCloudRemoteConfigInitialized");
    // Plays the same part for DoOnFetchIntParameterOnCloudRemoteConfig, passing a 32-bit value.
    engine::registerComponent<FetchIntParameterOnCloudRemoteConfigInitialized>(
        components, "FetchIntParameterOnCloudRemoteConfigInitialized");
    // Raises OnFetchParameterEvent with one string, where the multiple-string component below
    // raises OnFetchParameterEvents with two; the two are found by different DoOnFetch bases and
    // cannot stand in for each other.
    engine::registerComponent<FetchStringParameterOnCloudRemoteConfigInitialized>(
        components, "FetchStringParameterOnCloudRemoteConfigInitialized");
    engine::registerComponent<FetchMultipleStringParameterOnCloudRemoteConfigInitialized>(
        components, "FetchMultipleStringParameterOnCloudRemoteConfigInitialized");
    engine::registerComponent<DOShowAppOpenAdOnFetchBoolParameterOnCloudRemoteConfigInitialized>(
        components, "DOShowAppOpenAdOnFetchBoolParameterOnCloudRemoteConfigInitialized");
    engine::registerComponent<SendTrackABTestEventOnFetchIntParameterOnCloudRemoteConfig>(
        components, "SendTrackABTestEventOnFetchIntParameterOnCloudRemoteConfig");
    engine::registerComponent<SetAdsFrequencyLimitOnFetchIntParameterOnCloudRemoteConfig>(
        components, "SetAdsFrequencyLimitOnFetchIntParameterOnCloudRemoteConfig");

    // Installers go into their own registry, under the names content/context.json uses; a name
    // there selects a set of bindings, not a component.
    engine::registerInstaller<AnalyticsInstaller>(installers, "AnalyticsInstaller");
    engine::registerInstaller<FB_GameModuleCloud_Basic>(installers, "FB_GameModuleCloud_Basic");
}

/*
 * Binds four cloud interfaces to their FB components, each built from its own JSON template. Code
 * that asks for an interface, such as FBCrashService with ICloudInitializer, therefore needs no
 * knowledge of the FB classes.
 */
#include "game/cloud/FB_GameModuleCloud_Basic.h"

#include "engine/di/BindingBuilder.h"
#include "engine/di/Container.h"
#include "game/cloud/FBCloudAuthenticator.h"
#include "game/cloud/FBCloudInitializer.h"
#include "game/cloud/remoteconfig/FBCloudRemoteConfigInitializer.h"
#include "game/cloud/remoteconfig/FBCloudRemoteConfigLoader.h"

void FB_GameModuleCloud_Basic::installBindings(engine::Container& container)
{
    // Eager bindings are made with the context instead of on first request, so these components
    // exist even if nothing injects them.
    container.bind<ICloudAuthenticator>()
        .toTemplateComponent<FBCloudAuthenticator>(kAuthenticatorTemplate)
        .eager();
    container.bind<ICloudInitializer>().toTemplateComponent<FBCloudInitializer>(kInitializerTemplate).eager();
    container.bind<ICloudRemoteConfigInitializer>()
        .toTemplateComponent<FBCloudRemoteConfigInitializer>(kRemoteConfigInitializerTemplate)
        .eager();
    container.bind<ICloudRemoteConfigLoader>()
        .toTemplateComponent<FBCloudRemoteConfigLoader>(kRemoteConfigLoaderTemplate)
        .eager();
}

/*
 * Binds the analytics manager and the service behind ICloudAnalytics, each built eagerly from its
 * own template, with the manager's binding declared first.
 */
#include "game/cloud/AnalyticsInstaller.h"

#include "engine/di/BindingBuilder.h"
#include "engine/di/Container.h"
#include "game/cloud/AnalyticsManager.h"
#include "game/cloud/FBCloudAnalytics.h"

void AnalyticsInstaller::installBindings(engine::Container& container)
{
    container.bind<AnalyticsManager>().toTemplateComponent<AnalyticsManager>(analyticsManagerPrefab).eager();
    container.bind<ICloudAnalytics>().toTemplateComponent<FBCloudAnalytics>(fbAnalyticsPrefab).eager();
}

/*
 * Sends one authored event name when a lifecycle callback fires, with the name, the excluded
 * service and the manager held in a shared base whose description each derived kind registers as
 * its own base.
 */
#include "game/cloud/CloudAnalyticsCustomEvents.h"

#include "game/cloud/AnalyticsManager.h"

void CloudAnalyticsCustomEvent::describe(engine::TypeBuilder<CloudAnalyticsCustomEvent>& type)
{
    type.field("customEventName", &CloudAnalyticsCustomEvent::customEventName)
        .field("ignoreAnalyticsID", &CloudAnalyticsCustomEvent::ignoreAnalyticsID)
        .injectOptional(&CloudAnalyticsCustomEvent::analyticsManager);
}

void CloudAnalyticsCustomEvent::sendCustomEvent() const
{
    if (analyticsManager) {
        // The second argument names the service to skip, "VLQ" unless the authored field changes
        // it; the event goes out without parameters.
        analyticsManager->LogEvent(customEventName, {ignoreAnalyticsID});
    }
}

void CloudAnalyticsCustomEventOnEnable::describe(engine::TypeBuilder<CloudAnalyticsCustomEventOnEnable>& type)
{
    type.base<CloudAnalyticsCustomEvent>("CloudAnalyticsCustomEvent");
}

void CloudAnalyticsCustomEventOnDisable::describe(
    engine::TypeBuilder<CloudAnalyticsCustomEventOnDisable>& type)
{
    type.base<CloudAnalyticsCustomEvent>("CloudAnalyticsCustomEvent");
}

void CloudAnalyticsCustomEventOnStart::describe(engine::TypeBuilder<CloudAnalyticsCustomEventOnStart>& type)
{
    type.base<CloudAnalyticsCustomEvent>("CloudAnalyticsCustomEvent");
}

#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

class AnalyticsManager;

// Sends its authored event, with no parameters, to every analytics service
// but `ignoreAnalyticsID`, at the moment its kind names (enabled, disabled or
// started). Without an analytics manager it sends nothing.
class CloudAnalyticsCustomEvent : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CloudAnalyticsCustomEvent>& type);

    std::shared_ptr<AnalyticsManager> analyticsManager;
    std::string customEventName;
    std::string ignoreAnalyticsID = "VLQ";

protected:
    void sendCustomEvent() const;
};

class CloudAnalyticsCustomEventOnEnable final : public CloudAnalyticsCustomEvent {
public:
    static void describe(engine::TypeBuilder<CloudAnalyticsCustomEventOnEnable>& type);
    void onEnable() override { sendCustomEvent(); }
};

class CloudAnalyticsCustomEventOnDisable final : public CloudAnalyticsCustomEvent {
public:
    static void describe(engine::TypeBuilder<CloudAnalyticsCustomEventOnDisable>& type);
    void onDisable() override { sendCustomEvent(); }
};

class CloudAnalyticsCustomEventOnStart final : public CloudAnalyticsCustomEvent {
public:
    static void describe(engine::TypeBuilder<CloudAnalyticsCustomEventOnStart>& type);
    void start() override { sendCustomEvent(); }
};

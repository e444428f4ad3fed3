#pragma once

#include "engine/di/Installer.h"

// Binds analytics from their templates under the content folder, each made
// when the context is built: the analytics manager, then the services it
// hands events to, in this order (the cloud backend's analytics; the
// partner's joins with the partner's SDK).
class AnalyticsInstaller final : public engine::Installer {
public:
    static constexpr const char* analyticsManagerPrefab = "templates/cloud/analytics-manager.json";
    static constexpr const char* fbAnalyticsPrefab = "templates/cloud/fb-analytics.json";

    void installBindings(engine::Container& container) override;
};

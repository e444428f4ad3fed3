#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/di/ApplicationContext.h"
#include "engine/di/Container.h"
#include "engine/platform/AdvertSimulationSettings.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SimulatedAdvertMediation.h"
#include "game/foundation/utils/modules/PersistentSettings.h"
#include "game/monetization/IAdsAOADisplayer.h"
#include "game/monetization/IAdsIVDisplayer.h"
#include "game/monetization/IAdsManager.h"
#include "game/monetization/IAdsRVDisplayer.h"
#include "game/monetization/ads/callbacks/IAdsAOACallbacks.h"
#include "game/monetization/ads/callbacks/IAdsIVCallbacks.h"
#include "game/monetization/ads/callbacks/IAdsRVCallbacks.h"
#include "game/monetization/ads/initializer/IAdsInitializer.h"
#include "tests/support/RuntimeTest.h"

namespace monetizationtest {

// The advert framework as the shipped game binds it (GameModuleAds and its
// templates of the content folder) over a simulated mediation service that
// the test scripts, on a fresh run with no scene, stepped in quarter
// seconds. The process's "adverts started" flag is cleared for each test.
class AdvertTest : public enginetest::RuntimeTest {
protected:
    AdvertTest() : RuntimeTest("adverts", GAME_CONTENT_DIR)
    {
        useContext("no-context-for-advert-tests.json");
        PersistentSettings::SetAdsInitialized(false);
    }
    ~AdvertTest() override { PersistentSettings::SetAdsInitialized(false); }

    // Builds the context over a service with these settings; nothing has
    // started yet.
    engine::SimulatedAdvertMediation& build(const engine::AdvertSimulationSettings& settings = {})
    {
        engine::SimulatedAdvertMediation& sdk =
            runtime().service<engine::PlatformServices>().useSimulatedAdverts(settings);
        sdk_ = &sdk;
        engine::ApplicationContext::build({"GameModuleAds"}, runtime().container());
        return sdk;
    }
    // Builds, then steps until the service has answered its start-up and
    // the first adverts have answered their loads.
    engine::SimulatedAdvertMediation& buildAndLoad(const engine::AdvertSimulationSettings& settings = {})
    {
        engine::SimulatedAdvertMediation& sdk = build(settings);
        seconds(3.0);
        return sdk;
    }

    template <class I>
    I& bound()
    {
        return *runtime().container().resolve<I>();
    }
    IAdsManager& manager() { return bound<IAdsManager>(); }
    IAdsInitializer& initializer() { return bound<IAdsInitializer>(); }
    IAdsIVDisplayer& interstitials() { return bound<IAdsIVDisplayer>(); }
    IAdsRVDisplayer& rewarded() { return bound<IAdsRVDisplayer>(); }
    IAdsAOADisplayer& appOpen() { return bound<IAdsAOADisplayer>(); }
    engine::SimulatedAdvertMediation& sdk() { return *sdk_; }
    double now() { return runtime().time().unscaledTime(); }
    // How many log lines are `message`.
    int lines(const std::string& message) const
    {
        int found = 0;
        for (const engine::LogEntry& entry : log_.entries()) {
            found += entry.message == message ? 1 : 0;
        }
        return found;
    }

private:
    engine::SimulatedAdvertMediation* sdk_ = nullptr;
};

} // namespace monetizationtest

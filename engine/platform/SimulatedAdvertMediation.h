#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/AdvertMediation.h"
#include "engine/platform/AdvertSimulationSettings.h"
#include "engine/platform/LaterAnswers.h"
#include "engine/platform/SimulatedAdvertOverlay.h"
#include "engine/platform/SimulatedAdvertUnit.h"

namespace engine {

class Runtime;

// The mediation service simulated as a real one behaves: every answer comes
// after its delay from the settings (adverts.json in the user data folder,
// or what a test sets), never inside the call (a zero delay answers in the
// next frame), in the platform phase of the main thread. Each call and each
// answer is a log line ("adverts: ..."). An advert on screen is a
// full-screen overlay with a close button in the window; it closes by
// itself after its length (headless, nothing else closes it).
class SimulatedAdvertMediation final : public AdvertMediation {
public:
    // The privacy flags as the game last gave them.
    struct Privacy {
        bool privacyDialog = true;
        bool gdprConsent = false;
        bool coppaApplies = false;
        bool ccpaOptOut = false;
    };

    SimulatedAdvertMediation(Runtime& runtime, AdvertSimulationSettings settings);
    ~SimulatedAdvertMediation() override;
    SimulatedAdvertMediation(const SimulatedAdvertMediation&) = delete;
    SimulatedAdvertMediation& operator=(const SimulatedAdvertMediation&) = delete;

    // The service.
    void setPrivacyDialogEnabled(bool enabled) override;
    void setGdprConsent(bool consent) override;
    void setCoppaApplies(bool applies) override;
    void setCcpaOptOut(bool optOut) override;
    void initialize() override;
    AdvertInitialisation initialisation() const override { return initialisation_; }
    AdvertUnit* unit(AdvertKind kind) override;
    std::string logTag() const override { return settings_.logTag; }

    // Scripting, for tests: a change applies to the calls made after it.
    AdvertSimulationSettings& settings() { return settings_; }
    const Privacy& privacy() const { return privacy_; }
    int initialiseCalls() const { return initialiseCalls_; }
    // The kind of the advert on screen, if one is.
    std::optional<AdvertKind> onScreen() const;
    // The overlay's close button: the advert on screen closes now (a
    // rewarded one earns nothing). False when none is up.
    bool closeOnScreen();

    // For the advert objects.
    // Runs `answer` in the platform phase of the first frame, after this
    // one, in which `seconds` of real time have passed.
    void answerAfter(double seconds, std::function<void()> answer);
    double now() const;
    void showOverlay(SimulatedAdvertUnit& shown, const std::string& placement, double length);
    void hideOverlay();

private:
    Runtime& runtime_;
    AdvertSimulationSettings settings_;
    Privacy privacy_;
    AdvertInitialisation initialisation_ = AdvertInitialisation::NotStarted;
    int initialiseCalls_ = 0;
    std::array<std::unique_ptr<SimulatedAdvertUnit>, 3> units_;
    SimulatedAdvertUnit* onScreen_ = nullptr;
    SimulatedAdvertOverlay overlay_;
    LaterAnswers answers_;
};

} // namespace engine

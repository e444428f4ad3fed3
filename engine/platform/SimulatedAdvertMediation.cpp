/*
 * Simulates ad mediation around one unit per advert kind and lends the units what they share:
 * settings, clock, delayed answers and a single overlay. Calls take effect or log at once, while
 * their results go through answerAfter() and arrive in a later frame. A unit going on screen is
 * recorded in onScreen_ by showOverlay() until hideOverlay() clears it, which is how a click on
 * the close button finds its unit.
 */
#include "engine/platform/SimulatedAdvertMediation.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Each value is also the index into units_, which has three slots, so a new kind needs an entry
// here and a larger array.
constexpr AdvertKind kKinds[]{AdvertKind::Interstitial, AdvertKind::Rewarded, AdvertKind::AppOpen};

const char* onOff(bool on)
{
    return on ? "on" : "off";
}

} // namespace

SimulatedAdvertMediation::SimulatedAdvertMediation(Runtime& runtime, AdvertSimulationSettings settings)
    : runtime_(runtime), settings_(std::move(settings)), overlay_(runtime), answers_(runtime)
{
    // The units receive this object while it is still being constructed, so their constructor may
    // only store the reference.
    for (AdvertKind kind : kKinds) {
        units_[static_cast<std::size_t>(kind)] = std::make_unique<SimulatedAdvertUnit>(*this, kind);
    }
}

SimulatedAdvertMediation::~SimulatedAdvertMediation() = default;

void SimulatedAdvertMediation::setPrivacyDialogEnabled(bool enabled)
{
    privacy_.privacyDialog = enabled;
}

void SimulatedAdvertMediation::setGdprConsent(bool consent)
{
    privacy_.gdprConsent = consent;
}

void SimulatedAdvertMediation::setCoppaApplies(bool applies)
{
    privacy_.coppaApplies = applies;
}

void SimulatedAdvertMediation::setCcpaOptOut(bool optOut)
{
    privacy_.ccpaOptOut = optOut;
}

void SimulatedAdvertMediation::initialize()
{
    ++initialiseCalls_;
    Log::info(std::string("adverts: initialise (privacy dialog ") + onOff(privacy_.privacyDialog) +
              ", GDPR consent " + onOff(privacy_.gdprConsent) + ", COPPA " + onOff(privacy_.coppaApplies) +
              ", CCPA opt-out " + onOff(privacy_.ccpaOptOut) + ")");
    if (initialisation_ == AdvertInitialisation::Running) {
        // The answer already on its way is the answer to this call too.
        return;
    }
    // A call after a finished initialisation starts over: the state leaves Succeeded, and loads
    // asked for before the new answer fail as not initialised.
    initialisation_ = AdvertInitialisation::Running;
    answerAfter(settings_.initialiseDelay, [this] {
        // Read when the answer runs, so a settings change during the delay still decides the
        // outcome; only the delay itself is fixed by the call.
        const bool succeeded = settings_.initialiseSucceeds;
        const AdvertError error = succeeded ? AdvertError{} : settings_.initialiseError;
        // Set before the event is raised, so a handler that calls load() straight away finds the
        // service initialised.
        initialisation_ = succeeded ? AdvertInitialisation::Succeeded : AdvertInitialisation::Failed;
        Log::info(succeeded ? std::string("adverts: initialised")
                            : "adverts: initialisation failed (" + std::to_string(error.code) + ": " +
                                  error.message + ")");
        initialised().raiseGuarded(succeeded, error);
    });
}

AdvertUnit* SimulatedAdvertMediation::unit(AdvertKind kind)
{
    // Checked on each call. The unit exists either way, so a pointer obtained earlier stays valid
    // when the kind becomes unavailable.
    if (!settings_.of(kind).available) {
        return nullptr;
    }
    return units_[static_cast<std::size_t>(kind)].get();
}

std::optional<AdvertKind> SimulatedAdvertMediation::onScreen() const
{
    if (!onScreen_) {
        return std::nullopt;
    }
    return onScreen_->kind();
}

bool SimulatedAdvertMediation::closeOnScreen()
{
    if (!onScreen_) {
        return false;
    }
    Log::info("adverts: " + enumName(onScreen_->kind()) + " close button");
    SimulatedAdvertUnit* closing = onScreen_;
    // Captures the unit, not onScreen_, which may be null by the time this runs. Two clicks in one
    // frame queue two closes; the second finds the unit off screen and does nothing.
    answerAfter(0.0, [closing] { closing->close(false); });
    return true;
}

void SimulatedAdvertMediation::answerAfter(double seconds, std::function<void()> answer)
{
    answers_.after(seconds, std::move(answer));
}

double SimulatedAdvertMediation::now() const
{
    // The overlay subtracts this same unscaled clock from the end time, so the two must stay on
    // one clock.
    return runtime_.time().unscaledTime();
}

void SimulatedAdvertMediation::showOverlay(SimulatedAdvertUnit& shown, const std::string& placement,
                                           double length)
{
    onScreen_ = &shown;
    // The end time feeds the countdown only: shown at 12.0 with a length of 5, the overlay counts
    // towards 17.0, while the unit closes itself through its own delayed answer.
    overlay_.show(enumName(shown.kind()) + " advert at " + placement, now() + length,
                  [this] { closeOnScreen(); });
}

void SimulatedAdvertMediation::hideOverlay()
{
    onScreen_ = nullptr;
    overlay_.hide();
}

} // namespace engine

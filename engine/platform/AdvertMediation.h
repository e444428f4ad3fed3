#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/platform/AdvertError.h"
#include "engine/platform/AdvertKind.h"
#include "engine/platform/AdvertUnit.h"

namespace engine {

// Where the mediation service's start-up stands.
enum class AdvertInitialisation { NotStarted, Running, Succeeded, Failed };

// The ad-mediation service (runtime.service<PlatformServices>().adverts()):
// privacy flags, one initialisation, and one advert object per kind.
// Answers come later, never inside the call, on the main thread.
class AdvertMediation {
public:
    virtual ~AdvertMediation() = default;

    // Privacy settings, given before the initialisation.
    virtual void setPrivacyDialogEnabled(bool enabled) = 0;
    virtual void setGdprConsent(bool consent) = 0;
    virtual void setCoppaApplies(bool applies) = 0;
    virtual void setCcpaOptOut(bool optOut) = 0;

    // Starts the service; answered once by initialised.
    virtual void initialize() = 0;
    virtual AdvertInitialisation initialisation() const = 0;
    // Success, and the error when it failed.
    Event<bool, AdvertError>& initialised() { return initialised_; }

    // The advert object of that kind, or null when the service has none.
    virtual AdvertUnit* unit(AdvertKind kind) = 0;
    // The prefix the service's own log lines carry.
    virtual std::string logTag() const = 0;

private:
    Event<bool, AdvertError> initialised_;
};

} // namespace engine

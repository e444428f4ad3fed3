#pragma once

#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/platform/AdvertError.h"
#include "engine/platform/AdvertKind.h"
#include "engine/platform/AdvertValue.h"

namespace engine {

// The mediation service's advert object of one kind: it loads one advert at
// a time and shows it at a placement. Every answer comes later, never
// inside the call, on the main thread.
class AdvertUnit {
public:
    virtual ~AdvertUnit() = default;

    virtual AdvertKind kind() const = 0;
    // Asks for an advert; answered by loaded or loadFailed.
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    // Shows the loaded advert; answered by opened (then paid, earned for a
    // rewarded advert watched to its end, and closed) or by openFailed.
    virtual void show(const std::string& placement) = 0;

    Event<>& loaded() { return loaded_; }
    Event<AdvertError>& loadFailed() { return loadFailed_; }
    Event<>& opened() { return opened_; }
    Event<AdvertError>& openFailed() { return openFailed_; }
    Event<>& closed() { return closed_; }
    // Rewarded adverts only.
    Event<>& earned() { return earned_; }
    // The impression's value (none when the network gave none) and the
    // placement it was shown at.
    Event<std::optional<AdvertValue>, std::string>& paid() { return paid_; }

private:
    Event<> loaded_;
    Event<AdvertError> loadFailed_;
    Event<> opened_;
    Event<AdvertError> openFailed_;
    Event<> closed_;
    Event<> earned_;
    Event<std::optional<AdvertValue>, std::string> paid_;
};

} // namespace engine

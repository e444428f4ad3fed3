#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "game/foundation/bevents/domain/BTypedEvent.h"
#include "game/foundation/bevents/domain/IBSimpleEvent.h"
#include "game/foundation/bevents/domain/IBTypedEvent.h"

// The registry of B-events by name: the first request for a name makes its
// event, later ones return the same object until the registry is reset. A
// simple event and the typed events of one name (one per payload type) are
// separate objects.
class IBEventProvider {
public:
    virtual ~IBEventProvider() = default;

    virtual std::shared_ptr<IBSimpleEvent> GetBEvent(const std::string& name) = 0;
    template <typename T>
    std::shared_ptr<IBTypedEvent<T>> GetBEvent(const std::string& name);

    // Forgets every event. Events handed out before keep their state and
    // their subscribers; later requests make new, unachieved ones.
    virtual void ResetAllBEvents() = 0;

protected:
    using TypedEventMaker = std::shared_ptr<IBEvent> (*)(const std::string& name);

    // The typed event of `name` for one payload type, made by `make` when
    // it is missing.
    virtual std::shared_ptr<IBEvent> GetTypedBEvent(std::type_index payload, const std::string& name,
                                                    TypedEventMaker make) = 0;

private:
    template <typename T>
    static std::shared_ptr<IBEvent> makeTyped(const std::string& name)
    {
        return std::make_shared<BTypedEvent<T>>(name);
    }
};

template <typename T>
std::shared_ptr<IBTypedEvent<T>> IBEventProvider::GetBEvent(const std::string& name)
{
    return std::static_pointer_cast<IBTypedEvent<T>>(GetTypedBEvent(typeid(T), name, &makeTyped<T>));
}

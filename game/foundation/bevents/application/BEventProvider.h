/*
 * Keeps the shared events behind the IBEventProvider interface.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "game/foundation/bevents/application/IBEventProvider.h"

class BEventProvider final : public IBEventProvider {
public:
    BEventProvider() = default;

    using IBEventProvider::GetBEvent;
    /* Declaring this name hides the base's template of the same name; the using line above brings
       it back. */
    std::shared_ptr<IBSimpleEvent> GetBEvent(const std::string& name) override;
    void ResetAllBEvents() override;

protected:
    std::shared_ptr<IBEvent> GetTypedBEvent(std::type_index payload, const std::string& name,
                                            TypedEventMaker make) override;

private:
    std::map<std::string, std::shared_ptr<IBSimpleEvent>, std::less<>> simpleEvents_;
    /* The payload type is the outer key, which the base's static cast to IBTypedEvent<T> relies
       on. */
    std::map<std::type_index, std::map<std::string, std::shared_ptr<IBEvent>, std::less<>>> typedEvents_;
};

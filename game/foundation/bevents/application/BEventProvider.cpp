/*
 * Finds or makes events by name, simple and typed ones in separate maps, and forgets both kinds on
 * a reset.
 */
#include "game/foundation/bevents/application/BEventProvider.h"

#include "game/foundation/bevents/domain/BEvent.h"

std::shared_ptr<IBSimpleEvent> BEventProvider::GetBEvent(const std::string& name)
{
    // Indexing adds an empty pointer for a new name, and the reference lets the code below fill
    // that same slot.
    std::shared_ptr<IBSimpleEvent>& event = simpleEvents_[name];
    if (!event) {
        event = std::make_shared<BEvent>(name);
    }
    return event;
}

void BEventProvider::ResetAllBEvents()
{
    simpleEvents_.clear();
    typedEvents_.clear();
}

std::shared_ptr<IBEvent> BEventProvider::GetTypedBEvent(std::type_index payload, const std::string& name,
                                                        TypedEventMaker make)
{
    std::shared_ptr<IBEvent>& event = typedEvents_[payload][name];
    if (!event) {
        event = make(name);
    }
    return event;
}

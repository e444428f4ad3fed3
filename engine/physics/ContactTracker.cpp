/*
 * Compares the pairs touching after this step with those kept from the last one and turns the
 * difference into enter, stay and exit events. Triggers and collisions take the same path one
 * after the other, each through a map keyed by the two registrations, which then replaces the
 * stored map. Since that stored map is the only memory between calls, update belongs once after
 * each step.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/Collider.h"

namespace engine {
namespace {

// What an exit tells: the pair as last seen, without contacts.
Collision parted(Collision last)
{
    last.contacts.clear();
    last.impulse = Vector3{0.0f};
    return last;
}

} // namespace

bool PairMember::live() const
{
    const Collider* alive = collider.get();
    // A collider that was disabled and enabled again still resolves through the Ref, so the
    // registration must match as well. Registration 0 counts as not in the world.
    return alive && alive->registration() == registration && registration != 0 && !alive->destroyRequested();
}

std::vector<ContactEvent> ContactTracker::update(const std::vector<TriggerOverlap>& overlaps,
                                                 const std::vector<CollisionContact>& contacts)
{
    std::vector<ContactEvent> enters;
    std::vector<ContactEvent> stays;
    std::vector<ContactEvent> exits;

    std::map<Key, TriggerPair> triggers;
    for (const TriggerOverlap& overlap : overlaps) {
        if (overlap.trigger.live() && overlap.other.live()) {
            // The map's key order gives the events their registration order, and emplace keeps the
            // first entry when a pair is listed twice.
            triggers.emplace(Key{overlap.trigger.registration, overlap.other.registration},
                             TriggerPair{overlap.trigger, overlap.other});
        }
    }
    for (const auto& [key, pair] : triggers) {
        const bool known = triggers_.contains(key);
        (known ? stays : enters)
            .push_back(ContactEvent{
                true, known ? ContactPhase::Stay : ContactPhase::Enter, pair.trigger, pair.other, {}, {}});
    }
    for (const auto& [key, pair] : triggers_) {
        // A pair missing now gets an exit only while both members are live; otherwise it is
        // dropped silently when the map is replaced below.
        if (!triggers.contains(key) && pair.trigger.live() && pair.other.live()) {
            exits.push_back(ContactEvent{true, ContactPhase::Exit, pair.trigger, pair.other, {}, {}});
        }
    }
    triggers_ = std::move(triggers);

    std::vector<ContactEvent> events;
    events.reserve(enters.size() + stays.size() + exits.size());
    for (auto* list : {&enters, &stays, &exits}) {
        events.insert(events.end(), std::make_move_iterator(list->begin()),
                      std::make_move_iterator(list->end()));
        // The three lists are reused for collisions, so the moved-from trigger events must be
        // cleared out or they would be appended again.
        list->clear();
    }

    std::map<Key, CollisionPair> collisions;
    for (const CollisionContact& contact : contacts) {
        if (contact.first.live() && contact.second.live()) {
            collisions.emplace(
                Key{contact.first.registration, contact.second.registration},
                CollisionPair{contact.first, contact.second, contact.forFirst, contact.forSecond});
        }
    }
    for (const auto& [key, pair] : collisions) {
        const bool known = collisions_.contains(key);
        (known ? stays : enters)
            .push_back(ContactEvent{false, known ? ContactPhase::Stay : ContactPhase::Enter, pair.first,
                                    pair.second, pair.forFirst, pair.forSecond});
    }
    for (const auto& [key, pair] : collisions_) {
        if (!collisions.contains(key) && pair.first.live() && pair.second.live()) {
            // The exit carries the collision data of the last step in which the pair touched, less
            // its contact points and impulse.
            exits.push_back(ContactEvent{false, ContactPhase::Exit, pair.first, pair.second,
                                         parted(pair.forFirst), parted(pair.forSecond)});
        }
    }
    collisions_ = std::move(collisions);

    for (auto* list : {&enters, &stays, &exits}) {
        events.insert(events.end(), std::make_move_iterator(list->begin()),
                      std::make_move_iterator(list->end()));
    }
    return events;
}

void ContactTracker::clear()
{
    triggers_.clear();
    collisions_.clear();
}

} // namespace engine

/*
 * Forwards each building call to the manager named in the sequence's record, which checks the part
 * and keeps the time line. A handle whose record is gone does nothing.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

Sequence& Sequence::append(const Tween& tween)
{
    if (auto sequence = record()) {
        // The old duration is the position: a part spanning 2 s appended to a 3 s line sits at 3,
        // and the line then ends at 5.
        sequence->manager->place(*sequence, tween, sequence->duration);
    }
    return *this;
}

Sequence& Sequence::join(const Tween& tween)
{
    if (auto sequence = record()) {
        sequence->manager->place(*sequence, tween, sequence->lastInsertAt);
    }
    return *this;
}

Sequence& Sequence::insert(double at, const Tween& tween)
{
    if (auto sequence = record()) {
        sequence->manager->place(*sequence, tween, at);
    }
    return *this;
}

Sequence& Sequence::interval(double seconds)
{
    if (auto sequence = record()) {
        sequence->manager->extend(*sequence, seconds);
    }
    return *this;
}

Sequence& Sequence::callback(std::function<void()> callback)
{
    if (auto sequence = record()) {
        sequence->manager->placeCallback(*sequence, std::move(callback));
    }
    return *this;
}

} // namespace engine

/*
 * Locks the weak record for each call, then writes an option into it or hands the work to the
 * manager it names. The locked pointer keeps the record in memory until the call returns, even if
 * a callback makes the manager drop it. On a record that is gone, setters and controls do nothing
 * and queries answer false or 0.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

namespace {
using State = detail::TweenRecord::State;
}

Tween& Tween::setDelay(double seconds)
{
    if (auto tween = record()) {
        // NaN and infinity count as no delay, and so does a negative number.
        tween->delay = std::isfinite(seconds) ? std::max(seconds, 0.0) : 0.0;
    }
    return *this;
}

Tween& Tween::setEase(Ease ease)
{
    if (auto tween = record()) {
        tween->ease = ease;
        // The manager prefers a curve to the named ease, so an earlier curve has to go for this
        // ease to take effect.
        tween->curve.reset();
    }
    return *this;
}

Tween& Tween::setEase(AnimationCurve curve)
{
    if (auto tween = record()) {
        tween->curve = std::move(curve);
    }
    return *this;
}

Tween& Tween::setClock(Clock clock)
{
    if (auto tween = record()) {
        tween->manager->rescheduleOn(*tween, clock);
    }
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type)
{
    if (auto tween = record()) {
        // Any negative count becomes -1, so -5 also loops for ever.
        tween->loops = loops < 0 ? -1 : std::max(loops, 1);
        tween->loopType = type;
    }
    return *this;
}

Tween& Tween::setTarget(TweenTarget target)
{
    if (auto tween = record()) {
        tween->target = std::move(target);
    }
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback)
{
    if (auto tween = record()) {
        tween->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::onKill(std::function<void()> callback)
{
    if (auto tween = record()) {
        tween->onKill = std::move(callback);
    }
    return *this;
}

void Tween::kill()
{
    if (auto tween = record()) {
        tween->manager->endKilled(*tween);
    }
}

void Tween::complete()
{
    if (auto tween = record()) {
        tween->manager->finish(*tween);
    }
}

void Tween::restart()
{
    if (auto tween = record()) {
        tween->manager->restart(*tween);
    }
}

bool Tween::isActive() const
{
    const auto tween = record();
    // Holding the record is not enough, as an ended tween's record stays until the manager's next
    // sweep or while someone else holds it.
    return tween && tween->alive();
}

bool Tween::isPlaying() const
{
    const auto tween = record();
    return tween && tween->state == State::Running;
}

double Tween::duration() const
{
    const auto tween = record();
    return tween ? tween->duration : 0.0;
}

std::uint64_t Tween::id() const
{
    const auto tween = record();
    return tween ? tween->id : 0;
}

std::uint64_t Tween::addEndListener(std::function<void()> listener) const
{
    const auto tween = record();
    // Returns 0 without storing anything, so the listener will never run.
    if (!tween || !tween->alive() || !listener) {
        return 0;
    }
    const std::uint64_t id = tween->nextListener++;
    tween->endListeners.emplace_back(id, std::move(listener));
    return id;
}

void Tween::removeEndListener(std::uint64_t listener) const
{
    if (const auto tween = record()) {
        // Matches by number and not by position, so removing one listener leaves the other numbers
        // valid. An unknown number removes nothing.
        std::erase_if(tween->endListeners, [listener](const auto& entry) { return entry.first == listener; });
    }
}

} // namespace engine

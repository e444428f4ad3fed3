#include "engine/input/InputPlayback.h"

#include <algorithm>

namespace engine {

namespace {

// Unscaled time is a sum of frame deltas such as 1/60, which are inexact in
// binary; the tolerance keeps an event at 1.0 from slipping a frame late.
constexpr double kDueTolerance = 1e-9;

} // namespace

InputPlayback::InputPlayback(std::vector<InputEvent> events) : events_(std::move(events))
{
    std::stable_sort(events_.begin(), events_.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
}

std::vector<InputEvent> InputPlayback::takeDue(double unscaledTime)
{
    std::vector<InputEvent> due;
    while (nextIsDue(unscaledTime)) {
        apply(events_[next_]);
        due.push_back(events_[next_]);
        ++next_;
    }
    return due;
}

InputState InputPlayback::advance(double unscaledTime)
{
    InputState state;
    while (nextIsDue(unscaledTime)) {
        const InputEvent& event = events_[next_];
        const bool keyChanged = apply(event);
        switch (event.kind) {
        case InputEvent::Kind::Tap:
            state.taps.push_back(event.name);
            break;
        case InputEvent::Kind::Look:
            state.look += event.value;
            break;
        case InputEvent::Kind::KeyDown:
            if (keyChanged) {
                state.keysPressed.push_back(event.name);
            }
            break;
        case InputEvent::Kind::KeyUp:
            if (keyChanged) {
                state.keysReleased.push_back(event.name);
            }
            break;
        case InputEvent::Kind::Joystick:
        case InputEvent::Kind::PointerDown:
        case InputEvent::Kind::PointerMove:
        case InputEvent::Kind::PointerUp:
        case InputEvent::Kind::Type:
        case InputEvent::Kind::Keyboard:
            break;
        }
        ++next_;
    }
    state.joystick = joystick_;
    state.keysHeld = keysHeld_;
    return state;
}

bool InputPlayback::nextIsDue(double unscaledTime) const
{
    return next_ < events_.size() && events_[next_].time <= unscaledTime + kDueTolerance;
}

double InputPlayback::endTime() const
{
    return events_.empty() ? 0.0 : events_.back().time;
}

bool InputPlayback::apply(const InputEvent& event)
{
    const auto held = std::find(keysHeld_.begin(), keysHeld_.end(), event.name);
    switch (event.kind) {
    case InputEvent::Kind::Joystick:
        joystick_ = event.value;
        return false;
    case InputEvent::Kind::KeyDown:
        if (held != keysHeld_.end()) {
            return false;
        }
        keysHeld_.push_back(event.name);
        return true;
    case InputEvent::Kind::KeyUp:
        if (held == keysHeld_.end()) {
            return false;
        }
        keysHeld_.erase(held);
        return true;
    case InputEvent::Kind::Tap:
    case InputEvent::Kind::Look:
    case InputEvent::Kind::PointerDown:
    case InputEvent::Kind::PointerMove:
    case InputEvent::Kind::PointerUp:
    case InputEvent::Kind::Type:
    case InputEvent::Kind::Keyboard:
        return false;
    }
    return false;
}

} // namespace engine

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"

namespace engine {

// Plays a parsed input script back against unscaled game time: each frame
// the loop passes the current time and gets the events that have come due,
// every event exactly once, in script order.
class InputPlayback {
public:
    // An empty playback: nothing is ever due.
    InputPlayback() = default;
    // Events in any order; they are sorted by time, ties kept in order.
    explicit InputPlayback(std::vector<InputEvent> events);

    // The events with a time up to `unscaledTime` not handed out before. A
    // time earlier than the last call's hands out nothing again.
    std::vector<InputEvent> takeDue(double unscaledTime);
    // takeDue folded into the frame's input state.
    InputState advance(double unscaledTime);

    // Held input after the events handed out so far.
    glm::vec2 joystick() const { return joystick_; }
    const std::vector<std::string>& keysHeld() const { return keysHeld_; }

    bool finished() const { return next_ == events_.size(); }
    std::size_t remaining() const { return events_.size() - next_; }
    // The time of the last event; 0 for an empty script.
    double endTime() const;

private:
    bool nextIsDue(double unscaledTime) const;
    // Updates the held joystick and keys; tells whether the event changed
    // a key's held state (a repeated key-down or a stray key-up does not).
    bool apply(const InputEvent& event);

    std::vector<InputEvent> events_;
    std::size_t next_ = 0;
    glm::vec2 joystick_{0.0f, 0.0f};
    std::vector<std::string> keysHeld_;
};

} // namespace engine

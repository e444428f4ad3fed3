#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Time.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class TweenManager;

namespace detail {

// What one kind of tween does to its property: read the start value when the
// tween starts, and set the value for an eased progress (0 start, 1 end).
class TweenBody {
public:
    virtual ~TweenBody() = default;
    virtual void capture() = 0;
    virtual void apply(float eased) = 0;
    // Back to the captured start, whatever the ease gives at 0.
    virtual void restore() { apply(0.0f); }
};

struct TweenRecord;

// A place on a sequence's time line: a tween or a callback.
struct SequenceStep {
    double at = 0.0;
    std::shared_ptr<TweenRecord> tween;
    std::function<void()> callback;
    float lastLinear = -1.0f; // the child's progress last applied
};

// The state of one tween, owned by the manager and seen through handles.
struct TweenRecord {
    enum class State {
        Idle,    // made but not playing (authored, not played on start)
        Waiting, // in its start delay
        Running,
        Finished, // completed and kept for a restart (authored)
        Ended,    // completed or killed; gone
    };

    bool alive() const { return state != State::Ended; }
    bool isSequence() const { return !body; }
    // The time a child spans in its sequence: delay and every loop.
    double span() const { return delay + duration * (loops < 0 ? 1 : loops); }

    TweenManager* manager = nullptr;
    std::uint64_t id = 0;
    std::unique_ptr<TweenBody> body; // null for a sequence
    std::vector<SequenceStep> steps; // sequences, ordered by time
    TweenRecord* parent = nullptr;   // the sequence holding it
    double lastInsertAt = 0.0;       // sequences: where join() goes

    // Options
    double duration = 0.0;
    double delay = 0.0;
    Clock clock = Clock::Scaled;
    int loops = 1; // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::optional<AnimationCurve> curve;
    TweenTarget target;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    bool keepAfterComplete = false;

    // Progress
    State state = State::Waiting;
    bool captured = false;
    bool applied = false;
    double scheduledAt = 0.0; // made or restarted, on its clock
    double startAt = 0.0;     // its delay over
    double lastElapsed = 0.0;
    int lastCycle = 0;
    double lastSequenceTime = -1.0;
    bool loopJump = false; // the next evaluation starts a loop over
    std::vector<std::pair<std::uint64_t, std::function<void()>>> endListeners;
    std::uint64_t nextListener = 1;
};

} // namespace detail
} // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/Time.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

namespace detail {
struct TweenRecord;
}

// How a tween of several loops goes round: from the start again each time,
// or back and forth.
enum class LoopType { Restart, Yoyo };
// Which pose a transform tween moves: the world one or the one relative to
// the parent.
enum class TweenSpace { World, Local };
enum class TweenAxis { X, Y, Z };

template <>
struct EnumNames<LoopType> {
    static constexpr EnumName<LoopType> names[]{{LoopType::Restart, "restart"}, {LoopType::Yoyo, "yoyo"}};
};

// A handle to one tween of the TweenManager: a value that may outlive the
// tween (an ended tween's handle does nothing and reads inactive).
//
// Options are set in the call that makes the tween, before its first
// advance: `manager.move(t, to, 1).setEase(Ease::Linear).onComplete(...)`.
// The start value is read when the tween starts, after its delay; each
// animation phase sets the value for (now - start) / duration, and the first
// advance with elapsed >= duration sets the end value, then calls
// on-complete, then on-kill. Completion never happens inside the creating
// call; a zero duration completes at the first advance.
class Tween {
public:
    Tween() = default;

    // Options
    Tween& setDelay(double seconds);
    Tween& setEase(Ease ease);
    // An authored curve: the eased progress is the curve's value at the
    // linear progress. An empty curve eases linearly.
    Tween& setEase(AnimationCurve curve);
    // Scaled (the default) stands still at time scale 0; unscaled goes on.
    Tween& setClock(Clock clock);
    Tween& setUnscaled() { return setClock(Clock::Unscaled); }
    // `loops` cycles in all (-1: for ever, 0 counts as 1).
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    Tween& setTarget(TweenTarget target);
    // Replaces the callback set before.
    Tween& onComplete(std::function<void()> callback);
    Tween& onKill(std::function<void()> callback);

    // Control
    // Stops where it is; on-kill only.
    void kill();
    // Jumps to the end (reading the start first if it had not started):
    // on-complete, then on-kill.
    void complete();
    // Back to the captured start, then its delay again.
    void restart();

    // State
    // Not yet completed or killed (an authored tween kept for restarts reads
    // active until it is killed).
    bool isActive() const;
    // Past its delay and not at its end.
    bool isPlaying() const;
    double duration() const;
    std::uint64_t id() const;

    // For the awaiters: `listener` runs once, after on-complete and on-kill,
    // when the tween next completes or is killed; never if it has ended.
    // The returned number removes it again.
    std::uint64_t addEndListener(std::function<void()> listener) const;
    void removeEndListener(std::uint64_t listener) const;

    bool operator==(const Tween& other) const { return record() == other.record(); }

protected:
    friend class TweenManager;
    explicit Tween(std::weak_ptr<detail::TweenRecord> record) : record_(std::move(record)) {}
    std::shared_ptr<detail::TweenRecord> record() const { return record_.lock(); }

private:
    std::weak_ptr<detail::TweenRecord> record_;
};

} // namespace engine

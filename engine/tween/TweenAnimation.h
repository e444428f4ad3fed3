#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

// What an authored tween moves; rotations are Euler degrees turned the
// shortest way.
enum class TweenAnimationKind { Move, LocalMove, Rotate, LocalRotate, Scale };

template <>
struct EnumNames<TweenAnimationKind> {
    static constexpr EnumName<TweenAnimationKind> names[]{
        {TweenAnimationKind::Move, "move"},     {TweenAnimationKind::LocalMove, "localMove"},
        {TweenAnimationKind::Rotate, "rotate"}, {TweenAnimationKind::LocalRotate, "localRotate"},
        {TweenAnimationKind::Scale, "scale"},
    };
};

// A tween of its own object's transform, authored in scene data. Its tween
// targets the object, so the manager's restartAll(object) plays it again
// from its first start and killAll(object) stops it for good. One not played
// on start waits for the first restart. It is kept after it completes, for
// later restarts, until it is killed or the object destroyed.
class TweenAnimation : public Component {
public:
    static void describe(TypeBuilder<TweenAnimation>& type);

    void awake() override;
    void onDestroy() override;

    const Tween& tween() const { return tween_; }

    TweenAnimationKind kind = TweenAnimationKind::Move;
    Vector3 endValue{0.0f};
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    // Eases by the curve instead of `ease` when given.
    std::optional<AnimationCurve> curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool playOnStart = true;
    bool unscaled = false;

private:
    Tween tween_;
};

} // namespace engine

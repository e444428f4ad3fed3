/*
 * Builds a transform tween from the authored fields when the component awakes and kills it when
 * the component is destroyed. awake picks the manager call by kind, sets the options and ends with
 * keepForRestarts, which may park the tween. The start value is not read here but once the tween
 * starts.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/Runtime.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/TweenManager.h"

namespace engine {

void TweenAnimation::describe(TypeBuilder<TweenAnimation>& type)
{
    type.field("kind", &TweenAnimation::kind)
        .field("endValue", &TweenAnimation::endValue)
        .field("duration", &TweenAnimation::duration)
        .field("delay", &TweenAnimation::delay)
        .field("ease", &TweenAnimation::ease)
        .field("curve", &TweenAnimation::curve)
        .field("loops", &TweenAnimation::loops)
        .field("loopType", &TweenAnimation::loopType)
        .field("playOnStart", &TweenAnimation::playOnStart)
        .field("unscaled", &TweenAnimation::unscaled);
}

void TweenAnimation::awake()
{
    TweenManager& tweens = Runtime::current()->service<TweenManager>();
    Transform& own = transform();
    switch (kind) {
    case TweenAnimationKind::Move:
        tween_ = tweens.move(own, endValue, duration);
        break;
    case TweenAnimationKind::LocalMove:
        tween_ = tweens.moveLocal(own, endValue, duration);
        break;
    case TweenAnimationKind::Rotate:
        tween_ = tweens.rotate(own, endValue, duration);
        break;
    case TweenAnimationKind::LocalRotate:
        tween_ = tweens.rotate(own, endValue, duration, TweenSpace::Local);
        break;
    case TweenAnimationKind::Scale:
        tween_ = tweens.scale(own, endValue, duration);
        break;
    }
    // A later change to the component's fields does not reach the tween, since their values are
    // handed over here.
    tween_.setDelay(delay).setLoops(loops, loopType).setClock(unscaled ? Clock::Unscaled : Clock::Scaled);
    if (curve) {
        tween_.setEase(*curve);
    } else {
        tween_.setEase(ease);
    }
    // Has to come before the first advance: with playOnStart false the tween is made idle before
    // it reads or writes the transform.
    tweens.keepForRestarts(tween_, playOnStart);
}

void TweenAnimation::onDestroy()
{
    // A kept tween stays alive after completing, so it needs this explicit end. Without an earlier
    // awake the handle is empty and nothing happens.
    tween_.kill();
}

} // namespace engine

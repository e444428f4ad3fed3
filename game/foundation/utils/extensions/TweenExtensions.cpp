/*
 * Bridges tweens to awaitable tasks and fades a canvas group through the running engine's tween
 * manager.
 */
#include "game/foundation/utils/extensions/TweenExtensions.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

engine::Task<void> DOAsync(engine::Tween tween, engine::CancellationToken cancellationToken)
{
    return engine::untilEnded(std::move(tween), std::move(cancellationToken));
}

engine::Tween DOFade(const engine::Ref<engine::CanvasGroup>& group, float to, double duration)
{
    // Needs a running engine. Both lambdas hold their own copy of the reference and test it at
    // each call: once the group is gone, reads give 0 and writes do nothing.
    return engine::Runtime::current()->service<engine::TweenManager>().floatTo(
        [group] { return group ? group->alpha() : 0.0f; },
        [group](float alpha) {
            if (group) {
                group->setAlpha(alpha);
            }
        },
        to, duration, engine::TweenTarget(group));
}

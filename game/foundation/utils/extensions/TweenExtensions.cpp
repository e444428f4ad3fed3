#include "game/foundation/utils/extensions/TweenExtensions.h"

#include "engine/tween/TweenAwait.h"

engine::Task<void> DOAsync(engine::Tween tween, engine::CancellationToken cancellationToken)
{
    return engine::untilEnded(std::move(tween), std::move(cancellationToken));
}

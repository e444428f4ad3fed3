#pragma once

#include "engine/core/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

// Awaits a running tween: ends, normally, when it completes or is killed,
// by anyone or through the token, whose cancel kills it where it stands
// (it does not jump to its end). An already cancelled token, or a tween
// already ended, ends the wait at once and leaves the tween alone. Never
// ends cancelled.
engine::Task<void> DOAsync(engine::Tween tween, engine::CancellationToken cancellationToken = {});

// Fades a canvas group's opacity to `to` over `duration` seconds of game
// time; the tween ends with the group, which it targets.
engine::Tween DOFade(const engine::Ref<engine::CanvasGroup>& group, float to, double duration);

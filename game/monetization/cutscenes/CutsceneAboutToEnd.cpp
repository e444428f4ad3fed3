/*
 * Watches the director each frame and completes the wait near the end; describe also exposes
 * IsAboutToEnd by name.
 */
#include "game/monetization/cutscenes/CutsceneAboutToEnd.h"

void CutsceneAboutToEnd::describe(engine::TypeBuilder<CutsceneAboutToEnd>& type)
{
    type.field("secondsToAboutToEnd", &CutsceneAboutToEnd::secondsToAboutToEnd)
        .method("IsAboutToEnd", &CutsceneAboutToEnd::IsAboutToEnd)
        .method("CancelListener", &CutsceneAboutToEnd::CancelListener);
}

void CutsceneAboutToEnd::awake()
{
    playableDirector = getComponent<engine::TimelineDirector>();
}

void CutsceneAboutToEnd::update()
{
    // Completing the wait makes pending() false, so later frames stop here.
    if (!wait_.pending() || !playableDirector || !playableDirector->isPlaying()) {
        return;
    }
    const double remaining = playableDirector->duration() - playableDirector->time();
    // With 1.2, a 10-second cutscene qualifies after 8.8 seconds.
    if (remaining < secondsToAboutToEnd) {
        IsAboutToEnd();
    }
}

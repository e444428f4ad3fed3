#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tasks/Task.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/monetization/cutscenes/CutsceneSignalWait.h"

// Tells that the cutscene of its object is about to end: the wait ends in
// the first frame in which the playing director has less than
// secondsToAboutToEnd left. A paused or stopped director never ends it.
class CutsceneAboutToEnd : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CutsceneAboutToEnd>& type);

    void awake() override;
    void update() override;

    // Cancelled when the component goes first.
    engine::Task<bool> WaitForCutsceneAboutToEnd() { return wait_.Wait(); }
    void IsAboutToEnd() { wait_.Complete(true); }
    void CancelListener() { wait_.CancelListener(); }

    float secondsToAboutToEnd = 1.2f;
    engine::Ref<engine::TimelineDirector> playableDirector;

private:
    CutsceneSignalWait wait_;
};

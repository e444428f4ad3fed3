#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tasks/Task.h"
#include "game/monetization/cutscenes/CutsceneSignalWait.h"

// The advert point of a ghost-mode cutscene: its timeline's signal calls
// ShowAd, which ends the wait of the advert break.
class CutsceneAdEventListener : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CutsceneAdEventListener>& type);

    // Ends when the timeline reaches its advert signal; cancelled when the
    // listener goes first.
    engine::Task<bool> WaitForAd() { return wait_.Wait(); }
    void ShowAd() { wait_.Complete(true); }
    void CancelListener() { wait_.CancelListener(); }

private:
    CutsceneSignalWait wait_;
};

/*
 * Registers ShowAd and CancelListener by name, which lets a timeline signal reach them.
 */
#include "game/monetization/cutscenes/CutsceneAdEventListener.h"

void CutsceneAdEventListener::describe(engine::TypeBuilder<CutsceneAdEventListener>& type)
{
    type.method("ShowAd", &CutsceneAdEventListener::ShowAd)
        .method("CancelListener", &CutsceneAdEventListener::CancelListener);
}

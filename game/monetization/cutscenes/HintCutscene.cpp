/*
 * Exposes the hint's two fields and its retiring method by name, and compares the active scene's
 * name with sceneToPlayHint at each call.
 */
#include "game/monetization/cutscenes/HintCutscene.h"

#include "engine/core/World.h"

void HintCutscene::describe(engine::TypeBuilder<HintCutscene>& type)
{
    type.field("available", &HintCutscene::available)
        .field("sceneToPlayHint", &HintCutscene::sceneToPlayHint)
        .method("SetNotAvailable", &HintCutscene::SetNotAvailable);
}

bool HintCutscene::CheckCanShowHint() const
{
    return world().activeScene().name == sceneToPlayHint;
}

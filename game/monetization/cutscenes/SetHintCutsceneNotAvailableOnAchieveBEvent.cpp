/*
 * Registers the B-event with its cutscene field and, when OnAchieve runs, marks that cutscene
 * unavailable; an unset cutscene makes it do nothing.
 */
#include "game/monetization/cutscenes/SetHintCutsceneNotAvailableOnAchieveBEvent.h"

void SetHintCutsceneNotAvailableOnAchieveBEvent::describe(
    engine::TypeBuilder<SetHintCutsceneNotAvailableOnAchieveBEvent>& type)
{
    type.base<OnAchieveBEvent>("OnAchieveBEvent")
        .field("cutscene", &SetHintCutsceneNotAvailableOnAchieveBEvent::cutscene);
}

void SetHintCutsceneNotAvailableOnAchieveBEvent::OnAchieve()
{
    if (cutscene) {
        cutscene->SetNotAvailable();
    }
}

#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/bevents/infrastructure/OnAchieveBEvent.h"
#include "game/monetization/cutscenes/HintCutscene.h"

// Retires its hint cutscene once its B-event is achieved: the hint it
// shows is of no more use.
class SetHintCutsceneNotAvailableOnAchieveBEvent final : public OnAchieveBEvent {
public:
    static void describe(engine::TypeBuilder<SetHintCutsceneNotAvailableOnAchieveBEvent>& type);

    void OnAchieve() override;

    engine::Ref<HintCutscene> cutscene;
};

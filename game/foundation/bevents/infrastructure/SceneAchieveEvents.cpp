/*
 * Polls the player's input at each update and hands it to OnInput, which turns key presses into
 * achieve and fail calls on events looked up by name.
 */
#include "game/foundation/bevents/infrastructure/SceneAchieveEvents.h"

#include "engine/core/Runtime.h"
#include "engine/input/PlayerInput.h"

#include <string>

#include "game/foundation/bevents/infrastructure/RequireBEventProvider.h"

void SceneAchieveEvents::describe(engine::TypeBuilder<SceneAchieveEvents>& type)
{
    type.inject(&SceneAchieveEvents::BEventsProvider);
}

void SceneAchieveEvents::update()
{
    OnInput(engine::Runtime::current()->service<engine::PlayerInput>().state());
}

void SceneAchieveEvents::OnInput(const engine::InputState& frame)
{
    // Resolved before the keys are tested, so a missing provider throws in each frame, even when
    // no key is pressed.
    IBEventProvider& provider = RequireBEventProvider(BEventsProvider, *this);
    // These are separate tests, not an else chain: with A and S pressed in one frame, the event is
    // achieved and then failed.
    if (frame.keyPressed("A")) {
        provider.GetBEvent("TestAchieveEvent")->Achieve(false);
    }
    if (frame.keyPressed("S")) {
        provider.GetBEvent("TestAchieveEvent")->Fail(false);
    }
    if (frame.keyPressed("D")) {
        provider.GetBEvent<std::string>("TestAchieveStringEvent")
            ->Achieve("Test de Achieve de BTypedEvent", false);
    }
    if (frame.keyPressed("F")) {
        provider.GetBEvent("TestAchieveEventOnce")->Achieve(true);
    }
}

/*
 * Puts the tutorial behind the game's tutorial setting; the ports are fetched again on each call,
 * so a missing game state reads as the setting being off and a missing tutorial as no step.
 */
#include "game/shared/TutorialPort.h"

#include "game/shared/GamePorts.h"

bool tutorialEnabled()
{
    const GameStatePort* game = GamePorts::current().gameState.get();
    return game && game->tutorialEnabledNow();
}

bool tutorialIsAt(TutorialStepName step)
{
    const TutorialPort* tutorial = GamePorts::current().tutorial.get();
    return tutorialEnabled() && tutorial && tutorial->currentStepNameNow() == step;
}

void endTutorialStep(TutorialStepName step)
{
    TutorialPort* tutorial = GamePorts::current().tutorial.get();
    if (tutorialEnabled() && tutorial) {
        tutorial->OnEndStep(step);
    }
}

void endTutorialStepIfCurrent(TutorialStepName step)
{
    if (tutorialIsAt(step)) {
        // No null test is needed: tutorialIsAt is true only with a tutorial present.
        GamePorts::current().tutorial.get()->OnEndStep(step);
    }
}

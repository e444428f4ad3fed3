/*
 * After a delay the routine selects the game mode and then fades out to the configured scene. A
 * missing game manager costs just the mode selection, while a missing transition manager ends the
 * routine with no scene change.
 */
#include "game/flow/SceneEntry.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "game/flow/GameManager.h"
#include "game/flow/TransitionManager.h"

void SceneEntry::describe(engine::TypeBuilder<SceneEntry>& type)
{
    type.field("sceneIndex", &SceneEntry::sceneIndex)
        .field("gameMode", &SceneEntry::gameMode)
        .field("fadeTime", &SceneEntry::fadeTime)
        .field("delay", &SceneEntry::delay)
        .routine("EnterScene", &SceneEntry::EnterScene);
}

void SceneEntry::start()
{
    startRoutine(EnterScene());
}

engine::Routine SceneEntry::EnterScene()
{
    co_await engine::wait::seconds(delay);
    if (GameManager::instance) {
        // Done before FadeOut, so the mode is already chosen when the change of scene begins.
        GameManager::instance->OnChangeSelectedGameMode(gameMode);
    } else {
        engine::Log::warning("no game manager to select the game mode", object().path());
    }
    if (!TransitionManager::instance) {
        engine::Log::warning("no transition manager to enter scene " + std::to_string(sceneIndex),
                             object().path());
        co_return;
    }
    TransitionManager::instance->FadeOut(sceneIndex, fadeTime);
}

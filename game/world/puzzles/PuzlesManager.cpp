/*
 * Keeps the run's list of puzzles, which of them are solved and which one the player stands near.
 * Hint zones report through OnEnterPuzleTrigger and OnLeavePuzleTrigger, and OnCompletePule marks
 * a puzzle solved; all three pass the news on to the hints window when there is one. Other modules
 * read the records through the puleRecords port, attached from awake until onDestroy.
 */
#include "game/world/puzzles/PuzlesManager.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/interface/HintsWindowController.h"
#include "game/shared/GamePorts.h"
#include "game/shared/LevelScenes.h"

engine::StaticInstance<PuzlesManager> PuzlesManager::instance;

void PuzlesManager::describe(engine::TypeBuilder<PuzlesManager>& type)
{
    type.field("puzles", &PuzlesManager::puzles)
        .field("playerNearPuzle", &PuzlesManager::playerNearPuzle)
        .method("OnStartGame", &PuzlesManager::OnStartGame)
        .method("ResetData", &PuzlesManager::ResetData);
}

void PuzlesManager::awake()
{
    instance.claim(*this);
    if (!object().transform().parent()) {
        world().keepAcrossLoads(object());
    }
    GamePorts::current().puzleRecords.attach(*this, *this);
}

void PuzlesManager::onDestroy()
{
    GamePorts::current().puzleRecords.detach(*this);
    instance.release(*this);
}

// Starts a run with every puzzle unsolved and none nearby. ResetData clears only the solved marks
// and leaves playerNearPuzle alone.
void PuzlesManager::OnStartGame()
{
    for (GamePuzle& puzle : puzles) {
        puzle.Initialize();
    }
    playerNearPuzle = PuzleName::NONE;
}

void PuzlesManager::ResetData()
{
    for (GamePuzle& puzle : puzles) {
        puzle.Initialize();
    }
}

// The first entry of that name wins, whatever its scene. The pointer leads into the list itself,
// so it must not be held while the list may grow or be replaced.
GamePuzle* PuzlesManager::GetPuzleData(PuzleName name)
{
    for (GamePuzle& puzle : puzles) {
        if (puzle.puzleName == name) {
            return &puzle;
        }
    }
    return nullptr;
}

// Hands out a snapshot built at the call: a puzzle solved later does not show in it.
std::optional<PuzleRecordFacts> PuzlesManager::puzleRecordNow(PuzleName name) const
{
    for (const GamePuzle& puzle : puzles) {
        if (puzle.puzleName == name) {
            return PuzleRecordFacts{puzle.scene, puzle.nameKey, puzle.descriptionKey, puzle.icon,
                                    puzle.completed};
        }
    }
    return std::nullopt;
}

bool PuzlesManager::IsCompleted(PuzleName name) const
{
    for (const GamePuzle& puzle : puzles) {
        if (puzle.puzleName == name) {
            return puzle.completed;
        }
    }
    // An unlisted puzzle counts as not completed.
    return false;
}

void PuzlesManager::OnCompletePuzle(PuzleName pName)
{
    const GameScene scene = currentScene();
    for (GamePuzle& puzle : puzles) {
        // The scene must match as well as the name, so a puzzle listed for another level is not
        // marked and the call ends in the warning below.
        if (puzle.scene == scene && puzle.puzleName == pName) {
            puzle.OnComplete();
            // The hints window hears of it only when the solved puzzle is the one the player is
            // near.
            if (playerNearPuzle == pName && HintsWindowController::instance) {
                HintsWindowController::instance->OnCompletePuzle(pName);
            }
            return;
        }
    }
    engine::Log::warning("No se ha encontrado el puzle " + engine::enumName(pName) + " en la lista",
                         object().name());
}

void PuzlesManager::OnEnterPuzleTrigger(PuzleName pName)
{
    const GamePuzle* puzle = GetPuzleData(pName);
    // Solved or unlisted puzzles offer no hints, so their zones leave the nearby puzzle unchanged.
    if (!puzle || puzle->completed) {
        return;
    }
    playerNearPuzle = pName;
    if (HintsWindowController::instance) {
        HintsWindowController::instance->OnEnterPuzleZone(pName);
    }
}

void PuzlesManager::OnLeavePuzleTrigger(PuzleName pName)
{
    const GamePuzle* puzle = GetPuzleData(pName);
    if (!puzle || puzle->completed) {
        return;
    }
    playerNearPuzle = PuzleName::NONE;
    if (HintsWindowController::instance) {
        // The window is given NONE, the new nearby puzzle, and not the one just left.
        HintsWindowController::instance->OnLeavePuzleZone(PuzleName::NONE);
    }
}

GameScene PuzlesManager::currentScene() const
{
    // Derived from the active scene's index at each call, so it follows level changes without
    // being stored.
    return LevelScenes::current().sceneAt(world().activeScene().index);
}

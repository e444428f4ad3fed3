/*
 * Passes the player's steps into and out of the zone to PuzlesManager, along with the puzzle name
 * set in the scene. Other colliders are ignored, and without a manager the event is simply
 * dropped.
 */
#include "game/world/puzzles/HintPuzleTrigger.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/world/puzzles/PuzlesManager.h"

void HintPuzleTrigger::describe(engine::TypeBuilder<HintPuzleTrigger>& type)
{
    type.field("puzleName", &HintPuzleTrigger::puzleName);
}

void HintPuzleTrigger::onTriggerEnter(engine::Collider& other)
{
    if (other.object().tag() == kPlayerTag && PuzlesManager::instance) {
        PuzlesManager::instance->OnEnterPuzleTrigger(puzleName);
    }
}

void HintPuzleTrigger::onTriggerExit(engine::Collider& other)
{
    if (other.object().tag() == kPlayerTag && PuzlesManager::instance) {
        PuzlesManager::instance->OnLeavePuzleTrigger(puzleName);
    }
}

/*
 * Moves the referenced object to this trigger's position when a collider tagged as the player
 * enters; nothing moves it back on exit.
 */
#include "game/flow/CopyAudioSource.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

void CopyAudioSource::describe(engine::TypeBuilder<CopyAudioSource>& type)
{
    type.field("original", &CopyAudioSource::original);
}

void CopyAudioSource::onTriggerEnter(engine::Collider& other)
{
    if (!other.object().compareTag(playerTag)) {
        return;
    }
    if (!original) {
        engine::Log::warning("no sound to move here", object().path());
        return;
    }
    // Only the position is written, so the object keeps its own rotation.
    original->transform().setPosition(object().transform().position());
}

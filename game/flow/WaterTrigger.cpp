/*
 * Plays a splash at the position of an entering object that carries the item tag. Other colliders
 * are ignored, and no entry is remembered, so an item that comes back splashes again.
 */
#include "game/flow/WaterTrigger.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

void WaterTrigger::describe(engine::TypeBuilder<WaterTrigger>& /*type*/) {}

void WaterTrigger::onTriggerEnter(engine::Collider& other)
{
    if (!other.object().compareTag(itemTag)) {
        return;
    }
    engine::Runtime::current()->service<engine::AudioManager>().play3D(splashSound,
                                                                       other.object().transform().position());
}

/*
 * Sets up only the components on the object itself, so each child zone has to make its own call.
 */
#include "game/flow/CustomAmbientAudioVolume.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

void makeAmbientTriggerVolume(engine::Object& object)
{
    if (engine::Ref<engine::Rigidbody> body = object.getComponent<engine::Rigidbody>()) {
        // A kinematic body is not moved by gravity or contacts, so the volume stays where it was
        // placed.
        body->setKinematic(true);
    } else {
        engine::Log::warning("no rigid body on the ambient sound volume", object.path());
    }
    const auto boxes = object.getComponents<engine::BoxCollider>();
    if (boxes.empty()) {
        engine::Log::warning("no box collider on the ambient sound volume", object.path());
    }
    for (const engine::Ref<engine::BoxCollider>& box : boxes) {
        box->setTrigger(true);
    }
}

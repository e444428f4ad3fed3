#pragma once

namespace engine {
class Object;
} // namespace engine

// Readies an ambient sound's volume on `object`: its rigid body kinematic
// and its box colliders triggers, so the volume only reports who enters and
// leaves. A missing body or box is logged with the object's path.
void makeAmbientTriggerVolume(engine::Object& object);

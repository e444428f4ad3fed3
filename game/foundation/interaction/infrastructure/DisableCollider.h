#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game/foundation/interaction/application/IBInteractionEffect.h"

// Switches a collider off (out of the physics world), at once.
class DisableCollider final : public engine::Component, public IBInteractionEffect {
public:
    static void describe(engine::TypeBuilder<DisableCollider>& type);

    engine::Task<void> Run(engine::CancellationToken token) override;

    engine::Ref<engine::Collider> colliderToDisable;
};

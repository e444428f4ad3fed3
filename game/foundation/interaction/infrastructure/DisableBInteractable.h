#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/interaction/application/IBInteractionEffect.h"

class BInteractable;

// Stops an interactable from interacting (a run in progress goes on), at once.
class DisableBInteractable final : public engine::Component, public IBInteractionEffect {
public:
    static void describe(engine::TypeBuilder<DisableBInteractable>& type);

    engine::Task<void> Run(engine::CancellationToken token) override;

    engine::Ref<BInteractable> bInteractable;
};

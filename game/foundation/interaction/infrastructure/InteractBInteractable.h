#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/interaction/application/IBInteractionEffect.h"

class BInteractable;

// Chains to another interactable with the same token and ends when that
// interaction ends. Aimed at its own object, it finds its run in progress
// and ends at once.
class InteractBInteractable final : public engine::Component, public IBInteractionEffect {
public:
    static void describe(engine::TypeBuilder<InteractBInteractable>& type);

    engine::Task<void> Run(engine::CancellationToken token) override;

    engine::Ref<BInteractable> bInteractable;
};

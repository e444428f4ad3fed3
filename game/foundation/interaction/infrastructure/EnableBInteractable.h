#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/interaction/application/IBInteractionEffect.h"

class BInteractable;

// Lets an interactable interact again, at once.
class EnableBInteractable final : public engine::Component, public IBInteractionEffect {
public:
    static void describe(engine::TypeBuilder<EnableBInteractable>& type);

    engine::Task<void> Run(engine::CancellationToken token) override;

    engine::Ref<BInteractable> bInteractable;
};

#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/bevents/application/IBEventProvider.h"
#include "game/foundation/interaction/application/IBInteractionEffect.h"

// Fails the simple B-event `eventID` (notifying every time), at once.
class FailEvent final : public engine::Component, public IBInteractionEffect {
public:
    static void describe(engine::TypeBuilder<FailEvent>& type);

    engine::Task<void> Run(engine::CancellationToken token) override;

    std::string eventID;
    std::shared_ptr<IBEventProvider> provider;
};

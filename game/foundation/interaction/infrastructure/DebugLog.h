#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/interaction/application/IBInteractionEffect.h"

// Writes its authored line to the log, at once.
class DebugLog final : public engine::Component, public IBInteractionEffect {
public:
    static void describe(engine::TypeBuilder<DebugLog>& type);

    engine::Task<void> Run(engine::CancellationToken token) override;

    std::string log;
};

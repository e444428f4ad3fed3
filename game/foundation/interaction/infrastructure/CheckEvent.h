#pragma once

#include <memory>
#include <string>

#include "engine/core/TypeBuilder.h"
#include "game/foundation/bevents/application/IBEventProvider.h"
#include "game/foundation/interaction/infrastructure/BCheckCondition.h"

// Passes while the simple B-event `eventID` is achieved; a name nobody has
// used yet reads as not achieved.
class CheckEvent final : public BCheckCondition {
public:
    static void describe(engine::TypeBuilder<CheckEvent>& type);

    bool Check() override;

    std::string eventID;
    std::shared_ptr<IBEventProvider> provider;
};

#pragma once

#include <string>

#include "engine/core/TypeBuilder.h"
#include "game/foundation/bevents/infrastructure/OnFailBEvent.h"

// Writes its authored message to the log when its event is failed.
class LogMessageOnFailBEvent final : public OnFailBEvent {
public:
    static void describe(engine::TypeBuilder<LogMessageOnFailBEvent>& type);

    void OnFail() override;

    std::string message;
};

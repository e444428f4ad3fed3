#pragma once

#include <string>

#include "engine/core/TypeBuilder.h"
#include "game/foundation/bevents/infrastructure/OnAchieveBTypedEvent.h"

// Writes the text its event carries to the log when the event is achieved.
class LogMessageOnAchieveBTypedEvent final : public OnAchieveBTypedEvent<std::string> {
public:
    static void describe(engine::TypeBuilder<LogMessageOnAchieveBTypedEvent>& type);

    void OnAchieve(const std::string& value) override;
};

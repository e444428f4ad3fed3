#pragma once

#include <string>

#include "game/foundation/utils/logger/LoggerColor.h"

namespace engine {
class Object;
}

// The one logger of the live-ops services: a single switch silences all of
// them, and each may colour its lines for the rich-text console. `context`
// is the scene object a line is about, or none.
class IBLogger {
public:
    virtual ~IBLogger() = default;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;

    virtual void Log(const std::string& _output, LoggerColor color,
                     const engine::Object* context = nullptr) = 0;
    virtual void LogWithTitle(const std::string& title, const std::string& _output, LoggerColor color,
                              const engine::Object* context = nullptr) = 0;
    virtual void LogWarning(const std::string& _output) = 0;
    virtual void LogError(const std::string& _output) = 0;
};

#pragma once

#include <memory>
#include <string>

#include "game/foundation/utils/logger/LoggerColor.h"

class IBLogger;

namespace engine {
class Object;
}

// The log lines of the cloud services: through the live-ops logger when one
// is bound, else straight to the engine log, so no line is lost.
class CloudLogLines {
public:
    static constexpr const char* kTitle = "CLOUD";

    static void titled(const std::shared_ptr<IBLogger>& logger, LoggerColor color, const std::string& text,
                       const engine::Object* context);
    static void info(const std::shared_ptr<IBLogger>& logger, const std::string& text);
    static void error(const std::shared_ptr<IBLogger>& logger, const std::string& text);
};

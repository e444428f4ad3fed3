#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/utils/logger/IBLogger.h"

// The live-ops logger, made from an authored template: its colours and its
// on/off switch are authored.
class BLogger : public engine::Component, public IBLogger {
public:
    static void describe(engine::TypeBuilder<BLogger>& type);

    bool Enabled() const override { return logEnabled; }
    void SetEnabled(bool enabled) override { logEnabled = enabled; }

    void Log(const std::string& _output, LoggerColor color, const engine::Object* context = nullptr) override;
    void LogWithTitle(const std::string& title, const std::string& _output, LoggerColor color,
                      const engine::Object* context = nullptr) override;
    void LogWarning(const std::string& _output) override;
    void LogError(const std::string& _output) override;

    // "#RRGGBB" of the first authored entry for `_color`, else `defaultColor`.
    std::string GetColor(LoggerColor _color) const;

    std::vector<LoggerColorData> colors;
    bool logEnabled = true;
    std::string defaultColor = "white";
};

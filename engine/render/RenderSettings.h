#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/FieldReader.h"
#include "engine/core/Math.h"

namespace engine {

// A scene's look, from its "renderSettings": linear fog (on or off, start
// and end distances from the eye, colour), the flat ambient colour, and a
// sky box by content name or none (cameras then clear to their colour).
struct RenderSettings {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    Color ambientColor{0.2f, 0.2f, 0.2f, 1.0f};
    std::optional<std::string> skybox;

    // Keys: "fog", "fogColor", "fogStart", "fogEnd", "ambientColor" (colours
    // as [r, g, b] or [r, g, b, a]), "skybox" (a name or null). Missing keys
    // keep their defaults; an unknown key or a value of the wrong kind is a
    // warning naming `source` and the key, and the default stays.
    static RenderSettings read(const Json& settings, std::string_view source);
};

} // namespace engine

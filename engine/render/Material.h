#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// How something is drawn beyond its picture and tint: a shader by name and
// its named properties, floats and colours. The game sets properties at run
// time ("_Outline" = 3); the values are kept, so a run without a window
// holds them as the window would draw them. A value type: a copy is a
// material of its own.
class Material {
public:
    Material() = default;
    explicit Material(std::string shader) : shader_(std::move(shader)) {}

    const std::string& shader() const { return shader_; }

    // Setting a name gives it that kind (a float set over a colour replaces it).
    void setFloat(const std::string& name, float value);
    void setColor(const std::string& name, const Color& value);
    // Nothing when the material has no property of that name and kind.
    std::optional<float> getFloat(std::string_view name) const;
    std::optional<Color> getColor(std::string_view name) const;

private:
    std::string shader_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
};

} // namespace engine

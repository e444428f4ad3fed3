/*
 * Stores shader properties in one map per kind, where the setters keep a name in at most one of
 * them.
 */
#include "engine/render/Material.h"

namespace engine {

void Material::setFloat(const std::string& name, float value)
{
    // Without this a name that changed kind would answer both getters: after setColor("_A", ...)
    // and setFloat("_A", 1), getColor("_A") gives nothing.
    colors_.erase(name);
    floats_[name] = value;
}

void Material::setColor(const std::string& name, const Color& value)
{
    floats_.erase(name);
    colors_[name] = value;
}

std::optional<float> Material::getFloat(std::string_view name) const
{
    const auto found = floats_.find(name);
    return found == floats_.end() ? std::nullopt : std::optional<float>(found->second);
}

std::optional<Color> Material::getColor(std::string_view name) const
{
    const auto found = colors_.find(name);
    return found == colors_.end() ? std::nullopt : std::optional<Color>(found->second);
}

} // namespace engine

#include "engine/render/RenderSettings.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

void warn(std::string_view source, const std::string& key, std::string_view problem)
{
    Log::warning("render setting \"" + key + "\" " + std::string(problem) + "; the default is kept", source);
}

bool readColor(const Json& value, Color& out)
{
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) {
        return false;
    }
    for (const Json& channel : value) {
        if (!channel.is_number()) {
            return false;
        }
    }
    out.r = value[0].get<float>();
    out.g = value[1].get<float>();
    out.b = value[2].get<float>();
    out.a = value.size() == 4 ? value[3].get<float>() : 1.0f;
    return true;
}

} // namespace

RenderSettings RenderSettings::read(const Json& settings, std::string_view source)
{
    RenderSettings read;
    if (!settings.is_object()) {
        Log::warning("render settings are not an object; the defaults are used", source);
        return read;
    }
    for (const auto& [key, value] : settings.items()) {
        if (key == "fog") {
            if (value.is_boolean()) {
                read.fog = value.get<bool>();
            } else {
                warn(source, key, "is not true or false");
            }
        } else if (key == "fogColor" || key == "ambientColor") {
            Color& target = key == "fogColor" ? read.fogColor : read.ambientColor;
            if (!readColor(value, target)) {
                warn(source, key, "is not a colour ([r, g, b] or [r, g, b, a])");
            }
        } else if (key == "fogStart" || key == "fogEnd") {
            if (value.is_number()) {
                (key == "fogStart" ? read.fogStart : read.fogEnd) = value.get<float>();
            } else {
                warn(source, key, "is not a number");
            }
        } else if (key == "skybox") {
            if (value.is_null()) {
                read.skybox.reset();
            } else if (value.is_string()) {
                read.skybox = value.get<std::string>();
            } else {
                warn(source, key, "is not a name or null");
            }
        } else {
            warn(source, key, "is unknown");
        }
    }
    return read;
}

} // namespace engine

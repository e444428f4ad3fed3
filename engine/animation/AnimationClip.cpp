/*
 * Builds a read-only clip from a JSON file, taking its name from the file's stem, and puts the
 * file's path in front of any error found in the document's contents.
 */
#include "engine/animation/AnimationClip.h"

#include <stdexcept>

#include "engine/core/MethodArgumentJson.h"
#include "engine/data/Json.h"

namespace engine {

std::shared_ptr<const AnimationClip> AnimationClip::load(const std::filesystem::path& file)
{
    const Json document = readJsonFile(file);
    auto clip = std::make_shared<AnimationClip>();
    clip->name_ = file.stem().string();
    try {
        clip->length_ = document.at("length").get<double>();
        // Written as a negation so that a NaN would be refused along with zero and negative
        // lengths.
        if (!(clip->length_ > 0.0)) {
            throw std::runtime_error("a clip needs a length above 0");
        }
        clip->curve_ = TransformCurve::fromJson(document.value("curves", Json::object()));
        // A key exactly at the end is allowed: with a length of 2.0, a key at 2.0 passes and one
        // at 2.5 throws.
        if (clip->curve_.lastKeyTime() > clip->length_) {
            throw std::runtime_error("a curve key lies past the clip's length");
        }
        for (const Json& event : document.value("events", Json::array())) {
            clip->events_.push_back({event.at("time").get<double>(), event.at("method").get<std::string>(),
                                     methodArgumentFromJson(event.value("argument", Json()))});
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
    return clip;
}

} // namespace engine

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/TransformCurve.h"

namespace engine {

// One clip of a clip player: a length, the transform curves it moves its
// object along (local to the object's parent) and its events. Authored as
// JSON ({"length", "curves": {"position", "rotation"}, "events"}); the
// clip's name is its file's stem.
class AnimationClip {
public:
    // Errors name the file and what is wrong in it.
    static std::shared_ptr<const AnimationClip> load(const std::filesystem::path& file);

    const std::string& name() const { return name_; }
    double length() const { return length_; }
    const TransformCurve& curve() const { return curve_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

private:
    std::string name_;
    double length_ = 0.0;
    TransformCurve curve_;
    std::vector<AnimationEvent> events_;
};

} // namespace engine

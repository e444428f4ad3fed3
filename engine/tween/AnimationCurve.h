#pragma once

#include <vector>

#include "engine/core/FieldReader.h"

namespace engine {

// One key of a curve: the value at a time and the slopes on either side.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

// A keyframed curve with cubic Hermite segments between its keys, as
// designers author ease curves. Before the first key it holds the first
// value, after the last the last one. An infinite tangent makes a step: the
// segment keeps its left value until the next key.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // From (0, 0) to (1, 1) with zero tangents at both ends.
    static AnimationCurve easeInOut();
    // From (0, 0) to (1, 1) along a straight line.
    static AnimationCurve linear();

    float evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    void addKey(const Keyframe& key);

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> keys_;
};

// Authored as a list of keys: [{"time": 0, "value": 0, "inTangent": 0,
// "outTangent": 0}, ...]; the tangents may be left out (0).
template <>
struct FieldCodec<AnimationCurve> {
    static void assign(AnimationCurve& target, const Json& value, FieldReader& reader);
};

} // namespace engine

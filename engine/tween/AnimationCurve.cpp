/*
 * Evaluates a keyframed curve by cubic Hermite interpolation between the keys on either side of a
 * time, and reads such curves from JSON. The constructor and addKey sort the keys by time, and
 * evaluate needs that order for its binary search.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

void sortKeys(std::vector<Keyframe>& keys)
{
    // Stable, so keys at the same time keep their given order: with keys at 0, 1, 1 and 2 the
    // curve jumps at 1 to the second of the pair.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys))
{
    sortKeys(keys_);
}

AnimationCurve AnimationCurve::easeInOut()
{
    // Flat tangents reduce evaluate to 3*s*s - 2*s*s*s, which gives about 0.156 at 0.25 and 0.5 at
    // 0.5.
    return AnimationCurve{{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}};
}

AnimationCurve AnimationCurve::linear()
{
    // Slope 1 at both ends makes the square and cubic terms cancel, leaving value = time.
    return AnimationCurve{{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}};
}

void AnimationCurve::addKey(const Keyframe& key)
{
    keys_.push_back(key);
    sortKeys(keys_);
}

float AnimationCurve::evaluate(float time) const
{
    if (keys_.empty()) {
        return 0.0f;
    }
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The segment whose right key is the first one later than `time`.
    const auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& k0 = *(right - 1);
    const Keyframe& k1 = *right;
    const float span = k1.time - k0.time;
    if (!(span > 0.0f)) {
        return k1.value;
    }
    // A non-finite tangent on either side makes the segment a step: the left value holds until the
    // right key's time.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) {
        return k0.value;
    }
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so span scales them to the 0 to 1 range of s. With
    // span 2, values 0 and 4, outTangent 2 and inTangent 0, s = 0.5 gives 0.125*2*2 + 0.5*4 = 2.5.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

void FieldCodec<AnimationCurve>::assign(AnimationCurve& target, const Json& value, FieldReader& reader)
{
    if (!value.is_array()) {
        reader.fail("expected a list of curve keys");
    }
    // Keys are collected aside and target is replaced only at the end, so an exception on the way
    // leaves it unchanged.
    std::vector<Keyframe> keys;
    keys.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const Json& entry = value[i];
        const std::string where = "curve key " + std::to_string(i);
        if (!entry.is_object()) {
            reader.fail(where + ": expected an object");
        }
        Keyframe key;
        bool hasTime = false;
        bool hasValue = false;
        for (const auto& [name, field] : entry.items()) {
            float* slot = name == "time"         ? &key.time
                          : name == "value"      ? &key.value
                          : name == "inTangent"  ? &key.inTangent
                          : name == "outTangent" ? &key.outTangent
                                                 : nullptr;
            if (!slot) {
                reader.fail(where + ": unknown key \"" + name + "\"");
            }
            if (!field.is_number()) {
                reader.fail(where + ": \"" + name + "\" expected a number");
            }
            *slot = field.get<float>();
            hasTime = hasTime || name == "time";
            hasValue = hasValue || name == "value";
        }
        // Tangents may be left out and then keep the Keyframe defaults.
        if (!hasTime || !hasValue) {
            reader.fail(where + ": needs \"time\" and \"value\"");
        }
        keys.push_back(key);
    }
    // The constructor sorts, so the keys may be listed in any order; an empty list gives a curve
    // that evaluates to 0.
    target = AnimationCurve{std::move(keys)};
}

} // namespace engine

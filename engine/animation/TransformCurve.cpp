/*
 * Reads position and rotation keys from JSON and samples them at a time to pose a transform.
 * readKeys() guarantees the time order that the binary search in segmentAt() needs, and both
 * samplers return early on an empty list, which segmentAt() could not handle.
 */
#include "engine/animation/TransformCurve.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Transform.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

std::vector<TransformCurve::Key> readKeys(const Json& curves, const char* part)
{
    std::vector<TransformCurve::Key> keys;
    if (!curves.contains(part)) {
        return keys;
    }
    for (const Json& entry : curves.at(part)) {
        if (!entry.is_array() || entry.size() != 4) {
            throw std::runtime_error(std::string("a ") + part + " key is [time, x, y, z]");
        }
        TransformCurve::Key key{
            entry.at(0).get<double>(),
            Vector3{entry.at(1).get<float>(), entry.at(2).get<float>(), entry.at(3).get<float>()}};
        // Equal times are allowed and make a jump: at that very time the later key applies.
        if (!keys.empty() && key.time < keys.back().time) {
            throw std::runtime_error(std::string(part) + " keys out of time order at " +
                                     std::to_string(key.time));
        }
        keys.push_back(key);
    }
    return keys;
}

// The two keys around that time and how far between them it lies.
struct Segment {
    const TransformCurve::Key* from;
    const TransformCurve::Key* to;
    float t;
};

// Finds the first key later than the time and pairs it with the one before. Keys at 1 and 3
// sampled at 1.5 give t = 0.25. Outside the keys both ends are the same key, so its value holds.
// The pointers lead into the given list.
Segment segmentAt(const std::vector<TransformCurve::Key>& keys, double time)
{
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time,
                         [](double at, const TransformCurve::Key& key) { return at < key.time; });
    if (after == keys.begin()) {
        return {&keys.front(), &keys.front(), 0.0f};
    }
    if (after == keys.end()) {
        return {&keys.back(), &keys.back(), 0.0f};
    }
    const TransformCurve::Key& from = *(after - 1);
    const double span = after->time - from.time;
    return {&from, &*after, span > 0.0 ? static_cast<float>((time - from.time) / span) : 1.0f};
}

} // namespace

TransformCurve TransformCurve::fromJson(const Json& curves)
{
    TransformCurve curve;
    curve.positions_ = readKeys(curves, "position");
    curve.rotations_ = readKeys(curves, "rotation");
    return curve;
}

double TransformCurve::lastKeyTime() const
{
    const double position = positions_.empty() ? 0.0 : positions_.back().time;
    const double rotation = rotations_.empty() ? 0.0 : rotations_.back().time;
    // An empty list counts as 0; in the others the last key is the latest, as they are sorted.
    return std::max(position, rotation);
}

std::optional<Vector3> TransformCurve::positionAt(double time) const
{
    if (positions_.empty()) {
        return std::nullopt;
    }
    const Segment segment = segmentAt(positions_, time);
    return segment.from->value + (segment.to->value - segment.from->value) * segment.t;
}

std::optional<Quaternion> TransformCurve::rotationAt(double time) const
{
    if (rotations_.empty()) {
        return std::nullopt;
    }
    const Segment segment = segmentAt(rotations_, time);
    // Blended as quaternions, not as angles: from 350 to 10 degrees about one axis it turns 20
    // degrees through 0, not 340 back.
    return glm::slerp(math::fromEuler(segment.from->value), math::fromEuler(segment.to->value), segment.t);
}

void TransformCurve::apply(Transform& transform, double time) const
{
    // A part without keys gives no value, and the transform keeps its own.
    if (const std::optional<Vector3> position = positionAt(time)) {
        transform.setLocalPosition(*position);
    }
    if (const std::optional<Quaternion> rotation = rotationAt(time)) {
        transform.setLocalRotation(*rotation);
    }
}

} // namespace engine

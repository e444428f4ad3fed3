#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

class Transform;

// A local pose over time: position keys and rotation keys (Euler degrees),
// each list sorted by time. Between two keys the position is interpolated
// linearly and the rotation the shortest way; before the first key and
// after the last the end key holds. An empty list leaves that part of the
// pose alone.
class TransformCurve {
public:
    struct Key {
        double time = 0.0;
        Vector3 value{0.0f};
    };

    // {"position": [[t, x, y, z], ...], "rotation": [[t, x, y, z], ...]};
    // keys out of time order are an error.
    static TransformCurve fromJson(const nlohmann::ordered_json& curves);

    bool empty() const { return positions_.empty() && rotations_.empty(); }
    double lastKeyTime() const;
    std::optional<Vector3> positionAt(double time) const;
    std::optional<Quaternion> rotationAt(double time) const;
    // Sets the local position and rotation of the transform at that time.
    void apply(Transform& transform, double time) const;

private:
    std::vector<Key> positions_;
    std::vector<Key> rotations_;
};

} // namespace engine

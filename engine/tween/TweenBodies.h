#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenRecord.h"

namespace engine::detail {

float lerpValue(float from, float to, float t);
Vector2 lerpValue(const Vector2& from, const Vector2& to, float t);
Vector3 lerpValue(const Vector3& from, const Vector3& to, float t);
Color lerpValue(const Color& from, const Color& to, float t);

// A property read through a getter and written through a setter, eased from
// its start to an end value. Without a getter the start is fixed; `relative`
// makes the end the start plus `to`.
template <class T>
class PropertyBody final : public TweenBody {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PropertyBody(Getter get, Setter set, T to, bool relative = false)
        : get_(std::move(get)), set_(std::move(set)), from_(to), to_(to), offset_(to), relative_(relative)
    {
    }
    PropertyBody(T from, T to, Setter set) : set_(std::move(set)), from_(from), to_(to), offset_(to) {}

    void capture() override
    {
        if (get_) {
            from_ = get_();
        }
        if constexpr (requires(T a) { a + a; }) {
            if (relative_) {
                to_ = from_ + offset_;
            }
        }
    }
    void apply(float eased) override { set_(lerpValue(from_, to_, eased)); }

private:
    Getter get_;
    Setter set_;
    T from_;
    T to_;
    T offset_;
    bool relative_ = false;
};

// A rotation turned the shortest way from its start to an end rotation.
class RotationBody final : public TweenBody {
public:
    RotationBody(std::function<Quaternion()> get, std::function<void(const Quaternion&)> set, Quaternion to);

    void capture() override;
    void apply(float eased) override;

private:
    std::function<Quaternion()> get_;
    std::function<void(const Quaternion&)> set_;
    Quaternion from_;
    Quaternion to_;
};

// A move to an end position along `jumps` arcs of height `power` above the
// straight line.
class JumpBody final : public TweenBody {
public:
    JumpBody(std::function<Vector3()> get, std::function<void(const Vector3&)> set, Vector3 to, float power,
             int jumps);

    void capture() override;
    void apply(float eased) override;

private:
    std::function<Vector3()> get_;
    std::function<void(const Vector3&)> set_;
    Vector3 from_{0.0f};
    Vector3 to_;
    float power_;
    int jumps_;
};

// A position shaken through offsets drawn beforehand, back to its start at
// the end.
class ShakeBody final : public TweenBody {
public:
    ShakeBody(std::function<Vector3()> get, std::function<void(const Vector3&)> set,
              std::vector<Vector3> offsets, bool snapping);

    void capture() override;
    void apply(float eased) override;

private:
    std::function<Vector3()> get_;
    std::function<void(const Vector3&)> set_;
    std::vector<Vector3> offsets_;
    bool snapping_;
    Vector3 from_{0.0f};
};

} // namespace engine::detail

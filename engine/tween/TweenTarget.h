#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class Transform;

// What a tween works on, for killing, completing or restarting every tween of
// one thing at once, and for ending them when it is destroyed: a scene object
// or a component (a transform stands for its object). Identity, not type:
// a tween of an object is not one of its components.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(const Handled& target);
    TweenTarget(const Transform& transform);
    template <class T>
    TweenTarget(const Ref<T>& target) : TweenTarget(target.get())
    {
    }

    // Targets nothing: such a tween ends only by itself or by its handle.
    bool bound() const { return life_ != nullptr; }
    // Its destroy was asked for (or carried out): its tweens end as killed.
    bool ended() const { return life_ && life_->destroyRequested(); }
    // What a log line about it names.
    std::string logName() const;

    bool operator==(const TweenTarget& other) const { return life_ == other.life_; }

private:
    explicit TweenTarget(const Handled* target);

    std::shared_ptr<const LifeState> life_;
    const Handled* handled_ = nullptr;
};

} // namespace engine

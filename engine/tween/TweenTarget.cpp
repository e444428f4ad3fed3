/*
 * Pairs a shared life state with a raw pointer, which is followed only once that state rules out
 * destruction.
 */
#include "engine/tween/TweenTarget.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

TweenTarget::TweenTarget(const Handled& target) : life_(target.lifeState()), handled_(&target) {}

TweenTarget::TweenTarget(const Transform& transform)
    : TweenTarget(static_cast<const Handled&>(transform.object()))
{
}

// Null, as from an empty Ref, gives an unbound target.
TweenTarget::TweenTarget(const Handled* target)
    : life_(target ? target->lifeState() : nullptr), handled_(target)
{
}

std::string TweenTarget::logName() const
{
    if (!life_) {
        return {};
    }
    // Tests destroyed, not destroyRequested as ended() does, so a target still awaiting
    // destruction logs its own name.
    if (life_->destroyed()) {
        return "(destroyed)";
    }
    return handled_->logName();
}

} // namespace engine

#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

class Object;

// An off-mesh link (a ladder, a gap): a straight connection from this
// object's position to the `end` object's, walked either way unless
// `bidirectional` is off. Agents cross it in a straight line at their speed.
// It is in use while enabled and active; switching it takes effect at the
// next navigation update. `radius`: how near the mesh each end must be.
class NavLink : public Component {
public:
    static void describe(TypeBuilder<NavLink>& type);

    void onEnable() override;
    void onDisable() override;

    const Ref<Object>& end() const { return end_; }
    void setEnd(Ref<Object> end);
    bool bidirectional() const { return bidirectional_; }
    void setBidirectional(bool bidirectional);
    float radius() const { return radius_; }
    void setRadius(float radius);

    // The link's number in the current mesh; 0 when it is not in it.
    std::uint32_t meshId() const { return meshId_; }

private:
    friend class Navigation;
    void changed();

    Ref<Object> end_;
    bool bidirectional_ = true;
    float radius_ = 0.5f;
    std::uint32_t meshId_ = 0;
};

} // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

// A navigation cut: a box (`center`, `size`, in the object's local space)
// whose floor is taken out of the mesh while the cut is enabled and active.
// Switching it, either way, takes effect at the next navigation update;
// agents that search then plan again.
class NavCut : public Component {
public:
    static void describe(TypeBuilder<NavCut>& type);

    void onEnable() override;
    void onDisable() override;

    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& center);
    const Vector3& size() const { return size_; }
    void setSize(const Vector3& size);

private:
    void changed();

    Vector3 center_{0.0f};
    Vector3 size_{1.0f};
};

} // namespace engine

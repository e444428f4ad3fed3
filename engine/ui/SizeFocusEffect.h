#pragma once

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class ScrollPoint;

// Grows its object's rectangle by `focusedScale` while its scroll point is
// focused and gives it back its own size when the focus leaves. The point
// is authored or handed over at run time (setPoint). The size is the
// rectangle's size delta: its whole size under anchors that meet in a point.
class SizeFocusEffect : public Component {
public:
    static void describe(TypeBuilder<SizeFocusEffect>& type);

    void awake() override;
    void onDestroy() override;

    const Ref<ScrollPoint>& point() const { return point_; }
    void setPoint(const Ref<ScrollPoint>& point);

    float focusedScale = 1.2f;

private:
    void follow();
    void apply(bool focused);

    Ref<ScrollPoint> point_;
    Subscription following_;
    Vector2 ownSize_{0.0f, 0.0f};
    bool sizeTaken_ = false;
};

} // namespace engine

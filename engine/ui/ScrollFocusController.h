#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class ScrollPoint;
class ScrollView;

// Moves a scroll view between its focus points: `moveTo` scrolls just far
// enough to show a point, `centerOn` brings its centre to the viewport's
// centre (as far as the content allows) and focuses it, unfocusing the
// point focused before. A point that is not one of the controller's (or
// none) is ignored.
class ScrollFocusController : public Component {
public:
    static void describe(TypeBuilder<ScrollFocusController>& type);

    void addFocusPoint(const Ref<ScrollPoint>& point);
    const std::vector<Ref<ScrollPoint>>& focusPoints() const { return focusPoints_; }
    // The focused point; none before the first centerOn.
    Ref<ScrollPoint> focused() const { return focused_; }

    void moveTo(const Ref<ScrollPoint>& point);
    void centerOn(const Ref<ScrollPoint>& point);

    Ref<ScrollView> scrollView;

private:
    bool knows(const Ref<ScrollPoint>& point) const;

    std::vector<Ref<ScrollPoint>> focusPoints_;
    Ref<ScrollPoint> focused_;
};

} // namespace engine

/*
 * Subscribes to a scroll point's focus changes and sets the size delta of the rectangle on its own
 * object to match. Changing the point drops the old subscription and restores the size before the
 * new point is followed.
 */
#include "engine/ui/SizeFocusEffect.h"

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollPoint.h"

namespace engine {

void SizeFocusEffect::describe(TypeBuilder<SizeFocusEffect>& type)
{
    type.field("focusedScale", &SizeFocusEffect::focusedScale).field("point", &SizeFocusEffect::point_);
}

void SizeFocusEffect::awake()
{
    follow();
}

void SizeFocusEffect::onDestroy()
{
    if (point_) {
        point_->focusChanged.unsubscribe(following_);
    }
}

void SizeFocusEffect::setPoint(const Ref<ScrollPoint>& point)
{
    if (point == point_) {
        return;
    }
    if (point_) {
        point_->focusChanged.unsubscribe(following_);
        apply(false);
    }
    point_ = point;
    follow();
}

void SizeFocusEffect::follow()
{
    if (!point_) {
        return;
    }
    Ref<SizeFocusEffect> self{*this};
    following_ = point_->focusChanged.subscribe(
        [self](bool focused) {
            if (self) {
                self->apply(focused);
            }
        },
        lifetime());
    // The subscription reports only later changes, so the present state is applied here.
    apply(point_->focused());
}

void SizeFocusEffect::apply(bool focused)
{
    const Ref<RectTransform> rect = object().getComponent<RectTransform>();
    if (!rect) {
        return;
    }
    // The own size is read once, before the first scaling. Reading it again while grown would
    // compound the scale: 100 to 120 to 144 at 1.2.
    if (!sizeTaken_) {
        ownSize_ = rect->sizeDelta();
        sizeTaken_ = true;
    }
    rect->setSizeDelta(focused ? ownSize_ * focusedScale : ownSize_);
}

} // namespace engine

/*
 * Makes the entries of a list into focus points of the focus controller and passes scroll requests
 * on to it. InitializeFocusController belongs before MoveTo and CenterOn, because those look up
 * the ScrollPoint it ensures on each entry. Without a controller, setting up logs a warning and
 * the moves do nothing.
 */
#include "game/interface/ScrollController.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollFocusController.h"
#include "engine/ui/ScrollPoint.h"
#include "engine/ui/SizeFocusEffect.h"

void ScrollController::describe(engine::TypeBuilder<ScrollController>& type)
{
    type.field("controller", &ScrollController::controller);
}

void ScrollController::InitializeFocusController(const std::vector<engine::Ref<engine::Object>>& items)
{
    if (!controller) {
        engine::Log::warning("the scrolling list has no focus controller", object().name());
        return;
    }
    for (const engine::Ref<engine::Object>& item : items) {
        if (!item) {
            continue;
        }
        // An existing point is reused; one is added only when the entry has none.
        engine::Ref<engine::ScrollPoint> point = item->getComponent<engine::ScrollPoint>();
        if (!point) {
            point = item->addComponent<engine::ScrollPoint>();
        }
        if (const engine::Ref<engine::SizeFocusEffect> effect =
                item->getComponent<engine::SizeFocusEffect>()) {
            // The effect gets the very point the controller is given below, so both refer to the
            // same entry.
            effect->setPoint(point);
        }
        controller->addFocusPoint(point);
    }
}

void ScrollController::MoveTo(const engine::Object& item)
{
    if (controller) {
        controller->moveTo(pointOf(item));
    }
}

void ScrollController::CenterOn(const engine::Object& item)
{
    if (controller) {
        controller->centerOn(pointOf(item));
    }
}

engine::Ref<engine::ScrollPoint> ScrollController::pointOf(const engine::Object& item) const
{
    return item.getComponent<engine::ScrollPoint>();
}

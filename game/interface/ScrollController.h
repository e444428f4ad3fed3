#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class Object;
class ScrollFocusController;
class ScrollPoint;
} // namespace engine

// Drives a scrolling list through its focus controller: the list's entries
// become the controller's focus points (InitializeFocusController), and the
// list moves to or centres on an entry. An entry with a size focus effect
// grows while it is the focused one.
class ScrollController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ScrollController>& type);

    // Entries in list order; an entry that is a point already is not added twice.
    void InitializeFocusController(const std::vector<engine::Ref<engine::Object>>& items);
    void MoveTo(const engine::Object& item);
    void CenterOn(const engine::Object& item);

    engine::Ref<engine::ScrollFocusController> controller;

private:
    engine::Ref<engine::ScrollPoint> pointOf(const engine::Object& item) const;
};

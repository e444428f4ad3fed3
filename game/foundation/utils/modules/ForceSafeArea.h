#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/IScreen.h"

namespace engine {
class RectTransform;
}

// Fits its interface element to the screen's safe area when it wakes: under
// a parent that covers the whole screen it then covers exactly the area no
// notch or rounded corner hides.
class ForceSafeArea : public engine::Component {
public:
    void awake() override;

    // Anchors from the safe area's fractions of the screen, offsets zero. A
    // screen of zero size leaves the element as it is.
    void UpdateSafeArea();

private:
    engine::ScreenRect _safeArea;
    engine::Ref<engine::RectTransform> _rectTransform;
};

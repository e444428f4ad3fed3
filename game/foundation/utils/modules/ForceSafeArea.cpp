/*
 * Turns the screen's safe area into anchor fractions for the element's rectangle. The rectangle is
 * looked up in awake before UpdateSafeArea uses it; each later call reads the screen afresh.
 */
#include "game/foundation/utils/modules/ForceSafeArea.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/RectTransform.h"

void ForceSafeArea::awake()
{
    _rectTransform = getComponent<engine::RectTransform>();
    UpdateSafeArea();
}

void ForceSafeArea::UpdateSafeArea()
{
    if (!_rectTransform) {
        engine::Log::error("ForceSafeArea needs a RectTransform on its object", object().path());
        return;
    }
    const engine::IScreen& screen = engine::Runtime::current()->service<engine::PlatformServices>().screen();
    _safeArea = screen.safeArea();
    const float width = static_cast<float>(screen.width());
    const float height = static_cast<float>(screen.height());
    if (width <= 0.0f || height <= 0.0f) {
        return;
    }
    // On a 1000 by 2000 screen with a safe area at (0, 100) of 1000 by 1800, the anchors become
    // (0, 0.05) and (1, 0.95).
    _rectTransform->setAnchorMin({_safeArea.x / width, _safeArea.y / height});
    _rectTransform->setAnchorMax(
        {(_safeArea.x + _safeArea.width) / width, (_safeArea.y + _safeArea.height) / height});
    // Offsets add to the anchors, so authored ones left in place would shift the edges.
    _rectTransform->setOffsetMin({0.0f, 0.0f});
    _rectTransform->setOffsetMax({0.0f, 0.0f});
}

/*
 * Fills the component registry with the interface components, pairing each C++ type with the
 * string it is registered under. It keeps no state of its own: it is one straight run of calls on
 * the registry the caller passes in.
 */
#include "engine/ui/RegisterUiTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollFocusController.h"
#include "engine/ui/ScrollPoint.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeFocusEffect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void registerUiTypes(ComponentRegistry& components)
{
    // The string is given apart from the type, so a renamed class keeps its registered name as
    // long as the literal stays. Selectable has no entry here; Slider and Toggle take in its
    // description through type.base in their own describe.
    registerComponent<Button>(components, "Button");
    registerComponent<Canvas>(components, "Canvas");
    registerComponent<CanvasGroup>(components, "CanvasGroup");
    registerComponent<Image>(components, "Image");
    registerComponent<LocalizedText>(components, "LocalizedText");
    registerComponent<RawImage>(components, "RawImage");
    registerComponent<RectTransform>(components, "RectTransform");
    registerComponent<ScrollFocusController>(components, "ScrollFocusController");
    registerComponent<ScrollPoint>(components, "ScrollPoint");
    registerComponent<ScrollView>(components, "ScrollView");
    registerComponent<SizeFocusEffect>(components, "SizeFocusEffect");
    registerComponent<Slider>(components, "Slider");
    registerComponent<Text>(components, "Text");
    registerComponent<Toggle>(components, "Toggle");
    registerComponent<ToggleGroup>(components, "ToggleGroup");
}

} // namespace engine

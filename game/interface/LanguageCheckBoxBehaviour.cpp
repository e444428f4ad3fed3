/*
 * Tints a check box's own image with the language window's colours, reached through that window's
 * static instance.
 */
#include "game/interface/LanguageCheckBoxBehaviour.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/interface/LanguageWindowController.h"

void LanguageCheckBoxBehaviour::describe(engine::TypeBuilder<LanguageCheckBoxBehaviour>& type)
{
    type.base<CustomCheckboxBehaviour>("CustomCheckboxBehaviour");
}

void LanguageCheckBoxBehaviour::UpdateGraphics()
{
    const LanguageWindowController* languages = LanguageWindowController::instance.get();
    const engine::Ref<engine::Image> image = getComponent<engine::Image>();
    // Without a window or an image the tint stays as it was.
    if (languages && image) {
        image->setColor(isEnabled ? languages->selectedColor : languages->unselectedColor);
    }
}

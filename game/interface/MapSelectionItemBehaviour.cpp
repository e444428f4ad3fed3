/*
 * Switches a map entry between its current and destination looks. OnSelect and UnSelect share
 * applyLook, which sets each assigned part from one flag, so repeated calls are harmless and a
 * missing part does not stop the others.
 */
#include "game/interface/MapSelectionItemBehaviour.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interface/SelectMapWindowController.h"

namespace {

constexpr engine::Color kCurrentLabelColour{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kDestinationLabelColour{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace

void MapSelectionItemBehaviour::describe(engine::TypeBuilder<MapSelectionItemBehaviour>& type)
{
    type.field("button", &MapSelectionItemBehaviour::button)
        .field("locationName", &MapSelectionItemBehaviour::locationName)
        .field("icon", &MapSelectionItemBehaviour::icon)
        .field("iconShadow", &MapSelectionItemBehaviour::iconShadow);
}

void MapSelectionItemBehaviour::OnSelect()
{
    applyLook(true);
}

void MapSelectionItemBehaviour::UnSelect()
{
    applyLook(false);
}

void MapSelectionItemBehaviour::applyLook(bool current)
{
    if (button) {
        button->setActive(!current);
    }
    if (icon) {
        const SelectMapWindowController* window = SelectMapWindowController::instance.get();
        // The window holds the sprites, so it must have claimed its instance first; otherwise the
        // icon keeps its old sprite while the rest of the look still changes.
        if (window) {
            icon->setSprite(current ? window->GetSelectedSprite(*this) : window->GetNotSelectedSprite(*this));
        } else {
            engine::Log::warning("no map window to give the entry its icon", object().name());
        }
    }
    if (iconShadow) {
        iconShadow->setEnabled(current);
    }
    if (locationName) {
        locationName->setColor(current ? kCurrentLabelColour : kDestinationLabelColour);
        // The backing is found through the label's parent, not assigned. A label with no parent,
        // or a parent with no image, only changes its text colour.
        const engine::Transform* parent = locationName->transform().parent();
        const engine::Ref<engine::Image> backing =
            parent ? parent->object().getComponent<engine::Image>() : engine::Ref<engine::Image>{};
        if (backing) {
            backing->setEnabled(current);
        }
    }
}

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class Image;
class Object;
class Text;
} // namespace engine

// One location's entry in the map selection window. Marked as the current
// location it cannot be picked (its tap target is hidden) and shows the
// selected look; as a destination it can be tapped and shows the plain look.
class MapSelectionItemBehaviour : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MapSelectionItemBehaviour>& type);

    void OnSelect();
    void UnSelect();

    // The entry's tap target (its button sends the entry's object with the
    // key "mapselection_clickitem").
    engine::Ref<engine::Object> button;
    // The location's label; its parent's image is the label's backing.
    engine::Ref<engine::Text> locationName;
    engine::Ref<engine::Image> icon;
    // The icon's shadow, any component that draws it; optional.
    engine::Ref<engine::Component> iconShadow;

private:
    void applyLook(bool current);
};

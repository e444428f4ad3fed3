#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class UiSystem;

// The base of the controls the player works with a pointer (buttons,
// toggles, sliders). The pointer router delivers presses, drags and
// releases only while the control can be worked.
class Selectable : public Component {
public:
    static void describe(TypeBuilder<Selectable>& type);

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    // It can be worked now: interactable, enabled, active, and no canvas
    // group at or above its object turns controls off.
    bool isInteractable() const;

    // A pointer went down on it / came up after going down on it.
    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;

protected:
    friend class UiSystem;

    virtual void pointerPressed(const Vector2& pixel);
    virtual void pointerDragged(const Vector2& /*pixel*/) {}
    virtual void pointerReleased(const Vector2& pixel);
    // A press and a release over it.
    virtual void clicked() {}

private:
    bool interactable_ = true;
};

} // namespace engine

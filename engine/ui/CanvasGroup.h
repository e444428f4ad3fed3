#pragma once

#include "engine/core/Component.h"

namespace engine {

// Settings for everything at and below its object: its alpha multiplies
// into every graphic's; `interactable` false turns every control off;
// `blocksRaycasts` false lets pointers through all of them, which then
// neither receive pointers nor stop them. Groups nest, multiplying; a
// disabled group counts for nothing.
class CanvasGroup : public Component {
public:
    static void describe(TypeBuilder<CanvasGroup>& type);

    float alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void setAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // What the groups on an object and above it make of it.
    static float alphaAt(const Object& object);
    static bool interactableAt(const Object& object);
    static bool blocksRaycastsAt(const Object& object);

private:
    void clampAfterLoad();

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

} // namespace engine

/*
 * Walks the canvases into a flat list of visible graphics in drawing order, and routes pointers by
 * searching that list from its end. The list is rebuilt for each query, so a hit test sees the
 * objects as they are now. A press remembers its control per pointer id in pressed_; moves and the
 * release go to that control, and a click follows only if the release is still over it.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Lifecycle.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// What the objects above hand down while the interface is walked.
struct UiSystem::Visit {
    float scale = 1.0f;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
};

UiSystem::UiSystem(Runtime& runtime) : runtime_(runtime) {}

UiSystem& UiSystem::current()
{
    Runtime* runtime = Runtime::current();
    if (!runtime) {
        throw std::logic_error("the interface needs a running runtime");
    }
    return runtime->service<UiSystem>();
}

std::vector<UiElement> UiSystem::elements() const
{
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& canvas : runtime_.world().findObjectsOfType<Canvas>()) {
        // Only root canvases start a walk; nested ones are reached through their parents in
        // collect.
        if (canvas->enabled() && !canvas->destroyRequested() && canvas->isRootCanvas()) {
            roots.push_back(canvas.get());
        }
    }
    // Stable, so canvases of equal sort order keep the order in which they were found.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });

    std::vector<UiElement> shown;
    for (Canvas* canvas : roots) {
        Object& root = canvas->object();
        Visit state;
        state.scale = canvas->scaleFactor();
        // Groups above the canvas are outside the walk, so their effect is taken in here. A group
        // on the canvas object itself is applied by collect.
        if (const Object* above = root.parentObject()) {
            state.alpha = CanvasGroup::alphaAt(*above);
            state.blocksRaycasts = CanvasGroup::blocksRaycastsAt(*above);
        }
        collect(root, canvas->rect(), state, root, shown);
    }
    return shown;
}

void UiSystem::collect(Object& object, const Rect& parentRect, const Visit& inherited, const Object& root,
                       std::vector<UiElement>& out) const
{
    if (!object.activeInHierarchy() || object.destroyRequested()) {
        return;
    }
    Visit state = inherited;
    Rect rect = parentRect;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& component = object.componentAt(i);
        // The root's rectangle came from the canvas and its enabled state was checked in elements,
        // so both steps are for descendants only.
        if (&object != &root) {
            if (const auto* canvas = dynamic_cast<const Canvas*>(&component); canvas && !canvas->enabled()) {
                // A disabled nested canvas hides its whole subtree. Nothing of this object has
                // been added yet, since graphics wait for the second loop.
                return;
            }
            if (const auto* own = dynamic_cast<const RectTransform*>(&component)) {
                rect = own->rectIn(parentRect);
            }
        }
        if (const auto* group = dynamic_cast<const CanvasGroup*>(&component); group && group->enabled()) {
            // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
            state.alpha *= group->alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
        }
    }
    // A separate pass, so that a rectangle or group placed after the graphic in the component list
    // still counts for it.
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        auto* graphic = dynamic_cast<Graphic*>(&object.componentAt(i));
        if (graphic && graphic->enabled() && !graphic->destroyRequested()) {
            // Alpha does not filter the list: a fully transparent graphic is kept and can still
            // take pointers.
            out.push_back(UiElement{Ref<Graphic>{*graphic}, rect.scaled(state.scale),
                                    std::clamp(graphic->alpha() * state.alpha, 0.0f, 1.0f),
                                    graphic->raycastTarget() && state.blocksRaycasts});
        }
    }
    // Children follow their parent and so lie above it, later siblings above earlier ones.
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        collect(object.child(i), rect, state, root, out);
    }
}

Ref<Graphic> UiSystem::raycast(const Vector2& pixel) const
{
    const std::vector<UiElement> shown = elements();
    // Backwards, so the topmost graphic wins.
    for (auto element = shown.rbegin(); element != shown.rend(); ++element) {
        if (element->receivesPointers && element->screenRect.contains(pixel)) {
            return element->graphic;
        }
    }
    return {};
}

Ref<Selectable> UiSystem::selectableAt(const Vector2& pixel) const
{
    const Ref<Graphic> hit = raycast(pixel);
    if (!hit) {
        return {};
    }
    // The graphic hit is often only a part of a control, such as a label, so the nearest control
    // at or above it is taken.
    for (const Object* at = &hit->object(); at; at = at->parentObject()) {
        for (const Ref<Selectable>& control : at->getComponents<Selectable>()) {
            // A control that is merely not interactable is still returned, so it takes the hit
            // instead of passing it to a control further up.
            if (control->isActiveAndEnabled() && !control->destroyRequested()) {
                return control;
            }
        }
    }
    return {};
}

void UiSystem::pointerDown(const Vector2& pixel, int pointer)
{
    const Ref<Selectable> control = selectableAt(pixel);
    // Stored even when empty, which replaces whatever this pointer pressed before.
    pressed_[pointer] = control;
    if (control && control->isInteractable()) {
        Lifecycle::guarded(*control, "pointer down", [&] { control->pointerPressed(pixel); });
    }
}

void UiSystem::pointerMove(const Vector2& pixel, int pointer)
{
    // The pixel is not tested against the control, so a slider keeps following a pointer that has
    // left it.
    const auto found = pressed_.find(pointer);
    if (found == pressed_.end()) {
        return;
    }
    const Ref<Selectable> control = found->second;
    if (control && control->isInteractable()) {
        Lifecycle::guarded(*control, "pointer drag", [&] { control->pointerDragged(pixel); });
    }
}

void UiSystem::pointerUp(const Vector2& pixel, int pointer)
{
    const auto found = pressed_.find(pointer);
    if (found == pressed_.end()) {
        return;
    }
    const Ref<Selectable> control = found->second;
    // Erased before the handlers run, so a new press made from within one is not wiped out.
    pressed_.erase(found);
    if (!control || !control->isInteractable()) {
        return;
    }
    Lifecycle::guarded(*control, "pointer up", [&] { control->pointerReleased(pixel); });
    // The release may have changed what lies under the pointer, so the click
    // asks again, as the player would see it now.
    if (control->isInteractable() && selectableAt(pixel) == control) {
        Lifecycle::guarded(*control, "click", [&] { control->clicked(); });
    }
}

void UiSystem::tap(const Vector2& pixel, int pointer)
{
    pointerDown(pixel, pointer);
    pointerUp(pixel, pointer);
}

} // namespace engine

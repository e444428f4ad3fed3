#pragma once

#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiScreen.h"

namespace engine {

class Canvas;
class Graphic;
class Object;
class Runtime;
class Selectable;

// One graphic as the interface shows it.
struct UiElement {
    Ref<Graphic> graphic;
    Rect screenRect;
    // Its colour's alpha times the alpha of every canvas group above it.
    float alpha = 1.0f;
    // A raycast target under no group that lets pointers through.
    bool receivesPointers = false;
};

// The interface of the run: the screen it is laid out on, the visible
// graphics in draw order, the hit test and the routing of pointer events to
// the controls (a click is a press and a release over the same control).
// Reached as runtime.service<UiSystem>(); the window, and tests, feed it
// pointer events in pixels from the bottom-left corner.
class UiSystem {
public:
    explicit UiSystem(Runtime& runtime);

    // The current runtime's interface.
    static UiSystem& current();

    UiScreen& screen() { return screen_; }
    const UiScreen& screen() const { return screen_; }

    // Every visible graphic, bottom first: root canvases by sort order (equal
    // orders in hierarchy order), each canvas's objects in pre-order, so
    // children cover their parent and later siblings the earlier ones. Hit
    // order is the reverse.
    std::vector<UiElement> elements() const;
    // The topmost graphic under the pixel that receives pointers; none if
    // nothing does.
    Ref<Graphic> raycast(const Vector2& pixel) const;
    // The control that a pointer at the pixel works: the first enabled
    // control on the hit graphic's object or above it.
    Ref<Selectable> selectableAt(const Vector2& pixel) const;

    // Pointer events, one pointer per finger. A control that cannot be
    // worked now (not interactable, or under a group that turns controls
    // off) gets none of them.
    void pointerDown(const Vector2& pixel, int pointer = 0);
    void pointerMove(const Vector2& pixel, int pointer = 0);
    void pointerUp(const Vector2& pixel, int pointer = 0);
    // A press and a release at the same pixel.
    void tap(const Vector2& pixel, int pointer = 0);

private:
    struct Visit;

    void collect(Object& object, const Rect& parentRect, const Visit& state, const Object& root,
                 std::vector<UiElement>& out) const;

    Runtime& runtime_;
    UiScreen screen_;
    std::map<int, Ref<Selectable>> pressed_;
};

} // namespace engine

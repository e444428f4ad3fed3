/*
 * Draws a question with Buy and Cancel buttons on the debug overlay while its drawer is
 * registered. show stores the question and the answer function and registers draw, and a pressed
 * button calls that function. Drawing does not close the panel: the owner calls hide, which may
 * happen inside the answer.
 */
#include "engine/platform/SimulatedStoreOverlay.h"

#include "engine/core/Runtime.h"
#include "engine/ui/DebugOverlay.h"

namespace engine {

SimulatedStoreOverlay::SimulatedStoreOverlay(Runtime& runtime) : runtime_(runtime) {}

void SimulatedStoreOverlay::show(std::string question, std::function<void(bool)> answer)
{
    question_ = std::move(question);
    answer_ = std::move(answer);
    shown_ = true;
    drawer_ = runtime_.service<DebugOverlay>().addDrawer([this] { draw(); });
}

void SimulatedStoreOverlay::hide()
{
    shown_ = false;
    drawer_ = {};
    answer_ = nullptr;
}

void SimulatedStoreOverlay::draw()
{
    DebugOverlay& overlay = runtime_.service<DebugOverlay>();
    const Vector2 screen = overlay.screenSize();
    DebugStyle panel = DebugStyle::box();
    panel.backgroundColor = {0.08f, 0.08f, 0.1f, 0.95f};
    panel.fontSize = 28;
    panel.alignment = TextAnchor::MiddleCenter;
    // On a 1000 by 500 screen the box starts at (250, 150) and measures 500 by 200. The buttons
    // then start at 150 + 200 - 76 = 274 and end at 330, 20 above the box's lower edge.
    const Rect box{screen.x * 0.25f, screen.y * 0.3f, screen.x * 0.5f, screen.y * 0.4f};
    overlay.box(box, question_, panel);

    DebugStyle button = DebugStyle::button();
    button.fontSize = 24;
    const float top = box.y + box.height - 76.0f;
    const Rect buy{box.x + 20.0f, top, 160.0f, 56.0f};
    const Rect cancel{box.x + box.width - 180.0f, top, 160.0f, 56.0f};
    // The answer may hide the panel: take it first.
    std::function<void(bool)> answer = answer_;
    // Cancel is tested only when Buy gave no answer, so one draw sends at most one.
    if (overlay.button(buy, "Buy", button) && answer) {
        answer(true);
    } else if (overlay.button(cancel, "Cancel", button) && answer) {
        answer(false);
    }
}

} // namespace engine

/*
 * Tests which graphic a pointer reaches and what a press and release then do. Scenes are built in
 * code on the fixture's 100 x 200 screen, where y grows upwards, and pointer input goes straight
 * into the UI system. Clicks and pointer-downs land in the shared calls() list, so the tests
 * compare both what ran and in which order. The hit tests instead ask for the name of the topmost
 * graphic at a pixel, after one change to a fixed layout.
 */
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using engine::Vector2;

class PointerTest : public UiTest {};

TEST_F(PointerTest, CanvasGroupsMultiplyTheirAlphaAndTurnOffEveryControlBelow)
{
    start();
    engine::Object& root = canvas("Canvas");
    engine::Object& outer = element("Outer", root);
    engine::Object& inner = element("Inner", outer);
    engine::Ref<engine::CanvasGroup> outerGroup = outer.addComponent<engine::CanvasGroup>();
    engine::Ref<engine::CanvasGroup> innerGroup = inner.addComponent<engine::CanvasGroup>();
    outerGroup->setAlpha(0.5f);
    innerGroup->setAlpha(0.5f);
    engine::Object& play = button("Play", inner);
    play.getComponent<engine::Image>()->setAlpha(0.8f);
    // Recorded beside the "Play clicked" note that button() already adds, so the final check can
    // tell the press from the click.
    play.getComponent<engine::Button>()->onPointerDown.addListener([] { calls().push_back("down"); });

    // The image's own alpha times both groups: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(play.getComponent<engine::Image>()->effectiveAlpha(), 0.2f);
    // Only "Play" carries a graphic; the canvas and the two group objects add nothing to the drawn
    // list.
    ASSERT_EQ(ui().elements().size(), 1u);
    EXPECT_FLOAT_EQ(ui().elements()[0].alpha, 0.2f) << "drawn as the model reads it";
    // With the inner factor gone, 0.8 * 0.5 = 0.4 remains.
    innerGroup->setEnabled(false);
    EXPECT_FLOAT_EQ(play.getComponent<engine::Image>()->effectiveAlpha(), 0.4f)
        << "a disabled group counts nothing";

    outerGroup->setInteractable(false);
    EXPECT_FALSE(play.getComponent<engine::Button>()->isInteractable());
    ui().tap({50.0f, 100.0f});
    EXPECT_TRUE(calls().empty()) << "neither pointer-down nor click under a non-interactable group";
    EXPECT_EQ(hitName({50.0f, 100.0f}), "Play") << "it still stops the pointer";

    outerGroup->setInteractable(true);
    ui().tap({50.0f, 100.0f});
    EXPECT_EQ(calls(), (std::vector<std::string>{"down", "Play clicked"}));
}

TEST_F(PointerTest, AClickNeedsThePressAndTheReleaseOverTheSameInteractableButton)
{
    start();
    engine::Object& root = canvas("Canvas");
    // Low covers y 0 to 100 and High y 100 to 200, so the pixels at y 50 and y 150 fall in the
    // middle of each.
    engine::Object& low = button("Low", root, {0.0f, 0.0f}, {1.0f, 0.5f});
    engine::Object& high = button("High", root, {0.0f, 0.5f}, {1.0f, 1.0f});

    ui().pointerDown({50.0f, 50.0f});
    ui().pointerUp({50.0f, 150.0f});
    EXPECT_TRUE(calls().empty()) << "pressed on one button, released on another";

    // The second argument tells the pointers apart. Pointer 2 is released first, so High's click
    // is recorded before Low's although Low was pressed first.
    ui().pointerDown({50.0f, 50.0f}, 1);
    ui().pointerDown({50.0f, 150.0f}, 2);
    ui().pointerUp({50.0f, 150.0f}, 2);
    ui().pointerUp({50.0f, 50.0f}, 1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"High clicked", "Low clicked"})) << "each finger on its own";

    calls().clear();
    high.getComponent<engine::Button>()->setInteractable(false);
    // Listeners run in the order they were added: the one from button() records "Low clicked",
    // this one throws, and the one added next is never reached. The exception does not leave
    // tap(); it turns up in the log as an error.
    low.getComponent<engine::Button>()->onClick.addListener(
        [] { throw std::runtime_error("listener broke"); });
    low.getComponent<engine::Button>()->onClick.addListener([] { calls().push_back("after the failure"); });
    ui().tap({50.0f, 150.0f});
    ui().tap({50.0f, 50.0f});
    EXPECT_EQ(calls(), (std::vector<std::string>{"Low clicked"}))
        << "a non-interactable button does nothing; a failing listener ends its click";
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "listener broke"));
}

// Screen 100 x 200. Canvas "Under" (sort order 0): "Back" fills it, "Front"
// the left half, its child "Badge" the lower half of Front. Canvas "Over"
// (sort order 1, made first): "Top" in the lower right quarter.
struct Layout {
    // Plain pointers into the current run's world. They are filled anew for each case, because
    // restart() ends the run they belong to.
    engine::Object* under;
    engine::Object* over;
    engine::Object* back;
    engine::Object* front;
    engine::Object* badge;
    engine::Object* top;
};

struct HitCase {
    const char* what;
    // Applied once the whole layout stands, so it may reach any object and its Image.
    std::function<void(Layout&)> change;
    // With y growing upwards, Front covers x 0 to 50, Badge the part of it below y 100, and Top x
    // 50 to 100 below y 50. So {25, 50} lies over Back, Front and Badge at once.
    Vector2 pixel;
    const char* expected;
};

TEST_F(PointerTest, TheHitIsTheTopmostActiveRaycastTargetUnderNoGroupThatLetsPointersThrough)
{
    const auto nothing = [](Layout&) {};
    const std::vector<HitCase> cases = {
        {"a parent alone", nothing, {75.0f, 150.0f}, "Back"},
        {"a later sibling covers an earlier one", nothing, {25.0f, 150.0f}, "Front"},
        {"a child covers its parent", nothing, {25.0f, 50.0f}, "Badge"},
        {"a higher sort order covers, whatever the hierarchy", nothing, {75.0f, 25.0f}, "Top"},
        {"outside every rectangle", nothing, {150.0f, 10.0f}, "nothing"},
        {"not a raycast target",
         [](Layout& l) { l.top->getComponent<engine::Image>()->setRaycastTarget(false); },
         {75.0f, 25.0f},
         "Back"},
        {"a group that lets pointers through, for its whole subtree",
         [](Layout& l) { l.front->addComponent<engine::CanvasGroup>()->setBlocksRaycasts(false); },
         {25.0f, 50.0f},
         "Back"},
        {"an inactive object", [](Layout& l) { l.badge->setActive(false); }, {25.0f, 50.0f}, "Front"},
        {"a disabled graphic",
         [](Layout& l) { l.front->getComponent<engine::Image>()->setEnabled(false); },
         {25.0f, 150.0f},
         "Back"},
        {"a disabled canvas",
         [](Layout& l) { l.over->getComponent<engine::Canvas>()->setEnabled(false); },
         {75.0f, 25.0f},
         "Back"},
        {"an invisible graphic still catches pointers",
         [](Layout& l) { l.top->getComponent<engine::Image>()->setAlpha(0.0f); },
         {75.0f, 25.0f},
         "Top"},
    };
    for (const HitCase& testCase : cases) {
        // Each case gets a fresh runtime, so a disabled canvas or an added group cannot carry over
        // into the next one.
        restart();
        start();
        Layout layout{};
        // Over is made before Under, so only its higher sort order can put Top in front of Back.
        layout.over = &canvas("Over", 1);
        layout.under = &canvas("Under", 0);
        layout.back = &element("Back", *layout.under);
        layout.front = &element("Front", *layout.under, {0.0f, 0.0f}, {0.5f, 1.0f});
        layout.badge = &element("Badge", *layout.front, {0.0f, 0.0f}, {1.0f, 0.5f});
        layout.top = &element("Top", *layout.over, {0.5f, 0.0f}, {1.0f, 0.25f});
        // The canvases get no Image, so a pixel outside the four elements, or one whose graphics
        // are all ruled out, has nothing to hit.
        for (engine::Object* shown : {layout.back, layout.front, layout.badge, layout.top}) {
            shown->addComponent<engine::Image>();
        }
        testCase.change(layout);
        EXPECT_EQ(hitName(testCase.pixel), testCase.expected) << testCase.what;
    }
}

} // namespace
} // namespace uitest

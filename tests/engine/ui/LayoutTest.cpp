/*
 * Checks where UI rectangles end up on a screen of 100 x 200 whose origin is the bottom left. A
 * rectangle follows from its parent's, its anchors, pivot, size and offsets, and the canvas scale
 * then turns it into screen pixels. Setting an offset rewrites the same placement that size and
 * anchored position describe, so the order of the setters matters.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using engine::Rect;
using engine::Vector2;

class LayoutTest : public UiTest {};

TEST_F(LayoutTest, TheSafeAreaGivesTheAnchorsThatMakeAnElementCoverItExactly)
{
    start();
    // Anchors are fractions of the screen: 10 / 200 gives 0.05 at the bottom, and (10 + 180) / 200
    // gives 0.95 at the top.
    ui().screen().setSafeArea({0.0f, 10.0f, 100.0f, 180.0f});
    const engine::SafeAreaAnchors anchors = ui().screen().safeAreaAnchors();
    EXPECT_EQ(anchors.min, (Vector2{0.0f, 0.05f}));
    EXPECT_EQ(anchors.max, (Vector2{1.0f, 0.95f}));

    // Fitted as a safe-area element does it: anchors from the safe area, both offsets zero.
    engine::Object& fitted = element("Fitted", canvas("Canvas"), {0.3f, 0.3f}, {0.3f, 0.3f});
    engine::RectTransform& rect = *fitted.getComponent<engine::RectTransform>();
    rect.setSizeDelta({40.0f, 40.0f});
    rect.setAnchoredPosition({7.0f, -3.0f});
    rect.setAnchorMin(anchors.min);
    rect.setAnchorMax(anchors.max);
    // The offsets are set after the anchors because they are measured from them. Both at zero
    // replace the size of 40 and the shifted position from above.
    rect.setOffsetMin({0.0f, 0.0f});
    rect.setOffsetMax({0.0f, 0.0f});
    EXPECT_EQ(rect.screenRect(), (Rect{0.0f, 10.0f, 100.0f, 180.0f}));

    ui().screen().resetSafeArea();
    EXPECT_EQ(ui().screen().safeAreaAnchors().max, (Vector2{1.0f, 1.0f})) << "the whole screen on a desktop";
    ui().screen().setSize(0, 0);
    EXPECT_EQ(ui().screen().safeAreaAnchors().min, (Vector2{0.0f, 0.0f})) << "no division by a zero size";
}

TEST_F(LayoutTest, AnchorsPivotAndOffsetsPlaceTheRectangleFromTheBottomLeft)
{
    start();
    engine::Object& root = canvas("Canvas");
    engine::Object& panel = element("Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f});
    engine::RectTransform& panelRect = *panel.getComponent<engine::RectTransform>();
    panelRect.setSizeDelta({60.0f, 40.0f});
    panelRect.setPivot({0.0f, 1.0f});
    // The anchor point is the centre, (50, 100), so the pivot lands on (40, 120). With the pivot
    // at the top left, the 60 x 40 rectangle reaches down to y 80.
    panelRect.setAnchoredPosition({-10.0f, 20.0f});
    EXPECT_EQ(panelRect.rect(), (Rect{40.0f, 80.0f, 60.0f, 40.0f})) << "its top-left corner at (40, 120)";

    // Anchored to the lower half of the panel, it spans x 40 to 100 and y 80 to 100 before the
    // offsets. Raising its lower corner by (5, 2) leaves 55 x 18.
    engine::Object& strip = element("Strip", panel, {0.0f, 0.0f}, {1.0f, 0.5f});
    engine::RectTransform& stripRect = *strip.getComponent<engine::RectTransform>();
    stripRect.setOffsetMin({5.0f, 2.0f});
    EXPECT_EQ(stripRect.rect(), (Rect{45.0f, 82.0f, 55.0f, 18.0f}));
    stripRect.setOffsetMax({-5.0f, 0.0f});
    EXPECT_EQ(stripRect.rect(), (Rect{45.0f, 82.0f, 50.0f, 18.0f})) << "the other corner stays";
    EXPECT_EQ(stripRect.offsetMin(), (Vector2{5.0f, 2.0f}));

    engine::Object& plain = *world().createObject("Plain");
    plain.setParent(&strip, false);
    EXPECT_EQ(engine::RectTransform::canvasRectOf(plain), stripRect.rect())
        << "no RectTransform: fills its parent";
}

TEST_F(LayoutTest, TheScalerFitsTheReferenceResolutionToTheScreen)
{
    struct Case {
        Vector2 reference;
        float match;
        float scale;
    };
    // The screen is 100 x 200.
    const std::vector<Case> cases = {
        {{50.0f, 100.0f}, 0.0f, 2.0f},
        {{100.0f, 50.0f}, 0.0f, 1.0f},
        {{100.0f, 50.0f}, 1.0f, 4.0f},
        {{100.0f, 50.0f}, 0.5f, 2.0f},
    };
    start();
    for (const Case& testCase : cases) {
        engine::Object& root = canvas("Scaled");
        engine::Canvas& scaled = *root.getComponent<engine::Canvas>();
        scaled.setScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
        scaled.setReferenceResolution(testCase.reference);
        scaled.setMatchWidthOrHeight(testCase.match);
        EXPECT_FLOAT_EQ(scaled.scaleFactor(), testCase.scale);
        engine::Object& box = element("Box", root, {0.5f, 0.5f}, {0.5f, 0.5f});
        box.getComponent<engine::RectTransform>()->setSizeDelta({10.0f, 10.0f});
        // The box stays centred on (50, 100) while its side grows with the scale: at 4 it is 40
        // pixels, from (30, 80).
        const float side = 10.0f * testCase.scale;
        EXPECT_EQ(box.getComponent<engine::RectTransform>()->screenRect(),
                  (Rect{50.0f - side / 2, 100.0f - side / 2, side, side}));
    }
}

} // namespace
} // namespace uitest

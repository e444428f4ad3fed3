/*
 * Tests how a focus controller scrolls a list to its points and passes the focus between them. The
 * fixture builds a viewport, a content rectangle and a column of rows, each row with a ScrollPoint
 * registered at the controller. Tests then call moveTo(), which only scrolls, or centerOn(), which
 * scrolls and focuses, and read the result from the content's vertical position. That position is
 * 0 with the list at its top and grows as the list moves up, to at most the content height less
 * the view height.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollFocusController.h"
#include "engine/ui/ScrollPoint.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeFocusEffect.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

// A vertical list on the 100 x 200 screen: a viewport of the screen's lower
// half (0..100 high) over content ten rows of 40 high, the first row at the
// content's top, the content's top at the viewport's top.
class ScrollFocusTest : public UiTest {
protected:
    // Starts the run itself, so a test calls this in place of start(). Content height follows the
    // row count: ten rows give 400, two give 80, which is less than the view's 100.
    void build(int rows = 10)
    {
        start();
        engine::Object& root = canvas("Canvas");
        engine::Object& view = element("View", root, {0.0f, 0.0f}, {1.0f, 0.5f});
        engine::Object& list = *world().createObject("Content");
        list.setParent(&view, false);
        content_ = list.addComponent<engine::RectTransform>();
        // Both anchors and the pivot sit on the view's top edge, so the content's anchored y is
        // exactly the distance scrolled. The width stretches with the view, hence the zero in the
        // size delta.
        content_->setAnchorMin({0.0f, 1.0f});
        content_->setAnchorMax({1.0f, 1.0f});
        content_->setPivot({0.5f, 1.0f});
        content_->setSizeDelta({0.0f, 40.0f * static_cast<float>(rows)});
        scroll_ = view.addComponent<engine::ScrollView>();
        scroll_->content = content_;
        focus_ = view.addComponent<engine::ScrollFocusController>();
        focus_->scrollView = scroll_;
        for (int row = 0; row < rows; ++row) {
            engine::Object& entry = *world().createObject("Row " + std::to_string(row));
            entry.setParent(&list, false);
            engine::Ref<engine::RectTransform> rect = entry.addComponent<engine::RectTransform>();
            rect->setAnchorMin({0.5f, 1.0f});
            rect->setAnchorMax({0.5f, 1.0f});
            rect->setPivot({0.5f, 1.0f});
            rect->setSizeDelta({80.0f, 40.0f});
            // Offsets run downwards from the content's top: row 4 starts at -160 and ends at -200.
            rect->setAnchoredPosition({0.0f, -40.0f * static_cast<float>(row)});
            // Points are stored in row order, so points_[n] is row n.
            points_.push_back(entry.addComponent<engine::ScrollPoint>());
            focus_->addFocusPoint(points_.back());
        }
    }

    // How far the list has scrolled up.
    float scrolled() const { return content_->anchoredPosition().y; }

    engine::Ref<engine::RectTransform> content_;
    engine::Ref<engine::ScrollView> scroll_;
    engine::Ref<engine::ScrollFocusController> focus_;
    std::vector<engine::Ref<engine::ScrollPoint>> points_;
};

TEST_F(ScrollFocusTest, MovingToAPointScrollsOnlyAsFarAsShowsIt)
{
    build();
    struct Case {
        int row;
        float expected;
        const char* what;
    };
    // Rows are 40 high and the view 100: rows 0 and 1 show whole from the start.
    const std::vector<Case> cases = {
        {1, 0.0f, "already in view: nothing moves"},
        {4, 100.0f, "below the view: its bottom at the view's bottom"},
        {3, 100.0f, "in view after the last move: nothing moves"},
        {0, 0.0f, "above the view: its top at the view's top"},
        {9, 300.0f, "the last row: the content's end at the view's end"},
    };
    // The cases run on one list and each starts where the last one left it, so their order
    // matters. Row 4 ends 200 below the content's top, and 200 - 100 = 100. Row 3, from 120 to
    // 160, then lies inside the visible 100 to 200. Row 9 ends at 400, which gives 300.
    for (const Case& c : cases) {
        focus_->moveTo(points_[static_cast<std::size_t>(c.row)]);
        EXPECT_FLOAT_EQ(scrolled(), c.expected) << c.what;
    }
    EXPECT_FALSE(focus_->focused()) << "moving focuses nothing";
}

TEST_F(ScrollFocusTest, CentringBringsThePointToTheMiddleAsFarAsTheContentAllowsAndFocusesIt)
{
    build();
    focus_->centerOn(points_[5]);
    // Row 5's centre is 220 below the content's top; the view's centre 50 below its top.
    EXPECT_FLOAT_EQ(scrolled(), 170.0f);
    EXPECT_EQ(focus_->focused(), points_[5]);
    EXPECT_TRUE(points_[5]->focused());

    // Row 0's centre is 20 below the top, so centring alone would give 20 - 50 = -30; the limit
    // holds it at 0.
    focus_->centerOn(points_[0]);
    EXPECT_FLOAT_EQ(scrolled(), 0.0f) << "the content's top never comes below the view's top";
    EXPECT_FALSE(points_[5]->focused()) << "one point is focused at a time";
    EXPECT_TRUE(points_[0]->focused());

    // Row 9's centre is at 380, so centring would ask for 330, but 400 of content less 100 of view
    // allows 300.
    focus_->centerOn(points_[9]);
    EXPECT_FLOAT_EQ(scrolled(), 300.0f) << "nor its end above the view's end";
}

TEST_F(ScrollFocusTest, AnUnknownPointOrAListThatFitsMovesNothing)
{
    build(2);
    engine::Object& stray = element("Stray", *world().createObject("Elsewhere"));
    // This point is never passed to addFocusPoint(), so the controller does not know it.
    const engine::Ref<engine::ScrollPoint> foreign = stray.addComponent<engine::ScrollPoint>();
    // Focusing a known point first gives the refused calls below something to disturb: the focus
    // must still be here after them.
    focus_->centerOn(points_[1]);
    EXPECT_FLOAT_EQ(scrolled(), 0.0f) << "a list shorter than the view does not scroll";
    focus_->centerOn(foreign);
    focus_->moveTo(foreign);
    focus_->centerOn({});
    EXPECT_EQ(focus_->focused(), points_[1]);
    EXPECT_FALSE(foreign->focused());
}

TEST_F(ScrollFocusTest, ASizeFocusEffectGrowsItsEntryWhileItsPointIsFocused)
{
    build();
    engine::Object& entry = points_[2]->object();
    const engine::Ref<engine::SizeFocusEffect> effect = entry.addComponent<engine::SizeFocusEffect>();
    // The factor applies to both sides: 80 x 40 becomes 120 x 60.
    effect->focusedScale = 1.5f;
    effect->setPoint(points_[2]);
    const engine::Ref<engine::RectTransform> rect = entry.getComponent<engine::RectTransform>();

    focus_->centerOn(points_[2]);
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(120.0f, 60.0f));
    // Focusing row 3 takes the focus from row 2, which must bring back the size it had before
    // growing.
    focus_->centerOn(points_[3]);
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(80.0f, 40.0f)) << "its own size again";
}

} // namespace
} // namespace uitest

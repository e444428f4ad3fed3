/*
 * Tests an immediate-mode overlay: registered drawers run every frame, and their calls are
 * recorded as commands that the tests read back. Input given between frames is kept and answered
 * by the return values or the referenced strings and scroll positions of the next frame's calls.
 * Widgets therefore have to be drawn again each frame, and a test that sends input steps a frame
 * before it looks at the result. Layout, clipping and text measurement are compared with numbers
 * worked out from the 1280 x 720 screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/DebugOverlay.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/RuntimeTest.h"

namespace {

using engine::DebugCommand;
using engine::DebugCommandKind;
using engine::DebugOverlay;
using engine::DebugStyle;
using engine::Rect;
using engine::Vector2;

// Holds one drawer that forwards to a replaceable function. Stepping more frames repeats the last
// drawing, so locals captured by reference must live as long as frames are stepped.
class DebugOverlayTest : public enginetest::RuntimeTest {
protected:
    DebugOverlayTest() : RuntimeTest("ui") {}

    void SetUp() override
    {
        start();
        // Gives clips and layouts a known screen, as commands outside any view are cut to 1280 x
        // 720.
        runtime().service<engine::UiSystem>().screen().setSize(1280, 720);
    }

    DebugOverlay& overlay() { return runtime().service<DebugOverlay>(); }
    // The drawing of the frames to come, through one registered drawer.
    void useDrawer()
    {
        // Looks the function up at each call, so a test registers once and then swaps the drawing.
        // Before the first one is set there is nothing to call.
        drawer_ = overlay().addDrawer([this] {
            if (drawing_) {
                drawing_();
            }
        });
    }
    // One frame whose drawing is `draw`.
    void frame(const std::function<void()>& draw)
    {
        drawing_ = draw;
        frames(1);
    }
    // Copies the matching commands in the order they were drawn, so index 1 is the second widget
    // of that kind. The copies stay usable after the next frame replaces the recording.
    std::vector<DebugCommand> commands(DebugCommandKind kind)
    {
        std::vector<DebugCommand> found;
        for (const DebugCommand& command : overlay().lastFrame()) {
            if (command.kind == kind) {
                found.push_back(command);
            }
        }
        return found;
    }

    std::function<void()> drawing_;
    engine::Log::Registration drawer_;
};

TEST_F(DebugOverlayTest, EachFrameRecordsTheDrawersCallsAndOnlyThose)
{
    useDrawer();
    DebugStyle header = DebugStyle::button();
    header.fontSize = 20;
    header.textColor = {0.0f, 1.0f, 0.0f, 1.0f};
    frame([&] {
        overlay().button({10, 10, 200, 50}, "<b>Analytics Logs</b>", header);
        overlay().label({10, 70, 150, 30}, "Filter by Event Name: ");
        overlay().box({10, 110, 820, 620}, "");
    });
    const std::vector<DebugCommand>& drawn = overlay().lastFrame();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].kind, DebugCommandKind::Button);
    EXPECT_EQ(drawn[0].rect, (Rect{10, 10, 200, 50}));
    EXPECT_EQ(drawn[0].text, "<b>Analytics Logs</b>");
    EXPECT_EQ(drawn[0].style.fontSize, 20);
    EXPECT_EQ(drawn[0].style.textColor, header.textColor);
    EXPECT_EQ(drawn[1].kind, DebugCommandKind::Label);
    EXPECT_EQ(drawn[2].kind, DebugCommandKind::Box);

    frame([&] { overlay().label({0, 0, 10, 10}, "only this"); });
    ASSERT_EQ(overlay().lastFrame().size(), 1u) << "the last frame's calls are gone";
    EXPECT_EQ(overlay().lastFrame()[0].text, "only this");

    // Assigning an empty registration releases the old one, which takes the drawer out.
    drawer_ = {};
    frames(1);
    EXPECT_TRUE(overlay().lastFrame().empty()) << "a removed drawer is no longer called";
}

TEST_F(DebugOverlayTest, AClickOnAButtonMakesItReturnTrueOnceOnTheNextFrame)
{
    useDrawer();
    std::vector<std::string> pressed;
    frame([&] {
        if (overlay().button({10, 10, 200, 50}, "A")) {
            pressed.push_back("A");
        }
        if (overlay().button({220, 10, 50, 50}, "B")) {
            pressed.push_back("B");
        }
    });
    // A click that hits no widget returns false, which leaves it to whatever lies under the
    // overlay. Hits are tested against the rectangles drawn in the last frame.
    EXPECT_FALSE(overlay().click({500, 500})) << "nothing of the overlay is there";
    EXPECT_FALSE(overlay().wantsPointer({500, 500}));
    frames(1);
    EXPECT_TRUE(pressed.empty());

    EXPECT_TRUE(overlay().wantsPointer({230, 30}));
    // B covers x from 220 to 270 and y from 10 to 60, so this point is inside it and outside A,
    // which ends at x 210.
    EXPECT_TRUE(overlay().click({230, 30}));
    EXPECT_TRUE(pressed.empty()) << "the answer comes with the next frame's calls";
    frames(1);
    EXPECT_EQ(pressed, std::vector<std::string>{"B"});
    frames(2);
    EXPECT_EQ(pressed, std::vector<std::string>{"B"}) << "one click, one press";

    // A press that leaves the button before the release is no click.
    overlay().pointerDown({20, 20});
    // The pointer went down inside A. The frame in between shows the held state, and the release
    // at (600, 600) then has to drop the press.
    frames(1);
    EXPECT_TRUE(commands(DebugCommandKind::Button)[0].pressed)
        << "drawn held while the pointer is down on it";
    overlay().pointerUp({600, 600});
    frames(1);
    EXPECT_EQ(pressed, std::vector<std::string>{"B"});
}

TEST_F(DebugOverlayTest, TheFocusedTextFieldTakesTypedTextAndKeys)
{
    useDrawer();
    std::string filter;
    std::string other = "x";
    int changes = 0;
    // The field edits the string it is given and returns true only in a frame that changed it.
    frame([&] {
        if (overlay().textField({160, 70, 200, 30}, filter)) {
            ++changes;
        }
        overlay().textField({160, 110, 200, 30}, other);
    });
    // Text typed without focus is dropped, not saved up: it does not appear either once the field
    // is clicked below.
    overlay().typeText("lost");
    frames(1);
    EXPECT_EQ(filter, "") << "no field has the keyboard yet";
    EXPECT_FALSE(overlay().wantsKeyboard());

    overlay().click({170, 80});
    EXPECT_TRUE(overlay().wantsKeyboard());
    // Both pieces of input, the click's focus and the text, are in effect by the next frame, and
    // the whole text counts as one change.
    overlay().typeText("Show\nAd");
    frames(1);
    EXPECT_EQ(filter, "ShowAd") << "one line: breaks are left out";
    EXPECT_EQ(other, "x");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(commands(DebugCommandKind::TextField)[0].focused);
    EXPECT_FALSE(commands(DebugCommandKind::TextField)[1].focused);

    overlay().typeText("é");
    // The first backspace takes the accented letter, which is more than one byte in UTF-8, and the
    // second takes the d. Cutting single bytes would leave a broken character. The three inputs
    // together add one change.
    overlay().pressKey(engine::DebugKey::Backspace);
    overlay().pressKey(engine::DebugKey::Backspace);
    frames(1);
    EXPECT_EQ(filter, "ShowA") << "backspace removes whole characters";

    frames(1);
    EXPECT_EQ(changes, 2) << "no change, no report";

    overlay().click({900, 600});
    EXPECT_FALSE(overlay().wantsKeyboard()) << "a click elsewhere takes the focus away";
    overlay().typeText("z");
    frames(1);
    EXPECT_EQ(filter, "ShowA");

    overlay().click({170, 80});
    overlay().pressKey(engine::DebugKey::Escape);
    frames(1);
    EXPECT_FALSE(overlay().wantsKeyboard()) << "escape lets go of the keyboard";
}

TEST_F(DebugOverlayTest, AScrollViewOffsetsAndCutsItsContentAndKeepsItsScrollInRange)
{
    useDrawer();
    Vector2 scroll{0.0f, 0.0f};
    float contentHeight = 1000.0f;
    // The content is taller than the view, 1000 against 620, so a vertical bar is needed. Its 16
    // pixels leave a width of 804, which still holds the 800 of content, so no horizontal bar
    // follows. The view would end at y 730, so its clip is 610 high on a 720 screen.
    frame([&] {
        overlay().beginScrollView({10, 110, 820, 620}, scroll, {0, 0, 800, contentHeight});
        overlay().label({0, 0, 800, 20}, "first");
        overlay().label({0, 980, 800, 20}, "last");
        overlay().endScrollView();
        overlay().label({0, 0, 50, 20}, "outside");
    });
    auto labels = commands(DebugCommandKind::Label);
    // Content coordinates are shifted by the view's corner (10, 110). After the view is closed,
    // the third label is back in screen coordinates with the full clip.
    EXPECT_EQ(labels[0].rect, (Rect{10, 110, 800, 20}));
    EXPECT_EQ(labels[0].clip, (Rect{10, 110, 804, 610}))
        << "the bar takes its width from the view, and the screen cuts its foot";
    EXPECT_EQ(labels[2].rect, (Rect{0, 0, 50, 20}));
    EXPECT_EQ(labels[2].clip, (Rect{0, 0, 1280, 720}));
    ASSERT_EQ(commands(DebugCommandKind::ScrollBar).size(), 1u) << "only the bar the content needs";

    scroll = {0.0f, 150.0f};
    frames(1);
    labels = commands(DebugCommandKind::Label);
    EXPECT_EQ(labels[0].rect.y, 110.0f - 150.0f);
    EXPECT_EQ(labels[1].rect.y, 110.0f + 980.0f - 150.0f);

    // The overlay writes the corrected scroll back through the reference. The limit is 1000 - 620
    // = 380, taken from the view's full height and not the part the screen shows, and sideways
    // there is nothing to scroll.
    scroll = {50.0f, 5000.0f};
    frames(1);
    EXPECT_EQ(scroll, (Vector2{0.0f, 380.0f})) << "no further than the content's end";

    // Two notches move 80 pixels, 40 each, from 380 to 300. The second call points above the view,
    // so it is not taken.
    EXPECT_TRUE(overlay().wheel({400, 400}, 2.0f));
    frames(1);
    EXPECT_EQ(scroll.y, 300.0f) << "a wheel turned away from the user goes up";
    EXPECT_FALSE(overlay().wheel({1000, 50}, 1.0f));

    // The drawer captured the height by reference, so the next frame sees content that fits. The
    // scroll of 300 is then out of range and must fall back to 0.
    contentHeight = 100.0f;
    frames(1);
    EXPECT_EQ(scroll.y, 0.0f);
    EXPECT_TRUE(commands(DebugCommandKind::ScrollBar).empty());
}

TEST_F(DebugOverlayTest, DraggingTheThumbScrollsByTheContentsShare)
{
    useDrawer();
    Vector2 scroll{0.0f, 0.0f};
    frame([&] {
        // The content is 84 wide, just what is left beside a bar of 16, so only the vertical bar
        // appears. A quarter of the 400 is visible, which makes the thumb a quarter of 100, or 25
        // pixels.
        overlay().beginScrollView({0, 0, 100, 100}, scroll, {0, 0, 84, 400});
        overlay().endScrollView();
    });
    const DebugCommand bar = commands(DebugCommandKind::ScrollBar).at(0);
    EXPECT_EQ(bar.thumb, (Rect{84, 0, 16, 25}));
    EXPECT_TRUE(overlay().pointerDown({90, 10}));
    // The thumb has 75 pixels of free track for 300 pixels of hidden content, so one pixel of drag
    // is 4 of scroll.
    overlay().pointerMove({90, 20});
    overlay().pointerUp({90, 20});
    frames(1);
    EXPECT_EQ(scroll.y, 40.0f) << "10 pixels of a quarter-length thumb are 40 of content";
}

TEST_F(DebugOverlayTest, ADrawerWhoseOwnerIsDestroyedIsNoLongerCalled)
{
    engine::Object& owner = *world().createObject("Debugger");
    int calls = 0;
    // The lifetime ends the drawer even though this registration is still held, which keeps the
    // counter from being called on behalf of a destroyed object.
    engine::Log::Registration registration = overlay().addDrawer([&] { ++calls; }, owner.lifetime());
    frames(2);
    EXPECT_EQ(calls, 2);
    world().destroy(owner);
    frames(2);
    EXPECT_EQ(calls, 2);

    // A registration kept past the end of the run lets go without the overlay.
    engine::Log::Registration late = overlay().addDrawer([] {});
    endRun();
    late = {};
}

TEST_F(DebugOverlayTest, ADrawerThatThrowsIsLoggedAndTheOthersStillDraw)
{
    // Throws between the begin and end calls and so leaves its scroll view open. If the overlay
    // did not close it, the next drawer would be shifted and cut to 10 x 10.
    engine::Log::Registration failing = overlay().addDrawer([this] {
        Vector2 scroll;
        overlay().beginScrollView({0, 0, 10, 10}, scroll, {0, 0, 10, 10});
        throw std::runtime_error("broken panel");
    });
    engine::Log::Registration working = overlay().addDrawer([this] {
        overlay().label({0, 0, 10, 10}, "ok");
    });
    frames(1);
    EXPECT_TRUE(log_.contains("broken panel"));
    const std::vector<DebugCommand>& drawn = overlay().lastFrame();
    // Looks at the last command, since the failed drawer ran first and may have recorded some of
    // its own.
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().text, "ok");
    EXPECT_EQ(drawn.back().clip, (Rect{0, 0, 1280, 720})) << "the failed drawer's scroll view was closed";
}

TEST_F(DebugOverlayTest, TextHeightFollowsTheWrappedLinesAndIgnoresRichTags)
{
    DebugStyle style = DebugStyle::label();
    style.fontSize = 10;
    style.padding = 0.0f;
    const float line = DebugOverlay::lineHeight(10.0f);
    // The estimate: 5 pixels per character at size 10.
    EXPECT_EQ(overlay().textHeight("", 100, style), line);
    EXPECT_EQ(overlay().textHeight("aaaa bbbb cccc", 50, style), line) << "no wrap unless the style wraps";
    style.wordWrap = true;
    // Nine characters, two words and their space, need 45 pixels. At 40 each of the three words
    // gets its own line, and at 45 the first two share one.
    EXPECT_EQ(overlay().textHeight("aaaa bbbb cccc", 40, style), 3 * line);
    EXPECT_EQ(overlay().textHeight("aaaa bbbb cccc", 45, style), 2 * line)
        << "a line may fill the width exactly";
    // Only the nine visible characters count. With the tags measured as text this would never fit
    // on one line.
    EXPECT_EQ(overlay().textHeight("<color=#FF0000>aaaa</color> bbbb", 45, style), line);
    EXPECT_EQ(overlay().textHeight("<color=#FF0000>aaaa</color> bbbb", 40, style), 2 * line);
    EXPECT_EQ(overlay().textHeight("one\ntwo", 500, style), 2 * line);
    // Padding of 3 on both sides leaves 44 of the 50 pixels, one short of the 45 needed, so the
    // text wraps. The same padding adds 6 to the height.
    style.padding = 3.0f;
    EXPECT_EQ(overlay().textHeight("aaaa bbbb", 50, style), 2 * line + 6) << "padding narrows and heightens";

    // The five runs are the coloured word, the colon with its space, the bold x, the space after
    // it and the italic rest. The second starts at x 18: 3 of padding and three characters of 5.
    const std::vector<engine::DebugTextRun> runs =
        overlay().layoutText("<color=#FFA500>VLQ</color>: <b>x</b> <i><unknown></i>", {0, 0, 400, 40}, style);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "VLQ");
    EXPECT_NEAR(runs[0].color.g, 0.647f, 0.01f);
    EXPECT_EQ(runs[1].text, ": ");
    EXPECT_EQ(runs[1].color, style.textColor);
    EXPECT_EQ(runs[1].position, (Vector2{18, 3}));
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(runs[4].text, "<unknown>") << "a tag not understood is shown";
    EXPECT_TRUE(runs[4].italic);
    EXPECT_EQ(runs[0].position, (Vector2{3, 3}));
}

TEST_F(DebugOverlayTest, LayoutStacksRowsAndColumnsInsideAnAreaAndCutsAtItsBottom)
{
    useDrawer();
    DebugStyle panel = DebugStyle::box();
    // With no padding on panel or text, the expected rectangles are sums of the area's corner, the
    // column width and the line height.
    panel.padding = 0.0f;
    DebugStyle text = DebugStyle::label();
    text.padding = 0.0f;
    text.fontSize = 10;
    const float line = DebugOverlay::lineHeight(10.0f);
    frame([&] {
        overlay().beginArea({20, 460, 1240, 240}, panel);
        overlay().beginHorizontal();
        for (const char* header : {"Player Logs", "Error Logs"}) {
            // A column has a fixed width of 400, so the second starts at 20 + 400 = 420. Each
            // begin has to be matched by its end before the row can go on.
            overlay().beginVertical(400);
            overlay().layoutLabel(header, text);
            overlay().layoutLabel("line", text);
            overlay().endVertical();
        }
        overlay().endHorizontal();
        overlay().layoutLabel("below", text);
        overlay().endArea();
    });
    const auto labels = commands(DebugCommandKind::Label);
    ASSERT_EQ(labels.size(), 5u);
    EXPECT_EQ(labels[0].rect, (Rect{20, 460, 400, line}));
    EXPECT_EQ(labels[1].rect, (Rect{20, 460 + line, 400, line}));
    EXPECT_EQ(labels[2].rect, (Rect{420, 460, 400, line})) << "the second column beside the first";
    EXPECT_EQ(labels[4].rect, (Rect{20, 460 + 2 * line, 1240, line}))
        << "the next row below the tallest column";
    // The area ends at y 700, above the screen's foot, so it is the area that sets this clip.
    EXPECT_EQ(labels[4].clip, (Rect{20, 460, 1240, 240}));
    ASSERT_EQ(commands(DebugCommandKind::Box).size(), 1u) << "the area's background";
    EXPECT_EQ(overlay().screenSize(), (Vector2{1280, 720}));
}

} // namespace

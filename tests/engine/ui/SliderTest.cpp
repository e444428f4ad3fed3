/*
 * Tests the one set of rules a slider's value goes through, whether it comes from code, from a
 * changed range or from a drag: clamp to the range, snap if whole numbers are asked for, and
 * notify only if the result differs. A listener appends each notified value to changes_, which the
 * tests compare as a whole list, so a missing, extra or misplaced notification fails.
 */
#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

class SliderTest : public UiTest {
protected:
    // Makes a slider on a new canvas over the whole screen. The range and snapping are set before
    // the value, which they limit, and the listener comes last, so that nothing from the set-up
    // reaches changes_.
    engine::Slider& slider(float minimum, float maximum, bool whole, float value)
    {
        engine::Object& made = element("Slider", canvas("Canvas"));
        made.addComponent<engine::Image>();
        engine::Slider& added = *made.addComponent<engine::Slider>();
        added.setMinValue(minimum);
        added.setMaxValue(maximum);
        added.setWholeNumbers(whole);
        added.setValueWithoutNotify(value);
        added.onValueChanged.addListener([this](float changed) { changes_.push_back(changed); });
        return added;
    }

    std::vector<float> changes_;
};

TEST_F(SliderTest, EveryValueIsClampedAndSnappedAndOnlyARealChangeNotifies)
{
    struct Case {
        const char* what;
        bool whole;
        float set;
        float expected;
    };
    const float nan = std::nanf("");
    // Each case starts at 5 in [0, 10].
    const std::vector<Case> cases = {
        {"inside the range", false, 2.5f, 2.5f},
        {"below the range", false, -3.0f, 0.0f},
        {"above the range", false, 12.0f, 10.0f},
        {"the same value", false, 5.0f, 5.0f},
        {"whole numbers: a half goes to even", true, 2.5f, 2.0f},
        {"whole numbers: the other half", true, 3.5f, 4.0f},
        {"whole numbers: rounds back to the value", true, 5.4f, 5.0f},
        {"whole numbers: clamped first", true, 10.6f, 10.0f},
        {"not a number", false, nan, 5.0f},
    };
    start();
    for (const Case& testCase : cases) {
        changes_.clear();
        engine::Slider& tested = slider(0.0f, 10.0f, testCase.whole, 5.0f);
        tested.setValue(testCase.set);
        EXPECT_EQ(tested.value(), testCase.expected) << testCase.what;
        // A result equal to the starting 5 means no change, so no notification is expected; 5.4
        // snapped back to 5 counts as that too.
        const std::vector<float> expected =
            testCase.expected == 5.0f ? std::vector<float>{} : std::vector<float>{testCase.expected};
        EXPECT_EQ(changes_, expected) << testCase.what;
    }
}

TEST_F(SliderTest, CodeWithoutNotifyARangeChangeAndADragFollowTheSameRules)
{
    start();
    engine::Slider& volume = slider(0.0f, 10.0f, true, 5.0f);
    volume.setValueWithoutNotify(7.0f);
    EXPECT_EQ(volume.value(), 7.0f);
    // This change does notify: it is the leading 6 in the list below, while the silent 7 is
    // absent.
    volume.setMaxValue(6.0f);
    EXPECT_EQ(volume.value(), 6.0f) << "a narrower range pulls the value in";

    // The slider spans the 100-pixel width of the screen.
    ui().pointerDown({25.0f, 100.0f});
    // The range is now 0 to 6 over 100 pixels, so x 80 means 4.8. At x 300 the value stays at the
    // maximum of 6, and the release there adds nothing.
    ui().pointerMove({80.0f, 100.0f});
    ui().pointerMove({300.0f, 100.0f});
    ui().pointerUp({300.0f, 100.0f});
    EXPECT_EQ(changes_, (std::vector<float>{6.0f, 2.0f, 5.0f, 6.0f}))
        << "1.5 rounds to 2, 4.8 to 5, past the end";

    changes_.clear();
    // The group goes on the canvas above the slider, whose own settings stay untouched.
    volume.object().parentObject()->addComponent<engine::CanvasGroup>()->setInteractable(false);
    ui().pointerDown({50.0f, 100.0f});
    ui().pointerUp({50.0f, 100.0f});
    EXPECT_TRUE(changes_.empty()) << "a slider that cannot be worked ignores the pointer";
}

} // namespace
} // namespace uitest

/*
 * Tests two toggles side by side in one group, driven by taps and by code. Each real change is
 * noted in calls() with the toggle's name and new state, so the order between the pair is checked
 * too.
 */
#include "engine/ui/Toggle.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

class ToggleTest : public UiTest {};

TEST_F(ToggleTest, AGroupKeepsOneToggleOnAndEveryRealChangeNotifies)
{
    start();
    engine::Object& root = canvas("Canvas");
    engine::Ref<engine::ToggleGroup> group = root.addComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    for (const char* name : {"Left", "Right"}) {
        engine::Object& made =
            element(name, root, {name[0] == 'L' ? 0.0f : 0.5f, 0.0f}, {name[0] == 'L' ? 0.5f : 1.0f, 1.0f});
        made.addComponent<engine::Image>();
        engine::Toggle& toggle = *made.addComponent<engine::Toggle>();
        toggle.setGroup(group);
        // The pointer is captured by value and points to a string literal, so it outlives the
        // loop.
        toggle.onValueChanged.addListener(
            [name](bool on) { calls().push_back(std::string(name) + (on ? " on" : " off")); });
        toggles.push_back(&toggle);
    }
    engine::Toggle& left = *toggles[0];
    engine::Toggle& right = *toggles[1];

    left.setIsOn(true);
    ui().tap({25.0f, 100.0f});
    EXPECT_TRUE(left.isOn()) << "the one that is on cannot be clicked off";
    // Turning Right on makes the group turn Left off, and Left's notification comes first.
    ui().tap({75.0f, 100.0f});
    EXPECT_EQ(calls(), (std::vector<std::string>{"Left on", "Left off", "Right on"}));
    EXPECT_TRUE(right.isOn());

    calls().clear();
    // Now the toggle that is on may be tapped off, leaving none on.
    group->setAllowSwitchOff(true);
    ui().tap({75.0f, 100.0f});
    left.setIsOnWithoutNotify(true);
    EXPECT_EQ(calls(), (std::vector<std::string>{"Right off"}));
    EXPECT_TRUE(left.isOn());
}

} // namespace
} // namespace uitest

/*
 * Checks the calls that a scene authors on UI events: their order against listeners added at run
 * time, and the load errors for calls that cannot be bound. Taps go through the real pointer path
 * to a button, and whatever is called adds a line to the shared call list, which is cleared
 * between taps. Bad scenes must refuse to start and log where the fault lies.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

class AuthoredCallTest : public UiTest {};

TEST_F(AuthoredCallTest, AClickCallsTheAuthoredCallsFirstThenTheRuntimeListenersAsTheyWereWhenItBegan)
{
    start(1);
    engine::Button& play = component<engine::Button>("Play");
    ASSERT_EQ(play.onClick.authoredCalls().size(), 2u);
    // Declared before the first listener because that one captures it by reference, while the id
    // is assigned only when the second is added.
    engine::ListenerId removed;
    play.onClick.addListener([&] {
        calls().push_back("runtime first");
        play.onClick.removeListener(removed);
    });
    removed = play.onClick.addListener([] { calls().push_back("runtime removed"); });
    // The menu's Play button is 200 x 100 around the centre of the 100 x 200 screen; its label lets pointers
    // through.
    const engine::Vector2 centre = play.object().getComponent<engine::Graphic>()->screenRect().center();
    EXPECT_EQ(centre, (engine::Vector2{50.0f, 100.0f}));

    // The second listener still runs although the first has just removed it, and the armed
    // listener, added during this click, has to wait for the next.
    ui().tap(centre);
    EXPECT_EQ(calls(), (std::vector<std::string>{"authored", "runtime first", "runtime removed"}))
        << "a listener added or removed during the click changes the next one";

    calls().clear();
    ui().tap(centre);
    EXPECT_EQ(calls(), (std::vector<std::string>{"authored", "runtime first", "armed listener"}));

    calls().clear();
    play.onClick.removeAllRuntimeListeners();
    ui().tap(centre);
    EXPECT_EQ(calls(), (std::vector<std::string>{"authored"})) << "the authored calls stay";
}

TEST_F(AuthoredCallTest, ABadCallIsALoadErrorNamingFileObjectComponentAndField)
{
    struct Case {
        int scene;
        std::vector<std::string> named;
    };
    const std::vector<Case> cases = {
        {2, {"scenes/bad-method.json", "Canvas/Quit", "Button", "onClick", "no method 'Missing' on CallLog"}},
        {3,
         {"scenes/bad-argument.json", "Canvas/Volume", "Slider", "onValueChanged", "'Note' takes a string"}},
    };
    for (const Case& testCase : cases) {
        restart();
        // Keeps the first error below from being one left by an earlier scene.
        log_.clear();
        EXPECT_FALSE(runtime().start(testCase.scene));
        const std::vector<std::string> errors = log_.messages(engine::LogLevel::Error);
        ASSERT_FALSE(errors.empty()) << "scene " << testCase.scene;
        for (const std::string& part : testCase.named) {
            EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0] << " lacks " << part;
        }
    }
}

} // namespace
} // namespace uitest

// The room computer: its screensaver, boot and channel typed on the
// on-screen keyboard; the cinema screen that plays the channel selected.

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/data/Preferences.h"
#include "engine/input/ScreenKeyboard.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoFile.h"
#include "engine/video/VideoPlayer.h"
#include "game/flow/ChannelVideosManager.h"
#include "game/flow/EasterEggsManager.h"
#include "game/flow/RoomComputerBehaviour.h"
#include "tests/game/flow/PortRecorder.h"
#include "tests/support/RuntimeTest.h"

namespace {

using engine::ScreenKeyboardStatus;

// Builds the level in code and drives the computer through the same calls a player's use would
// make. Tests call startLevel() first, then boot(), and only then typeChannel(), since the
// computer ignores uses while it boots.
class RoomComputerTest : public enginetest::RuntimeTest {
protected:
    // The timing checks rest on this 0.05 s frame: 0.2 s between boot lines is four frames, and
    // 0.25 s between dot changes is five.
    RoomComputerTest() : RuntimeTest("flow") { useFrame(0.05); }

    // A level with the channel list and the computer, whose screen has
    // three boot lines; the player's movement and look are recorded.
    void startLevel(const std::string& storedChannel = {})
    {
        start(10);
        // The preference is written after the runtime exists but before the computer wakes, so
        // that the computer finds it at its start. An empty argument leaves nothing stored.
        if (!storedChannel.empty()) {
            runtime().preferences().setString(RoomComputerBehaviour::computerChannelKey, storedChannel);
        }
        engine::Ref<engine::Object> list = world().createObject("Channels");
        channels = list->addComponent<EasterEggsManager>();
        // Each key differs from its display name, so a test can tell which of the two a label
        // shows.
        channels->easterEggs = {{"Brimwold", "Brimwold TV", "videos/channel-brimwold.mp4", ""},
                                {"Nightwatch", "Night Watch", "videos/channel-nightwatch.mp4", ""},
                                {"Vuz", "VUZ 24h", "videos/channel-vuz.mp4", ""}};
        // The channel list's component owns the player slots, so the recorder must be attached
        // after that component is created.
        player.attach(*channels);

        // Authored before it wakes, as a scene file sets its fields.
        engine::Ref<engine::Object> root = world().createObject("RoomComputer");
        // While the root is inactive the computer does not wake, which leaves time to fill in its
        // references. Activating it earlier would start it with empty fields.
        root->setActive(false);
        screensaver = world().createObject("Salvapantallas");
        screensaver->setParent(&*root);
        screensaverFade = screensaver->addComponent<engine::CanvasGroup>();
        screen = world().createObject("PantallaNormal");
        screen->setParent(&*root);
        computer = root->addComponent<RoomComputerBehaviour>();
        computer->salvapantallas = screensaver;
        computer->pantallaNormal = screen;
        for (int i = 0; i < 3; ++i) {
            computer->lines.emplace_back(label("Line" + std::to_string(i))->object());
        }
        computer->channelNameTitleText = label("Title");
        computer->channelNameText = label("Name");
        computer->errorMessage = label("Error");
        computer->dots = label("Dots");
        root->setActive(true);
        frames(1);
    }

    // The label becomes a child of `screen`, which must already have been created.
    engine::Ref<engine::Text> label(const std::string& name)
    {
        engine::Ref<engine::Object> object = world().createObject(name);
        object->setParent(&*screen);
        return object->addComponent<engine::Text>();
    }

    // Looks at the label's own flag and ignores its parents, so it can be true while the whole
    // screen is hidden.
    static bool shown(const engine::Ref<engine::Text>& text) { return text->object().activeSelf(); }

    double now() { return runtime().time().time(); }

    engine::ScreenKeyboard& keyboard() { return runtime().service<engine::ScreenKeyboard>(); }

    // A booted computer: the first use and the whole boot.
    void boot()
    {
        computer->InteractWithKeyboard();
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_GT(framesUntil([this] { return computer->videoProgramReady; }), 0);
    }

    // Types on the keyboard the computer opens and closes it as told.
    void typeChannel(const std::string& text, ScreenKeyboardStatus how)
    {
        // Needs a booted computer, as an earlier use would open no keyboard.
        computer->InteractWithKeyboard();
        frames(1);
        ASSERT_TRUE(keyboard().visible());
        keyboard().type(text);
        keyboard().close(how);
        // Gives the computer time to notice the closed keyboard and check the text before the
        // caller looks at the result.
        frames(2);
    }

    std::string stored()
    {
        return runtime().preferences().getString(RoomComputerBehaviour::computerChannelKey);
    }

    flowtest::PlayerRecorder player;
    engine::Ref<EasterEggsManager> channels;
    engine::Ref<RoomComputerBehaviour> computer;
    engine::Ref<engine::Object> screensaver;
    engine::Ref<engine::CanvasGroup> screensaverFade;
    engine::Ref<engine::Object> screen;
};

TEST_F(RoomComputerTest, TheFirstUseFadesTheScreensaverThenTheLinesAppearOneByOneBeforeTypingIsPossible)
{
    startLevel();
    EXPECT_TRUE(screensaver->activeSelf());
    EXPECT_FALSE(screen->activeSelf());
    // Before the boot the label holds the bare key; the display name "Brimwold TV" replaces it
    // once the channel is selected.
    EXPECT_EQ(computer->channelNameText->text(), "Brimwold") << "nothing stored: the default channel";

    const double used = now();
    computer->InteractWithKeyboard();
    EXPECT_TRUE(computer->keyboardEnabled);
    frames(1);
    // This second use comes during the fade and must neither open the keyboard nor restart the
    // boot, which the times measured from `used` would reveal.
    computer->InteractWithKeyboard();
    frames(1);
    EXPECT_FALSE(keyboard().visible()) << "a use while the computer boots does nothing";
    // Strictly between 0 and 1, which shows a gradual fade rather than a switch.
    EXPECT_GT(screensaverFade->alpha(), 0.0f);
    EXPECT_LT(screensaverFade->alpha(), 1.0f);

    // When each line appears, and when the program is ready.
    std::vector<double> appeared(computer->lines.size(), -1.0);
    framesUntil([&] {
        for (std::size_t i = 0; i < appeared.size(); ++i) {
            // The parent's flag is tested too, because a line can be active in itself while the
            // screen around it is still hidden. The -1 marks a line not yet seen, so only its
            // first appearance is timed.
            if (appeared[i] < 0.0 && screen->activeSelf() && computer->lines[i]->activeSelf()) {
                appeared[i] = now();
            }
        }
        return computer->videoProgramReady;
    });
    const double ready = now();
    EXPECT_FALSE(screensaver->activeSelf());
    EXPECT_TRUE(screen->activeSelf());
    for (std::size_t i = 0; i < appeared.size(); ++i) {
        // One second of fade, then a line every 0.2 s: 1.0, 1.2 and 1.4 s after the use, with the
        // program ready at 1.6 s. The tolerance is one 0.05 s frame plus a little for rounding.
        EXPECT_NEAR(appeared[i] - used, 1.0 + 0.2 * static_cast<double>(i), 0.051) << "line " << i;
    }
    EXPECT_NEAR(ready - used, 1.0 + 0.2 * 3.0, 0.051) << "ready 0.2 s after the last line";
    EXPECT_FALSE(keyboard().visible()) << "the boot types nothing";

    // Ready, it re-selects the channel it started with.
    EXPECT_EQ(computer->channelNameText->text(), "Brimwold TV");
    EXPECT_TRUE(shown(computer->channelNameTitleText));
    EXPECT_FALSE(shown(computer->errorMessage));
    EXPECT_TRUE(channels->cinemaEnabled);
    EXPECT_EQ(channels->selectedEE.channelKey, "Brimwold");

    // The dots go round every 0.25 s (looked at between their steps).
    frames(2);
    std::vector<std::string> dots;
    // Four samples, five frames (0.25 s) apart, fall on successive steps of the dots.
    for (int i = 0; i < 4; ++i) {
        dots.push_back(computer->dots->text());
        frames(5);
    }
    // Only the fourth entry carries the check: it must equal the first, so the pattern repeats
    // after three steps.
    EXPECT_EQ(dots, (std::vector<std::string>{dots[0], dots[1], dots[2], dots[0]}));
    EXPECT_NE(dots[0], dots[1]);
    EXPECT_NE(dots[1], dots[2]);
}

TEST_F(RoomComputerTest, ATypedKeyInAnyLetterCaseSelectsItsChannelShowsItsNameAndIsStored)
{
    startLevel();
    boot();
    computer->InteractWithKeyboard();
    frames(1);
    EXPECT_TRUE(keyboard().visible());
    EXPECT_EQ(keyboard().text(), "") << "it opens empty";
    // Movement and look are locked while typing; seeing false here gives meaning to the true
    // values checked after closing.
    EXPECT_FALSE(player.canMove);
    EXPECT_FALSE(player.canLook);
    keyboard().type("nIGHTwatch");
    keyboard().close(ScreenKeyboardStatus::Done);
    frames(2);

    EXPECT_TRUE(player.canMove);
    EXPECT_TRUE(player.canLook);
    EXPECT_EQ(computer->channelNameText->text(), "Night Watch") << "the record's name, not the typed text";
    EXPECT_TRUE(channels->cinemaEnabled);
    EXPECT_EQ(channels->selectedEE.videoURL, "videos/channel-nightwatch.mp4");
    // The stored spelling is the list's own: "nIGHTwatch" was typed, "Nightwatch" is kept.
    EXPECT_EQ(stored(), "Nightwatch") << "the valid key typed is stored";
}

TEST_F(RoomComputerTest, AnEmptyOrUnknownNameShowsTheErrorAndClearsTheCinemaEvenWhenCancelled)
{
    struct Case {
        const char* typed;
        ScreenKeyboardStatus how;
    };
    startLevel();
    boot();
    // The texts are near misses: a key with one letter too many, nothing at all, a part of a
    // display name, and a valid key behind a space, which shows that spaces are not trimmed. The
    // closing status varies as well, since it must not decide the outcome.
    for (const Case& c :
         {Case{"Nightwatchs", ScreenKeyboardStatus::Done}, Case{"", ScreenKeyboardStatus::Done},
          Case{"tv", ScreenKeyboardStatus::Canceled}, Case{" vuz", ScreenKeyboardStatus::LostFocus}}) {
        // Selecting a valid channel first means that the error and the cleared cinema come from
        // this case and not from the one before.
        typeChannel("Vuz", ScreenKeyboardStatus::Done);
        ASSERT_TRUE(channels->cinemaEnabled);
        typeChannel(c.typed, c.how);
        EXPECT_TRUE(shown(computer->errorMessage)) << "typed '" << c.typed << "'";
        EXPECT_FALSE(shown(computer->channelNameText)) << c.typed;
        EXPECT_FALSE(shown(computer->channelNameTitleText)) << c.typed;
        EXPECT_FALSE(channels->cinemaEnabled) << c.typed;
        // "Vuz" is left from the valid entry at the top of the loop.
        EXPECT_EQ(stored(), "Vuz") << "an unknown name stores nothing";
    }
    // Cancelling still checks what the keyboard holds.
    typeChannel("brimwold", ScreenKeyboardStatus::Canceled);
    EXPECT_EQ(computer->channelNameText->text(), "Brimwold TV");
    EXPECT_FALSE(shown(computer->errorMessage));
    EXPECT_TRUE(shown(computer->channelNameText));
}

TEST_F(RoomComputerTest, LeavingTheLevelWhileTypingPutsTheKeyboardAway)
{
    startLevel();
    boot();
    computer->InteractWithKeyboard();
    frames(1);
    ASSERT_TRUE(keyboard().visible());
    // The computer goes with its level, but the keyboard is a runtime service that stays, so it
    // has to be closed on the way out.
    world().loadScene(5);
    frames(2);
    EXPECT_FALSE(keyboard().visible()) << "it would keep every key from the next scene";
    EXPECT_EQ(keyboard().status(), ScreenKeyboardStatus::Canceled);
}

TEST_F(RoomComputerTest, TheStoredChannelIsShownAtStartAndSelectedAtTheEndOfTheBoot)
{
    // Stored in lower case on purpose: it is shown as stored until the boot matches it to its
    // record, after which the preference holds "Vuz".
    startLevel("vuz");
    EXPECT_EQ(computer->channelNameText->text(), "vuz");
    EXPECT_FALSE(channels->cinemaEnabled) << "nothing is selected before the boot";
    boot();
    EXPECT_EQ(computer->channelNameText->text(), "VUZ 24h");
    EXPECT_EQ(channels->selectedEE.channelKey, "Vuz");
    EXPECT_EQ(stored(), "Vuz");
}

TEST_F(RoomComputerTest, TheSelectionOutlivesTheJourneyAndTheCinemaScreenPlaysIt)
{
    startLevel();
    boot();
    typeChannel("NIGHTWATCH", ScreenKeyboardStatus::Done);
    world().loadScene(5);
    frames(2);
    ASSERT_TRUE(EasterEggsManager::instance) << "the channel list is kept across loads";
    // The same object, not a fresh list from the new scene, so the selection made before the
    // journey is still in it.
    EXPECT_EQ(EasterEggsManager::instance.get(), channels.get());
    EXPECT_FALSE(RoomComputerBehaviour::instance) << "the computer stays in its level";

    engine::Ref<engine::Object> cinema = world().createObject("CinemaScreen");
    engine::Ref<engine::VideoPlayer> video = cinema->addComponent<engine::VideoPlayer>();
    // Keeps the player from starting by itself, so that what it plays is the screen manager's
    // doing.
    video->setPlayOnAwake(false);
    engine::Ref<engine::Text> name = cinema->addComponent<engine::Text>();
    engine::Ref<ChannelVideosManager> screenManager = cinema->addComponent<ChannelVideosManager>();
    // Set after the component is added but before the next frame, during which the selected
    // channel reaches the label and the player.
    screenManager->videoPlayer = video;
    screenManager->channelName = name;
    frames(1);
    EXPECT_EQ(name->text(), "Night Watch");
    EXPECT_EQ(video->source(), "videos/channel-nightwatch.mp4");

    // Cleared, the next cinema plays nothing.
    channels->RemoveSelectedChannel();
    engine::Ref<engine::Object> second = world().createObject("SecondScreen");
    engine::Ref<engine::VideoPlayer> idle = second->addComponent<engine::VideoPlayer>();
    idle->setPlayOnAwake(false);
    // No name label is given to this screen, so the case also covers a manager with `channelName`
    // left unset.
    second->addComponent<ChannelVideosManager>()->videoPlayer = idle;
    frames(1);
    EXPECT_EQ(idle->source(), "");
    EXPECT_FALSE(idle->isPlaying());
}

} // namespace

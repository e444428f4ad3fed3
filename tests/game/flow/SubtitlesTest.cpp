/*
 * Puts a SubtitlesManager into the running menu with hand-made line and title objects, then checks
 * what it shows and for how long. A show call writes the text, turns the line's object on at zero
 * opacity and fades it up to `alpha`; after a time set by the text's length the line fades out for
 * 0.25 seconds and its object is turned off. The language and the subtitles switch live on the
 * GameManager, and the tests change them there. SetUp has to fill in the manager's fields before
 * the object that holds it is activated.
 */
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/SubtitlesManager.h"
#include "tests/game/flow/FlowFixture.h"

namespace flowtest {
namespace {

constexpr float kLineAlpha = 0.8f;
constexpr int kEnglish = 1;
constexpr int kChinese = 6;

// The menu, in English, with a subtitles manager made in it: a title label
// and two lines, each an object with its opacity group and its text.
class SubtitlesTest : public FlowTest {
protected:
    struct LineObjects {
        engine::Ref<engine::Object> object;
        engine::Ref<engine::CanvasGroup> group;
        engine::Ref<engine::Text> text;
    };

    void SetUp() override
    {
        FlowTest::SetUp();
        toMenu();
        ASSERT_TRUE(GameManager::instance);
        primary_ = makeLine("PrimaryLine");
        secondary_ = makeLine("SecondaryLine");
        engine::Ref<engine::Object> titleObject = world().createObject("Title");
        titleObject->setActive(false);
        title_ = titleObject->addComponent<engine::Text>();
        titleObject->addComponent<engine::LocalizedText>();

        engine::Ref<engine::Object> holder = world().createObject("Subtitles");
        // The manager wakes when its object is active, and waking reads the line objects and looks
        // up their opacity groups. The object therefore stays off until the fields are set;
        // AManagerWithoutLineObjectsWarnsAndDoesNotFail shows the other order.
        holder->setActive(false);
        manager_ = holder->addComponent<SubtitlesManager>();
        manager_->title = title_;
        manager_->msgContent = primary_.object;
        manager_->messageText = primary_.text;
        manager_->secondaryMsgContent = secondary_.object;
        manager_->secondaryMessageText = secondary_.text;
        manager_->alpha = kLineAlpha;
        holder->setActive(true);
        ASSERT_EQ(SubtitlesManager::instance.get(), manager_.get());
    }

    LineObjects makeLine(const std::string& name)
    {
        LineObjects line;
        line.object = world().createObject(name);
        line.group = line.object->addComponent<engine::CanvasGroup>();
        line.text = line.object->addComponent<engine::Text>();
        return line;
    }

    // Tells whether the object is on, not whether it can be seen: a line at zero opacity still
    // counts as shown.
    static bool shown(const LineObjects& line) { return line.object->activeSelf(); }
    static void setSubtitles(bool on) { GameManager::instance->subtitlesEnabled = on; }

    // Seconds from now until the line's object goes, at most `limit`.
    double secondsUntilHidden(const LineObjects& line, double limit = 30.0)
    {
        const double from = now();
        // The result of stepUntil is dropped: if the line never goes, about `limit` comes back and
        // the caller's comparison fails on that.
        stepUntil([&] { return !shown(line); }, limit);
        return now() - from;
    }

    LineObjects primary_;
    LineObjects secondary_;
    engine::Ref<engine::Text> title_;
    engine::Ref<SubtitlesManager> manager_;
};

TEST_F(SubtitlesTest, WakingTakesTheGroupsAndHidesTheLines)
{
    EXPECT_EQ(manager_->canvasGroup.get(), primary_.group.get());
    EXPECT_EQ(manager_->secondaryCanvasGroup.get(), secondary_.group.get());
    EXPECT_FALSE(shown(primary_));
    EXPECT_FALSE(shown(secondary_));
    EXPECT_DOUBLE_EQ(manager_->durationPerCaracter, 0.1);
}

TEST_F(SubtitlesTest, ALineFadesInAndStaysForItsLengthTwiceAsLongInChinese)
{
    const std::string forty(40, 'a');
    // 40 characters at 0.1 seconds make 4, and at the doubled 0.2 for Chinese make 8.
    const std::vector<std::pair<int, double>> cases{{kEnglish, 4.0}, {kChinese, 8.0}};
    for (const auto& [language, stay] : cases) {
        GameManager::instance->selectedLanguage = language;
        manager_->ShowLocalizedSubtitle(forty, true);
        EXPECT_TRUE(shown(primary_)) << language;
        EXPECT_EQ(primary_.text->text(), forty);
        EXPECT_FLOAT_EQ(primary_.group->alpha(), 0.0f);
        seconds(0.4);
        EXPECT_FLOAT_EQ(primary_.group->alpha(), kLineAlpha) << language;
        // With the 0.4 already run this stops 0.1 seconds before the hide: 0.4 + 3.5 = 3.9 of 4 in
        // English, 0.4 + 7.5 = 7.9 of 8 in Chinese.
        seconds(stay - 0.5);
        EXPECT_TRUE(shown(primary_)) << language;
        EXPECT_FLOAT_EQ(primary_.group->alpha(), kLineAlpha) << language;
        // The hide is due at `stay`, then a fade of 0.25 s (to a frame or two).
        const double left = secondsUntilHidden(primary_);
        EXPECT_NEAR(left, 0.1 + 0.25, 0.11) << language;
        EXPECT_FLOAT_EQ(primary_.group->alpha(), 0.0f) << language;
    }
    GameManager::instance->selectedLanguage = kEnglish;
    EXPECT_DOUBLE_EQ(manager_->DurationPerCharacter(), 0.1);
    GameManager::instance->selectedLanguage = kChinese;
    EXPECT_DOUBLE_EQ(manager_->DurationPerCharacter(), 0.2);
}

// The same, stepped in frames of 1/8 s, where a hide due at a whole frame
// comes in that frame.
class SubtitlesOnExactFramesTest : public SubtitlesTest {
protected:
    void SetUp() override
    {
        // Must come before the base SetUp, which already steps the game to the menu.
        useFrame(0.125);
        SubtitlesTest::SetUp();
    }
};

TEST_F(SubtitlesOnExactFramesTest, ALineGoesInTheFrameItsTimeEnds)
{
    struct Case {
        int language;
        int length;
        double stay;
    };
    // Every stay plus the 0.25-second fade is a whole number of 1/8-second frames: 0.75 is 6 of
    // them, 4.25 is 34, 8.25 is 66 and 7.75 is 62.
    const std::vector<Case> cases{
        {kEnglish, 5, 0.5}, {kEnglish, 40, 4.0}, {kChinese, 40, 8.0}, {kEnglish, 75, 7.5}};
    for (const Case& c : cases) {
        GameManager::instance->selectedLanguage = c.language;
        manager_->ShowLocalizedSubtitle(std::string(static_cast<std::size_t>(c.length), 'a'), true);
        // The hide is due at `stay`, then the fade out takes 0.25 s.
        EXPECT_DOUBLE_EQ(secondsUntilHidden(primary_), c.stay + 0.25) << c.length << " in " << c.language;
    }
}

TEST_F(SubtitlesTest, TheTimeCountsSixteenBitUnitsNotBytes)
{
    // Eleven two-byte letters and one four-byte sign: 13 units, 26 bytes.
    const std::string text = "ééééééééééé"
                             "\xF0\x9F\x98\x80";
    // Guards the literal itself: 11 x 2 + 4 = 26 holds only if the letters are stored as UTF-8 in
    // their two-byte form.
    ASSERT_EQ(text.size(), 26u);
    manager_->ShowLocalizedSubtitle(text, true);
    // 13 units at 0.1 seconds give 1.3. Counting characters would give 1.2 and counting bytes 2.6,
    // and the tolerance of 0.06 rules out both.
    EXPECT_NEAR(secondsUntilHidden(primary_), 1.3 + 0.25, 0.06);
}

TEST_F(SubtitlesTest, KeysAreTranslatedUnlessFinalAndAnUnknownKeyShowsItself)
{
    struct Case {
        std::string txt;
        bool final;
        std::string shownText;
    };
    const std::vector<Case> cases{{"map_barrio", false, "Neighbourhood"},
                                  {"map_barrio", true, "map_barrio"},
                                  {"line_nobody_wrote", false, "line_nobody_wrote"},
                                  {"", false, ""}};
    for (const Case& c : cases) {
        manager_->ShowSecondaryLocalizedSubtitle(c.txt, c.final);
        EXPECT_TRUE(shown(secondary_)) << c.txt;
        EXPECT_EQ(secondary_.text->text(), c.shownText) << c.txt;
        EXPECT_FALSE(shown(primary_));
    }
    // The empty text has no time on screen: it goes at the next hide.
    EXPECT_NEAR(secondsUntilHidden(secondary_), 0.25, 0.11);
}

TEST_F(SubtitlesTest, ANewLineReplacesTheShownOneAndRestartsItsTime)
{
    manager_->ShowLocalizedSubtitle(std::string(40, 'a'), true);
    manager_->ShowSecondaryLocalizedSubtitle(std::string(10, 'c'), true);
    seconds(3.0);
    // The first line's hide was due at 4 s; the new one stays 2 s from now.
    manager_->ShowLocalizedSubtitle(std::string(20, 'b'), true);
    EXPECT_EQ(primary_.text->text(), std::string(20, 'b'));
    EXPECT_FALSE(shown(secondary_)) << "the secondary line keeps its own time";
    // This reaches 4.5 seconds, past the 4 at which the first line would have gone. The new line
    // is due at 3 + 2 = 5, which leaves the 0.5 measured below.
    seconds(1.5);
    EXPECT_TRUE(shown(primary_));
    EXPECT_FLOAT_EQ(primary_.group->alpha(), kLineAlpha);
    EXPECT_NEAR(secondsUntilHidden(primary_), 0.5 + 0.25, 0.06);
}

TEST_F(SubtitlesTest, WithSubtitlesOffLinesAreNeitherShownNorHidden)
{
    manager_->ShowLocalizedSubtitle(std::string(10, 'a'), true);
    manager_->ShowSecondaryLocalizedSubtitle(std::string(10, 'b'), true);
    // Lets both lines finish fading in, before the hides due at 1 second; the opacities checked
    // later must then still be at `alpha`.
    seconds(0.5);
    setSubtitles(false);

    manager_->ShowLocalizedSubtitle("map_barrio", false);
    manager_->ShowLocalizedMessageWithReplace("message_nextscene", "Hut");
    EXPECT_EQ(primary_.text->text(), std::string(10, 'a'));
    manager_->HideMessage();
    manager_->ForceHideMessage();
    manager_->ForceHideSecondaryMessage();
    manager_->DisableSecondaryMessage();
    // Well past both scheduled hides.
    seconds(3.0);
    // 3.5 seconds have run, but the hides that fell due at 1 second found subtitles off and left
    // both lines alone.
    EXPECT_TRUE(shown(primary_));
    EXPECT_TRUE(shown(secondary_));
    EXPECT_FLOAT_EQ(primary_.group->alpha(), kLineAlpha);
    EXPECT_FLOAT_EQ(secondary_.group->alpha(), kLineAlpha);

    // Nothing new appears either.
    manager_->DisableMessage();
    // The DisableMessage call that did nothing with subtitles off takes the line away at once when
    // they are on.
    setSubtitles(true);
    manager_->DisableMessage();
    EXPECT_FALSE(shown(primary_));
    setSubtitles(false);
    manager_->ShowLocalizedSubtitle("map_barrio", false);
    EXPECT_FALSE(shown(primary_));

    // The title still shows.
    manager_->ShowTitle("map_barrio");
    EXPECT_TRUE(title_->object().activeSelf());
    EXPECT_EQ(title_->text(), "Neighbourhood");
}

TEST_F(SubtitlesTest, TheTitleFadesInForASecondStaysFiveAndFadesOutForOne)
{
    // An opacity of neither 0 nor 1 beforehand shows that the fade starts at 0 and ends at 1
    // whatever the label had.
    title_->setAlpha(0.6f);
    manager_->ShowTitle("map_barrio");
    EXPECT_TRUE(title_->object().activeSelf());
    EXPECT_EQ(title_->text(), "Neighbourhood");
    EXPECT_FLOAT_EQ(title_->alpha(), 0.0f);
    seconds(0.5);
    EXPECT_GT(title_->alpha(), 0.0f);
    EXPECT_LT(title_->alpha(), 1.0f);
    seconds(0.55);
    EXPECT_FLOAT_EQ(title_->alpha(), 1.0f);
    // Brings the title to 5.95 seconds: it has faded up for 1 and stays for 5, so its fade-out
    // starts at 6. The next step, to 6.55, lands in the middle of it.
    seconds(4.9);
    EXPECT_FLOAT_EQ(title_->alpha(), 1.0f) << "stays five seconds";
    seconds(0.6);
    EXPECT_GT(title_->alpha(), 0.0f);
    EXPECT_LT(title_->alpha(), 1.0f);
    EXPECT_TRUE(title_->object().activeSelf());
    const double left = [&] {
        const double from = now();
        stepUntil([&] { return !title_->object().activeSelf(); }, 5.0);
        return now() - from;
    }();
    // On screen for seven seconds in all.
    EXPECT_NEAR(1.05 + 4.9 + 0.6 + left, 7.0, 0.06);
    EXPECT_FLOAT_EQ(title_->alpha(), 0.0f);
}

TEST_F(SubtitlesTest, ANewTitleRestartsItsFadeAndEndingItIsImmediate)
{
    manager_->ShowTitle("map_barrio");
    seconds(3.0);
    manager_->ShowTitle("map_caseta");
    EXPECT_EQ(title_->text(), "Hut");
    EXPECT_FLOAT_EQ(title_->alpha(), 0.0f);
    // Now 9.5 seconds after the first title, which would have been gone at 7, and 6.5 after the
    // second, which is in its fade-out.
    seconds(6.5);
    EXPECT_TRUE(title_->object().activeSelf()) << "the first title's fades were stopped";

    manager_->OnEndTitle();
    EXPECT_FALSE(title_->object().activeSelf());
    EXPECT_FLOAT_EQ(title_->alpha(), 0.0f);
    seconds(2.0);
    EXPECT_FALSE(title_->object().activeSelf());
    EXPECT_FLOAT_EQ(title_->alpha(), 0.0f);
}

TEST_F(SubtitlesTest, TheReplaceFormsFillEveryPlaceholderOnThePrimaryLine)
{
    struct Case {
        std::string txt;
        std::string replace;
        std::string shownText;
    };
    // Only {0} is filled, at each place it occurs. In the last row the replacement is itself {0}:
    // it is not expanded again, and {1} stays as it is.
    const std::vector<Case> cases{{"message_nextscene", "Hut", "Heading to Hut"},
                                  {"{0} and {0}", "x", "x and x"},
                                  {"no placeholder", "x", "no placeholder"},
                                  {"{0}{1}", "{0}", "{0}{1}"}};
    for (const Case& c : cases) {
        // This form writes to the primary line too, and the secondary one stays hidden.
        manager_->ShowSecondaryLocalizedMessageWithReplace(c.txt, c.replace);
        EXPECT_EQ(primary_.text->text(), c.shownText) << c.txt;
        EXPECT_FALSE(shown(secondary_)) << c.txt;
    }
    manager_->ShowLocalizedMessageWithReplace("message_nextscene", "Hut");
    EXPECT_EQ(primary_.text->text(), "Heading to Hut");
    // Timed by the text shown: 14 units.
    EXPECT_NEAR(secondsUntilHidden(primary_), 1.4 + 0.25, 0.06);
}

TEST_F(SubtitlesTest, ForceHidingFadesOutAtOnceAndCancelsTheScheduledHide)
{
    manager_->ShowLocalizedSubtitle(std::string(40, 'a'), true);
    manager_->ShowSecondaryLocalizedSubtitle(std::string(40, 'b'), true);
    seconds(1.0);
    manager_->ForceHideMessage();
    EXPECT_NEAR(secondsUntilHidden(primary_), 0.25, 0.06);
    EXPECT_TRUE(shown(secondary_));
    manager_->ForceHideSecondaryMessage();
    EXPECT_NEAR(secondsUntilHidden(secondary_), 0.25, 0.06);

    // A line shown afterwards is not cut short by the cancelled hide.
    manager_->ShowLocalizedSubtitle(std::string(40, 'c'), true);
    // The new line starts about 1.5 seconds in, so 3.5 more go past the cancelled hides, due at 4,
    // yet stop short of its own end after 4.
    seconds(3.5);
    EXPECT_TRUE(shown(primary_));
}

TEST_F(SubtitlesTest, AManagerWithoutLineObjectsWarnsAndDoesNotFail)
{
    engine::Ref<engine::Object> holder = world().createObject("BareSubtitles");
    // The holder is active, so the manager wakes inside addComponent, before a field could be set;
    // the warning is expected without a frame being run.
    engine::Ref<SubtitlesManager> bare = holder->addComponent<SubtitlesManager>();
    EXPECT_TRUE(log_.contains("no primary line object assigned"));
    bare->ShowLocalizedSubtitle("map_barrio", false);
    bare->ShowTitle("map_barrio");
    bare->ForceHideMessage();
    seconds(2.0);
    EXPECT_TRUE(log_.contains("no title label"));
    EXPECT_TRUE(log_.contains("no primary line text"));
}

} // namespace
} // namespace flowtest

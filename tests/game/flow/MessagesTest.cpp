/*
 * Checks the on-screen message panel: which text it shows, how it fades and when it goes. One
 * fixture builds its own panel and manager with known values, the other uses those the menu
 * already has. Time is stepped, not waited for, and the expected durations add the 0.25 s fade-out
 * to the time a message was asked to stay.
 */
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/interface/MessagesManager.h"
#include "tests/game/flow/FlowFixture.h"

namespace flowtest {
namespace {

// Below full opacity, so a fade that ran on to 1 would be caught.
constexpr float kPanelAlpha = 0.8f;

// The menu, in English, with a message manager made in it over a panel
// that has its opacity group and its text: the tests read what a player sees.
class MessagesTest : public FlowTest {
protected:
    void SetUp() override
    {
        FlowTest::SetUp();
        toMenu();
        panel_ = world().createObject("MessagePanel");
        group_ = panel_->addComponent<engine::CanvasGroup>();
        text_ = panel_->addComponent<engine::Text>();

        engine::Ref<engine::Object> holder = world().createObject("Messages");
        // Kept inactive while the fields are filled, because waking reads the panel; activating it
        // afterwards wakes a manager that is fully set up.
        holder->setActive(false);
        manager_ = holder->addComponent<MessagesManager>();
        manager_->msgContent = panel_;
        manager_->messageText = text_;
        manager_->alpha = kPanelAlpha;
        holder->setActive(true);
        // The tests need this manager, not one the menu brought, to be the current instance.
        ASSERT_EQ(MessagesManager::instance.get(), manager_.get());
    }

    bool shown() const { return panel_->activeSelf(); }
    // Empty when hidden, so text left on an invisible panel does not count as shown.
    std::string shownText() const { return shown() ? text_->text() : std::string{}; }

    // Seconds from now until the panel goes, at most `limit`.
    double secondsUntilHidden(double limit = 30.0)
    {
        const double from = now();
        // If the panel never goes, the result is about the limit, far from any expected time.
        stepUntil([&] { return !shown(); }, limit);
        return now() - from;
    }

    engine::Ref<engine::Object> panel_;
    engine::Ref<engine::CanvasGroup> group_;
    engine::Ref<engine::Text> text_;
    engine::Ref<MessagesManager> manager_;
};

// The fixture never assigns canvasGroup, so the manager must have found it on the panel.
TEST_F(MessagesTest, WakingTakesTheGroupAndHidesThePanel)
{
    EXPECT_EQ(manager_->canvasGroup.get(), group_.get());
    EXPECT_FALSE(shown());
}

TEST_F(MessagesTest, AMessageFadesInStaysItsTimeAndFadesOut)
{
    manager_->ShowLocalizedMessage("message_needcagekey", 10.0f);
    EXPECT_TRUE(shown());
    EXPECT_EQ(text_->text(), "You need the cage key to go there");
    EXPECT_FLOAT_EQ(group_->alpha(), 0.0f);
    // A condition that is never true just lets the given time pass, here enough for the fade-in.
    stepUntil([&] { return false; }, 0.4);
    EXPECT_FLOAT_EQ(group_->alpha(), kPanelAlpha);
    // The stay counts from the request: 10 less the 0.4 already stepped, plus the fade-out, makes
    // 9.85.
    EXPECT_NEAR(secondsUntilHidden(), 10.0 - 0.4 + 0.25, 0.06);
}

TEST_F(MessagesTest, ASecondMessageReplacesTheFirstAndMovesTheHide)
{
    manager_->ShowLocalizedMessage("message_needcagekey", 10.0f);
    stepUntil([&] { return false; }, 4.0);
    manager_->ShowLocalizedMessage("message_captured", 10.0f);
    EXPECT_EQ(text_->text(), "You have been caught!");
    EXPECT_FLOAT_EQ(group_->alpha(), 0.0f);
    // Not 6 s after the second request: 10, and the fade-out.
    EXPECT_NEAR(secondsUntilHidden(), 10.0 + 0.25, 0.11);
}

TEST_F(MessagesTest, AMessageUntilHiddenStaysUntilTakenAway)
{
    manager_->ShowLocalizedMessage("message_captured", MessagesManager::kUntilHidden);
    // Far longer than the other messages last, so a hide scheduled by mistake would have come.
    stepUntil([&] { return false; }, 60.0);
    EXPECT_EQ(shownText(), "You have been caught!");
    manager_->HideMessage();
    EXPECT_NEAR(secondsUntilHidden(), 0.25, 0.06);
}

TEST_F(MessagesTest, AKeyWithoutTranslationShowsItselfAndAnEmptyKeyChangesNothing)
{
    manager_->ShowLocalizedMessage("message_nobody_wrote", 10.0f);
    EXPECT_EQ(shownText(), "message_nobody_wrote");
    stepUntil([&] { return false; }, 5.0);
    // Had one of these been accepted, the text would change or the panel would go after about 1 s.
    manager_->ShowLocalizedMessage("", 1.0f);
    manager_->ShowLocalizedMessage("", 1.0f, 0.5f);
    manager_->ShowLocalizedMessageWithReplace("", "x", 1.0f);
    EXPECT_EQ(shownText(), "message_nobody_wrote");
    // The first message's hide still stands.
    EXPECT_NEAR(secondsUntilHidden(), 5.0 + 0.25, 0.06);
}

TEST_F(MessagesTest, TheReplacedFormFillsTheTranslationAndAlwaysHides)
{
    manager_->ShowLocalizedMessageWithReplace("message_nextscene", "the cemetery", -1.0f);
    EXPECT_EQ(shownText(), "Heading to the cemetery");
    // -1 is no "until hidden" here: the hide is due at once.
    EXPECT_NEAR(secondsUntilHidden(), 0.25, 0.11);

    // The last argument delays the showing by 2 s, and the 10 s stay counts from when the panel
    // appears.
    manager_->ShowLocalizedMessageWithReplace("message_nextscene", "3", 10.0f, 2.0f);
    stepUntil([&] { return false; }, 1.9);
    EXPECT_FALSE(shown());
    stepUntil([&] { return shown(); }, 0.2);
    EXPECT_EQ(shownText(), "Heading to 3");
    EXPECT_NEAR(secondsUntilHidden(), 10.0 + 0.25, 0.11);
}

TEST_F(MessagesTest, DelayedShowsOnlyTheLastOneAndNoneAfterForceHide)
{
    manager_->ShowLocalizedMessage("message_captured", 10.0f, 1.0f);
    // Takes the place of the request still waiting, so only this text appears when the second is
    // up.
    manager_->ShowLocalizedMessage("message_needcagekey", 10.0f, 1.0f);
    EXPECT_FALSE(shown());
    stepUntil([&] { return shown(); }, 1.1);
    EXPECT_EQ(shownText(), "You need the cage key to go there");

    manager_->ShowLocalizedMessage("message_captured", 10.0f, 1.0f);
    manager_->ForceHideMessage();
    stepUntil([&] { return false; }, 12.0);
    EXPECT_FALSE(shown());
}

TEST_F(MessagesTest, AShowDuringTheFadeOutKeepsThePanel)
{
    manager_->ShowLocalizedMessage("message_captured", 1.0f);
    // Falls inside the fade-out, which runs from 1.0 to 1.25 s.
    stepUntil([&] { return false; }, 1.1);
    ASSERT_TRUE(shown());
    manager_->ShowLocalizedMessage("message_needcagekey", 10.0f);
    // Passes the moment the old fade would have switched the panel off, so the new message must
    // have cancelled it.
    stepUntil([&] { return false; }, 1.0);
    EXPECT_EQ(shownText(), "You need the cage key to go there");
    EXPECT_FLOAT_EQ(group_->alpha(), kPanelAlpha);
}

TEST_F(MessagesTest, TheScheduledHideWaitsWhileTheGameIsPaused)
{
    manager_->ShowLocalizedMessage("message_captured", 2.0f);
    runtime().time().setTimeScale(0.0);
    // None of the 2 s is used up at time scale 0, so the full 2.25 is still to come.
    stepUntil([&] { return false; }, 5.0);
    EXPECT_TRUE(shown());
    runtime().time().setTimeScale(1.0);
    EXPECT_NEAR(secondsUntilHidden(), 2.0 + 0.25, 0.06);
}

} // namespace
} // namespace flowtest

namespace flowtest {
namespace {

// Adds no set-up of its own, so the manager is the menu's.
class AuthoredMessagesTest : public FlowTest {};

TEST_F(AuthoredMessagesTest, TheRunsMessageLineShowsOnItsAuthoredPanel)
{
    toMenu();
    MessagesManager* messages = MessagesManager::instance.get();
    ASSERT_NE(messages, nullptr);
    // Asserted, not expected, because the lines below dereference them.
    ASSERT_TRUE(messages->msgContent);
    ASSERT_TRUE(messages->messageText);
    ASSERT_TRUE(messages->canvasGroup);
    EXPECT_FALSE(messages->msgContent->activeSelf());
    messages->ShowLocalizedMessage("message_captured", 1.0f);
    // Also requires every parent to be active, which the panel's own flag would not show.
    EXPECT_TRUE(messages->msgContent->activeInHierarchy());
    EXPECT_EQ(messages->messageText->text(), "You have been caught!");
    // Due after 1.25 s, within the limit of 2.
    stepUntil([messages] { return !messages->msgContent->activeSelf(); }, 2.0);
    EXPECT_FALSE(messages->msgContent->activeSelf());
}

} // namespace
} // namespace flowtest

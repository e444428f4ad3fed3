/*
 * Builds small interface scenes from JSON text, works their popups and windows through public
 * calls, and checks what is visible, the texts, the time scale and the stored preferences. A test
 * calls start and then author, and reaches the component through its static instance or by object
 * name; after restart the scene has to be built again. The age and internet popups return a task
 * from Show that ends when the popup is answered or hidden, so the tests keep it and step a frame
 * before asking whether it is done. The internet popup and the diary stop time while they are open
 * and set it going again, while the age popup and the completion window leave it alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/base/Numbers.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Template.h"
#include "engine/data/Preferences.h"
#include "engine/di/Container.h"
#include "engine/platform/FakePlatform.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Material.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollFocusController.h"
#include "engine/ui/ScrollPoint.h"
#include "engine/ui/SizeFocusEffect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/utils/connectivity/IConnectivityChecker.h"
#include "game/interface/AgePopup.h"
#include "game/interface/CompleteGameWindowController.h"
#include "game/interface/InternetBlockPopup.h"
#include "game/interface/RateButtonBehaviour.h"
#include "game/interface/ScrollController.h"
#include "game/interface/SpriteOutlineBehaviour.h"
#include "game/interface/VuzDiaryWindowController.h"
#include "game/shared/GameplayEvents.h"
#include "tests/support/RuntimeTest.h"

namespace flowtest {
namespace {

// A connection check that answers when the test says, one answer a check.
class ScriptedConnectivity : public IConnectivityChecker {
public:
    engine::Event<bool>& OnConnectionStatusChanged() override { return changed_; }
    // The plain questions answer offline throughout, so a retry that succeeds must have got its
    // answer from the asynchronous check.
    bool IsConnectionAvailable() override { return false; }
    bool IsConnectionAvailableInstant() override { return false; }
    engine::Task<bool> IsConnectionAvailableInstantAsync(engine::CancellationToken) override
    {
        // Each check adds its own source, so the size of the list counts the checks and the index
        // picks which one to answer, in any order and as late as the test likes.
        pending.emplace_back();
        return pending.back().task();
    }

    std::vector<engine::CompletionSource<bool>> pending;

private:
    engine::Event<bool> changed_;
};

class PopupsTest : public enginetest::RuntimeTest {
protected:
    PopupsTest() : RuntimeTest("interface") {}

    // Instantiates objects authored as a scene's "objects" list.
    void author(const std::string& objects)
    {
        // The callers pass just the list; the document around it is added here. The ref numbers in
        // the fields point to ids in the same list, so objects that refer to each other have to be
        // authored in one call.
        const engine::Json document =
            engine::Json::parse(R"({"name": "Popups", "objects": )" + objects + "}");
        world().instantiate(*engine::Template::parse(document, "popups.json", engine::LayerTable{}));
    }
    // Reads the object's own switch, not whether its parents are active.
    bool active(const std::string& name) { return object(name).activeSelf(); }
    double timeScale() { return runtime().time().timeScale(); }

    void ageScene()
    {
        start(0);
        // The slider reaches down to 0, below the start age of 1, so ages under the limit can be
        // tried. One link is a web address and the other a file address, which the link test
        // needs.
        author(R"([
          {"id": 1, "name": "Age", "components": [{"type": "AgePopup", "fields": {
            "popup": {"ref": 2}, "ageSlider": {"ref": 3, "component": "Slider"},
            "ageText": {"ref": 4, "component": "Text"}, "alert": {"ref": 5}, "startAge": 1,
            "userAgreementUrl": "https://example.com/terms", "privacyPolicyUrl": "file:///etc/passwd"}}]},
          {"id": 2, "name": "Age popup", "active": false},
          {"id": 3, "name": "Age slider", "components": [{"type": "RectTransform"},
            {"type": "Slider", "fields": {"minValue": 0, "maxValue": 100}}]},
          {"id": 4, "name": "Age text", "components": [{"type": "Text"}]},
          {"id": 5, "name": "Age alert", "active": false}
        ])");
    }

    void internetScene()
    {
        connectivity_ = std::make_shared<ScriptedConnectivity>();
        // Bound before start and author, so the checker is already in the container when the popup
        // is created.
        runtime().container().bind<IConnectivityChecker>().toInstance(connectivity_);
        start(0);
        // The popup object is not marked inactive here, unlike in the other scenes, so finding it
        // hidden later shows that the component hid it itself.
        author(R"([
          {"id": 1, "name": "Internet", "components": [{"type": "InternetBlockPopup", "fields": {
            "popup": {"ref": 2}, "closeButton": {"ref": 3}, "backToMenuButton": {"ref": 4},
            "remindLaterButton": {"ref": 5}, "title": {"ref": 6, "component": "Text"},
            "warningPopupTitleKey": "internet_warning_title", "blockerPopupTitleKey": "internet_blocker_title"}}]},
          {"id": 2, "name": "Internet popup"},
          {"id": 3, "name": "Close"},
          {"id": 4, "name": "Back to menu"},
          {"id": 5, "name": "Remind later"},
          {"id": 6, "name": "Title", "components": [{"type": "Text"}]}
        ])");
    }

    // Makes pages numbered from 1, with "title 1" and "text 1" on the first. A comma goes before
    // each page but the first, and 0 pages give an empty list, which is still valid JSON.
    void diaryScene(int pages)
    {
        std::string list;
        for (int page = 1; page <= pages; ++page) {
            const std::string n = std::to_string(page);
            list += (list.empty() ? "" : ", ") + std::string(R"({"title": "title )") + n +
                    R"(", "content": "text )" + n + R"("})";
        }
        start(0);
        author(R"([
          {"id": 1, "name": "Diary", "components": [{"type": "VuzDiaryWindowController", "fields": {
            "previousButton": {"ref": 3, "component": "Button"}, "nextButton": {"ref": 4, "component": "Button"},
            "title": {"ref": 5, "component": "Text"}, "content": {"ref": 6, "component": "Text"},
            "pageNumber": {"ref": 7, "component": "Text"}, "window": {"ref": 2}, "pages": [)" +
               list + R"(]}}]},
          {"id": 2, "name": "Diary window", "active": false},
          {"id": 3, "name": "Previous", "components": [{"type": "Image"}, {"type": "Button"}]},
          {"id": 4, "name": "Next", "components": [{"type": "Image"}, {"type": "Button"}]},
          {"id": 5, "name": "Page title", "components": [{"type": "Text"}]},
          {"id": 6, "name": "Page text", "components": [{"type": "Text"}]},
          {"id": 7, "name": "Page number", "components": [{"type": "Text"}]}
        ])");
    }

    // The diary as the player reads it: "title 2|text 2|2/3|previous next".
    std::string diaryShows()
    {
        // Puts the whole window into one text, so a single comparison catches a button or counter
        // that was not brought up to date with the page. A disabled button appears as a dash.
        VuzDiaryWindowController& diary = *VuzDiaryWindowController::instance;
        return diary.title->text() + "|" + diary.content->text() + "|" + diary.pageNumber->text() + "|" +
               (diary.previousButton->interactable() ? "previous" : "-") + " " +
               (diary.nextButton->interactable() ? "next" : "-");
    }

    // Kept so that a test can answer the checks; it stays null unless internetScene has run.
    std::shared_ptr<ScriptedConnectivity> connectivity_;
};

TEST_F(PopupsTest, TheAgeIsRefusedAtOrBelowTheStartAgeAsStoredAndStoredRoundedHalvesToEven)
{
    struct Case {
        float slider;
        // Empty means that the age is refused and nothing is stored.
        std::optional<int> stored;
    };
    // The value is rounded first and then compared with the start age of 1. So 1.4 becomes 1 and
    // is refused, while 1.5 becomes 2 and passes. Halves go to the even neighbour: 2.5 falls to 2
    // and 3.5 rises to 4.
    const std::vector<Case> cases = {
        {1.0f, std::nullopt},
        {0.0f, std::nullopt},
        {1.4f, std::nullopt}, // 1.4 would be stored as 1
        {1.5f, 2},
        {2.0f, 2},
        {2.5f, 2},
        {3.5f, 4},
        {17.0f, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        // Each row gets a new scene, so the popup's instance has to be looked up again after this.
        restart();
        ageScene();
        AgePopup& popup = *AgePopup::instance;
        EXPECT_EQ(popup.ageSlider->value(), 1.0f) << "the slider starts at the start age";
        engine::Task<void> answered = popup.Show();
        EXPECT_TRUE(active("Age popup"));
        popup.ageSlider->setValue(c.slider);
        // The label shows the slider's value as it is, before the rounding that storing applies.
        EXPECT_EQ(popup.ageText->text(), engine::numberText(c.slider));
        popup.ClickAgreeButton();
        // The task returned by Show needs a frame to notice the answer.
        frames(1);
        if (c.stored) {
            EXPECT_EQ(runtime().preferences().getInt("Age", -1), *c.stored);
            EXPECT_FALSE(active("Age popup"));
            EXPECT_TRUE(answered.done());
        } else {
            // -1 is the default passed in, so it means that no age has been stored.
            EXPECT_EQ(runtime().preferences().getInt("Age", -1), -1);
            EXPECT_TRUE(active("Age alert"));
            EXPECT_TRUE(active("Age popup")) << "the popup stays";
            EXPECT_FALSE(answered.done());
            popup.ageSlider->setValue(30.0f);
            EXPECT_FALSE(active("Age alert")) << "moving the slider hides the alert";
        }
    }
}

TEST_F(PopupsTest, AShownAgePopupAskedAgainWaitsForTheSameAnswerAndItsLinksOpenOnlyWebAddresses)
{
    ageScene();
    engine::FakePlatform& platform = runtime().service<engine::PlatformServices>().useFake();
    AgePopup& popup = *AgePopup::instance;
    engine::Task<void> first = popup.Show();
    engine::Task<void> second = popup.Show();
    popup.ClickUserAgreement();
    popup.ClickPrivacy();
    // The whole list is compared: the web address was opened, and the file address left an error
    // in the log instead.
    EXPECT_EQ(platform.openedUrls(), std::vector<std::string>{"https://example.com/terms"});
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "not opening 'file:///etc/passwd'"));
    popup.ageSlider->setValue(20.0f);
    popup.ClickAgreeButton();
    frames(1);
    EXPECT_TRUE(first.done());
    EXPECT_TRUE(second.done()) << "the second wait is not orphaned";
    EXPECT_DOUBLE_EQ(timeScale(), 1.0) << "the age popup leaves time alone";
}

TEST_F(PopupsTest, TheInternetPopupsButtonsAndTitleFollowWhereItIsShownFrom)
{
    // The first three flags are the arguments of Show in their order; the next three say which
    // buttons must then be visible.
    struct Case {
        bool fromGameplay;
        bool canBeDismissed;
        bool isBlocker;
        bool close;
        bool backToMenu;
        bool remindLater;
        const char* title;
    };
    // In these rows the close button goes with a popup that can be dismissed. From play, a blocker
    // offers the way back to the menu and a mere warning offers to remind later. The title depends
    // on the blocker flag alone.
    const std::vector<Case> cases = {
        {false, true, false, true, false, false, "internet_warning_title"},   // the menu, dismissable
        {false, false, false, false, false, false, "internet_warning_title"}, // the menu: only a retry
        {true, false, false, false, false, true, "internet_warning_title"},   // play: the first warning
        {true, false, true, false, true, false, "internet_blocker_title"},    // play: blocking
    };
    internetScene();
    InternetBlockPopup& popup = *InternetBlockPopup::instance;
    EXPECT_FALSE(active("Internet popup")) << "hidden until shown";
    for (const Case& c : cases) {
        // Started before the popup is shown, so that there is a playing sound for it to pause and
        // later resume.
        const engine::PlayingSound sound = runtime().service<engine::AudioManager>().play("click_button");
        SCOPED_TRACE(std::to_string(c.fromGameplay) + std::to_string(c.canBeDismissed) +
                     std::to_string(c.isBlocker));
        engine::Task<void> hidden = popup.Show(c.fromGameplay, c.canBeDismissed, c.isBlocker);
        EXPECT_TRUE(active("Internet popup"));
        EXPECT_EQ(active("Close"), c.close);
        EXPECT_EQ(active("Back to menu"), c.backToMenu);
        EXPECT_EQ(active("Remind later"), c.remindLater);
        EXPECT_EQ(popup.title->text(), c.title);
        // Time stands still while the popup is open, yet its task has to end on the next frame
        // after hiding.
        EXPECT_DOUBLE_EQ(timeScale(), 0.0);
        EXPECT_TRUE(sound->isPaused());
        popup.ClickHide();
        frames(1);
        EXPECT_TRUE(hidden.done());
        EXPECT_FALSE(active("Internet popup"));
        EXPECT_DOUBLE_EQ(timeScale(), 1.0);
        EXPECT_FALSE(sound->isPaused());
    }

    // Neither 0 nor 1, so a Hide that reset the time scale without a popup on screen would be
    // noticed.
    runtime().time().setTimeScale(0.5);
    popup.Hide();
    EXPECT_DOUBLE_EQ(timeScale(), 0.5) << "hiding a hidden popup touches neither time nor audio";
}

TEST_F(PopupsTest, ASecondShowJoinsTheWaitAndRetriesRunOneCheckAtATime)
{
    internetScene();
    InternetBlockPopup& popup = *InternetBlockPopup::instance;
    engine::Task<void> first = popup.Show(false, false, false);
    // Its arguments are the opposite of the first ones, so taking them over would show at once in
    // the buttons. Both callers wait for the same popup to go.
    engine::Task<void> second = popup.Show(true, true, true);
    EXPECT_FALSE(active("Close")) << "the second show changes nothing on screen";

    popup.ClickRetry();
    // Pressed while the first check is unanswered, so it must not add a second one to the list.
    popup.ClickRetry();
    frames(1);
    ASSERT_EQ(connectivity_->pending.size(), 1u) << "one check at a time";
    // An offline answer also ends the retry. Without that the next press would be ignored and the
    // popup could not find out that the connection is back.
    connectivity_->pending[0].setResult(false);
    frames(1);
    EXPECT_TRUE(popup.showing()) << "still offline: the popup stays";
    EXPECT_FALSE(popup.retrying());

    popup.ClickRetry();
    frames(1);
    ASSERT_EQ(connectivity_->pending.size(), 2u);
    connectivity_->pending[1].setResult(true);
    frames(1);
    EXPECT_FALSE(popup.showing());
    EXPECT_TRUE(first.done());
    EXPECT_TRUE(second.done());
    EXPECT_DOUBLE_EQ(timeScale(), 1.0);
}

TEST_F(PopupsTest, ARetryThatAnswersAfterItsPopupWentChangesNothing)
{
    internetScene();
    InternetBlockPopup& popup = *InternetBlockPopup::instance;
    // Nobody waits for this first showing; it is there to leave a check open behind it.
    popup.Show(false, true, false).forget();
    popup.ClickRetry();
    frames(1);
    popup.ClickHide();
    // Shown again while the check of the closed popup is still unanswered, so its answer arrives
    // with a different popup on screen.
    engine::Task<void> later = popup.Show(true, false, true);
    // Online is the answer that hides a popup, so taking it for the new one would close a blocker
    // that nobody has retried.
    connectivity_->pending.at(0).setResult(true);
    frames(2);
    EXPECT_TRUE(popup.showing()) << "the answer was for the popup that was closed";
    EXPECT_FALSE(later.done());
    EXPECT_DOUBLE_EQ(timeScale(), 0.0);
}

TEST_F(PopupsTest, TheDiaryOpensOnItsFirstPageOverStoppedTimeAndPagesWithinItsList)
{
    diaryScene(3);
    VuzDiaryWindowController& diary = *VuzDiaryWindowController::instance;
    diary.ShowWindow();
    EXPECT_TRUE(active("Diary window"));
    EXPECT_DOUBLE_EQ(timeScale(), 0.0);
    EXPECT_EQ(diaryShows(), "title 1|text 1|1/3|- next");
    diary.OnClickNext();
    EXPECT_EQ(diaryShows(), "title 2|text 2|2/3|previous next");
    diary.OnClickNext();
    EXPECT_EQ(diaryShows(), "title 3|text 3|3/3|previous -");
    // Already on page 3 of 3, so the step has to leave the page, the counter and the buttons as
    // they are.
    diary.OnClickNext();
    EXPECT_EQ(diaryShows(), "title 3|text 3|3/3|previous -") << "a step past the end stays on the last page";
    diary.CloseWindow();
    EXPECT_FALSE(active("Diary window"));
    EXPECT_DOUBLE_EQ(timeScale(), 1.0);

    diary.ShowWindow();
    EXPECT_EQ(diaryShows(), "title 1|text 1|1/3|- next") << "every opening starts on page 1";
    diary.OnClickPrevious();
    // currentPage counts from 0 while the counter on screen counts from 1, so page 0 is the one
    // shown as 1/3. Stepping back from it must not go below 0.
    EXPECT_EQ(diary.currentPage, 0);
}

TEST_F(PopupsTest, AOnePageDiaryHasNeitherButtonAndAnEmptyOneShowsNoPage)
{
    diaryScene(1);
    VuzDiaryWindowController::instance->ShowWindow();
    EXPECT_EQ(diaryShows(), "title 1|text 1|1/1|- -");

    restart();
    diaryScene(0);
    // Logged when the scene is built, before the window is opened.
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "the diary has no pages"));
    VuzDiaryWindowController::instance->ShowWindow();
    // With no pages there is no last page to stay on either; the step must leave the texts empty
    // and the counter at 0/0.
    VuzDiaryWindowController::instance->OnClickNext();
    EXPECT_EQ(diaryShows(), "||0/0|- -");
}

TEST_F(PopupsTest, TheCompleteWindowShowsItsThreeButtonsAndClosingItLeavesTheCompletedGame)
{
    start(0);
    // The window and its three buttons start inactive, so ShowWindow has to switch on each of
    // them.
    author(R"([
      {"id": 1, "name": "Complete", "components": [{"type": "CompleteGameWindowController", "fields": {
        "window": {"ref": 2}, "rateButton": {"ref": 3}, "backButton": {"ref": 4}, "mk1Button": {"ref": 5}}}]},
      {"id": 2, "name": "Complete window", "active": false},
      {"id": 3, "name": "Rate", "active": false, "components": [{"type": "RateButtonBehaviour"}]},
      {"id": 4, "name": "Back", "active": false},
      {"id": 5, "name": "Chapter one", "active": false}
    ])");
    // Counted, not just flagged, so announcing the leaving twice would fail as well.
    int left = 0;
    GameplayEvents::current().completedGameLeft.subscribe([&left](const CompletedGameLeft&) { ++left; });
    CompleteGameWindowController& window = *CompleteGameWindowController::instance;
    window.ShowWindow();
    for (const char* shown : {"Complete window", "Rate", "Back", "Chapter one"}) {
        EXPECT_TRUE(active(shown)) << shown;
    }
    EXPECT_DOUBLE_EQ(timeScale(), 1.0) << "the window leaves time alone";
    component<RateButtonBehaviour>("Rate").OnClickUIButton();
    // The default is 0, so the 1 can only come from the press on the rate button.
    EXPECT_EQ(runtime().preferences().getInt("rategame", 0), 1);
    window.CloseWindow();
    EXPECT_FALSE(active("Complete window"));
    EXPECT_EQ(left, 1);
}

TEST_F(PopupsTest, TheOutlineIsOnWhileEnabledInTheImagesOwnMaterial)
{
    start(0);
    // Both images name the same material file, so an outline written into a shared material would
    // show up on the plain one.
    author(R"([
      {"id": 1, "name": "Outlined", "components": [{"type": "Image", "fields": {"material": "materials/outline.json"}},
        {"type": "SpriteOutlineBehaviour", "fields": {"colour": [1, 0, 0, 1]}}]},
      {"id": 2, "name": "Plain", "components": [{"type": "Image", "fields": {"material": "materials/outline.json"}}]}
    ])");
    engine::Material& outlined = *component<engine::Image>("Outlined").material();
    EXPECT_EQ(outlined.getFloat("_Outline"), 3.0f);
    EXPECT_EQ(outlined.getColor("_OutlineColor"), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(component<engine::Image>("Plain").material()->getFloat("_Outline"), 0.0f)
        << "another image with the same material is not outlined";
    // Overwrites the width from outside: the behaviour has to write its 3 again on the next frame,
    // not just once when it is enabled.
    outlined.setFloat("_Outline", 1.0f);
    frames(1);
    EXPECT_EQ(outlined.getFloat("_Outline"), 3.0f) << "kept on every frame";
    object("Outlined").setActive(false);
    // No frame passes after the switch-off, so the width must be cleared by the disabling itself
    // and not by a later update.
    EXPECT_EQ(outlined.getFloat("_Outline"), 0.0f);
}

TEST_F(PopupsTest, AScrollControllerMakesItsEntriesFocusPointsOnce)
{
    start(0);
    // Neither entry has a ScrollPoint here, so the points found later were added by the
    // controller. The growing entry is 10 by 10 and doubles when focused.
    author(R"([
      {"id": 1, "name": "List", "components": [{"type": "RectTransform"},
        {"type": "ScrollFocusController"}, {"type": "ScrollController", "fields": {
          "controller": {"ref": 1, "component": "ScrollFocusController"}}}]},
      {"id": 2, "name": "Plain entry", "components": [{"type": "RectTransform"}]},
      {"id": 3, "name": "Growing entry", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [10, 10]}},
        {"type": "SizeFocusEffect", "fields": {"focusedScale": 2}}]}
    ])");
    ScrollController& list = component<ScrollController>("List");
    const std::vector<engine::Ref<engine::Object>> entries{
        engine::Ref<engine::Object>(object("Plain entry")),
        engine::Ref<engine::Object>(object("Growing entry"))};
    list.InitializeFocusController(entries);
    // The same entries again: the list must still hold two points, not four.
    list.InitializeFocusController(entries);
    ASSERT_EQ(list.controller->focusPoints().size(), 2u);
    const engine::Ref<engine::ScrollPoint> growing =
        object("Growing entry").getComponent<engine::ScrollPoint>();
    // The effect has to be tied to the point on its own entry, or focusing the entry would not
    // change its size.
    EXPECT_EQ(component<engine::SizeFocusEffect>("Growing entry").point(), growing);
    list.CenterOn(object("Growing entry"));
    EXPECT_EQ(list.controller->focused(), growing);
    // Focusing scales 10 by 2 to 20 at once, without a frame in between.
    EXPECT_EQ(component<engine::RectTransform>("Growing entry").sizeDelta(), engine::Vector2(20.0f, 20.0f));
    // The focus stays on the growing entry, which tells this call apart from CenterOn.
    list.MoveTo(object("Plain entry"));
    EXPECT_EQ(list.controller->focused(), growing) << "moving to an entry does not focus it";
}

} // namespace
} // namespace flowtest

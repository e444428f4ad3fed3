/*
 * Drives the menu's check boxes, windows, rate button, key router, rating prompt and outgoing
 * links through their real components, while settings, purchases, adverts, sound and platform are
 * test doubles that record or script the outside world. A test authors objects from JSON, taps a
 * button or calls a controller's static instance, then compares what the doubles recorded with
 * exact lists, so an extra or repeated effect fails as surely as a missing one. Order matters: the
 * doubles go in before the runtime starts, and the settings component exists before any widget is
 * authored, because widgets show the stored value as they come up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/data/Preferences.h"
#include "engine/di/Container.h"
#include "engine/localization/Localization.h"
#include "engine/platform/FakePlatform.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SimulatedStoreReview.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interface/AppRating.h"
#include "game/interface/CustomCheckboxBehaviour.h"
#include "game/interface/LanguageWindowController.h"
#include "game/interface/MenuSettingsWindowController.h"
#include "game/interface/PlayWindowController.h"
#include "game/interface/RateButtonBehaviour.h"
#include "game/interface/UIEventsManager.h"
#include "game/monetization/NoAdsManager.h"
#include "game/purchases/IIAPService.h"
#include "game/purchases/PurchaseManager.h"
#include "game/shared/GamePorts.h"
#include "tests/support/RuntimeTest.h"

namespace flowtest {
namespace {

// The game manager's settings as a test scripts them: every write is kept.
class ScriptedSettings : public engine::Component, public SettingsPort {
public:
    // Being both a component and a SettingsPort, the object hands itself over in both roles. The
    // attachment lasts from awake to onDestroy, so the port is filled just while this component
    // lives.
    void awake() override { GamePorts::current().settings.attach(*this, *this); }
    void onDestroy() override { GamePorts::current().settings.detach(*this); }

    // A type the test has not set reads as 0, because operator[] inserts a zero entry. The
    // purchase test relies on this for its unchecked start.
    int settingsValueNow(CheckBoxType type) override { return values[type]; }
    void SetSettingsValue(CheckBoxType type, int value) override
    {
        // The entry is logged even when the value is the one already stored, so a redundant write
        // shows up as an extra line such as "BLOOD 0".
        values[type] = value;
        writes.push_back(engine::enumName(type) + " " + std::to_string(value));
    }
    GameMode selectedGameModeNow() const override { return mode; }
    void OnChangeSelectedGameMode(GameMode chosen) override
    {
        mode = chosen;
        // Mode changes share the list with the flag writes and are told apart by the "mode "
        // prefix, as in "mode HARD".
        writes.push_back("mode " + engine::enumName(chosen));
    }
    // Gives the first entry for the mode, or null when the test listed none. The pointer goes into
    // the modes vector, so changing that vector afterwards may leave it dangling.
    const GameModeData* GetGameModeData(GameMode wanted) const override
    {
        for (const GameModeData& data : modes) {
            if (data.mode == wanted) {
                return &data;
            }
        }
        return nullptr;
    }

    std::map<CheckBoxType, int> values;
    std::vector<std::string> writes;
    GameMode mode = GameMode::GHOST;
    std::vector<GameModeData> modes;
};

// The purchase service as far as the check boxes use it: the purchases asked for.
class RecordingPurchases : public IIAPService {
public:
    bool IsInitialized() const override { return true; }
    // The accessors hand out references to members, so these stay valid as long as the double
    // does. Several share one event, and the double raises none of them.
    engine::Event<>& OnInitializationSuccess() override { return none_; }
    engine::Event<>& OnInitializationFailed() override { return none_; }
    engine::Event<>& OnStartRestorePurchases() override { return none_; }
    engine::Event<>& OnRestorePurchases() override { return none_; }
    engine::Event<const engine::StoreProduct&>& OnStartPurchase() override { return product_; }
    engine::Event<const std::string&>& OnStartPurchaseFailed() override { return id_; }
    engine::Event<const engine::StoreProduct&>& OnProcessPurchase() override { return product_; }
    engine::Event<const std::string&, engine::StorePurchaseFailure>& OnFailedPurchase() override
    {
        return failure_;
    }
    engine::Event<const std::string&, engine::StorePurchaseFailure>& OnCancelledPurchase() override
    {
        return failure_;
    }
    engine::Event<const engine::StoreProduct&>& OnPurchaseHasReceipt() override { return product_; }
    std::optional<std::string> GetLocalizedPrice(const std::string&) const override { return std::nullopt; }
    bool GetAvailableForPurchase(const std::string&) const override { return true; }
    void RestorePurchases() override {}
    // The co_return makes this a coroutine that completes with no work done, so code awaiting it
    // simply goes on.
    engine::Task<void> InitializePurchasing(std::shared_ptr<IIAPContainerData>) override { co_return; }
    void BuyProductID(const std::string& id, bool free) override
    {
        // The free flag becomes part of the text: an ordinary purchase logs "removeads", a free
        // one "removeads free". One string comparison therefore checks both the product and the
        // flag.
        bought.push_back(id + (free ? " free" : ""));
    }
    void ForceProductHasReceipt(const IIAPDataInfo&) override {}
    // The return type is a reference, so there is no empty value to give back; a test that reaches
    // this call ends in an exception.
    engine::Object& GetIAPBehaviourHolder() override { throw std::logic_error("no holder"); }

    std::vector<std::string> bought;

private:
    engine::Event<> none_;
    engine::Event<const engine::StoreProduct&> product_;
    engine::Event<const std::string&> id_;
    engine::Event<const std::string&, engine::StorePurchaseFailure> failure_;
};

// Interstitial adverts removed or not, as a test says.
class ScriptedAdverts : public NoAdsManager {
public:
    bool IsIVAdsRemoved() const override { return removed; }
    // Looked up at each query, so a test can flip it halfway through and see the change at the
    // next one.
    bool removed = false;
};

// Base fixture for all the window tests: it holds the doubles, builds widgets from JSON and offers
// short ways to tap them and read their state by object name.
class MenuWindowsTest : public enginetest::RuntimeTest {
protected:
    MenuWindowsTest() : RuntimeTest("interface") {}

    // The doubles are bound before start, so whatever start creates already finds them. The
    // settings object needs the running world and so comes after it, yet still ahead of anything a
    // test authors. Derived fixtures call this first and then add their own set-up.
    void SetUp() override
    {
        runtime().service<engine::AudioManager>().setOutput(audio_);
        runtime().container().bind<IIAPService>().toInstance(purchases_);
        runtime().container().bind<IAdsManager>().toInstance(adverts_);
        fake_ = &runtime().service<engine::PlatformServices>().useFake();
        start(0);
        settings_ = world().createObject("Settings")->addComponent<ScriptedSettings>();
    }

    // Instantiates objects authored as a scene's "objects" list; their starts come next frame.
    void author(const std::string& objects)
    {
        // The argument must be a whole JSON array, brackets included, since it is pasted in as the
        // value of "objects". The ids in it are what the "ref" fields point to.
        const engine::Json document = engine::Json::parse(R"({"name": "Menu", "objects": )" + objects + "}");
        world().instantiate(*engine::Template::parse(document, "menu.json", engine::LayerTable{}));
        // Without this frame the new components would have been created but not started, and the
        // tests would look at them too early.
        frames(1);
    }
    // A check box on its own object, with its check mark as its child.
    static std::string box(int id, const std::string& name, const std::string& type, int value,
                           const std::string& component = "CustomCheckboxBehaviour")
    {
        // Each box uses two ids, its own and the next one for the check mark, so boxes in one
        // document must be numbered in steps of two: 1, 3, 5. The mark is named after the box,
        // "Low check" for "Low", which is how checked() finds it.
        return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name +
               R"(", "components": [{"type": "Image"}, {"type": "Button"}, {"type": ")" + component +
               R"(", "fields": {"checkBoxType": ")" + type + R"(", "enabledValue": )" +
               std::to_string(value) + R"(, "checkGraphic": {"ref": )" + std::to_string(id + 1) +
               R"(}}}], "children": [{"id": )" + std::to_string(id + 1) + R"(, "name": ")" + name +
               R"( check"}]})";
    }
    // Raises the click event itself, so no pointer position or hit test takes part.
    void tap(const std::string& name) { component<engine::Button>(name).onClick.invoke(); }
    // Looks at the mark's own active flag, so a hidden parent does not make a checked box read as
    // unchecked.
    bool checked(const std::string& name) { return object(name + " check").activeSelf(); }
    int switchSounds()
    {
        // The output keeps every file started since it was made, so the result is a running total:
        // a test expects 1 after the first effective tap and 2 after the second.
        const std::vector<std::string> started = audio_->startedFiles();
        return static_cast<int>(std::count(started.begin(), started.end(), "sounds/click.wav"));
    }

    // The fixture shares ownership of these three with the runtime, which lets a test read or
    // script them after they have been handed over.
    std::shared_ptr<engine::RecordingAudioOutput> audio_ = std::make_shared<engine::RecordingAudioOutput>();
    std::shared_ptr<RecordingPurchases> purchases_ = std::make_shared<RecordingPurchases>();
    std::shared_ptr<ScriptedAdverts> adverts_ = std::make_shared<ScriptedAdverts>();
    // Not owned: the platform service supplies it in SetUp, and it must be fetched again after a
    // restart.
    engine::FakePlatform* fake_ = nullptr;
    engine::Ref<ScriptedSettings> settings_;
};

// With no other box of its type a box acts as a switch: stored 1 equals its enabled value, so it
// starts checked, and the taps write 0 and then 1.
TEST_F(MenuWindowsTest, ALoneFlagBoxTogglesItsSettingWithOneWriteAndOneSoundATap)
{
    // Set ahead of author, because the box takes its first state from the stored value as it comes
    // up.
    settings_->values[CheckBoxType::BLOOD] = 1;
    author("[" + box(1, "Blood", "BLOOD", 1) + "]");
    EXPECT_TRUE(checked("Blood"));
    EXPECT_TRUE(settings_->writes.empty()) << "showing the setting writes nothing";

    tap("Blood");
    EXPECT_FALSE(checked("Blood"));
    EXPECT_EQ(settings_->writes, std::vector<std::string>{"BLOOD 0"});
    EXPECT_EQ(switchSounds(), 1);

    tap("Blood");
    EXPECT_TRUE(checked("Blood"));
    EXPECT_EQ(settings_->writes, (std::vector<std::string>{"BLOOD 0", "BLOOD 1"}));
    EXPECT_EQ(switchSounds(), 2);
}

// Boxes with the same type form a group without being linked in the JSON. Each is checked when the
// stored value equals its own enabled value, so a stored 2 checks High, while Low with 0 and
// Medium with 1 stay clear.
TEST_F(MenuWindowsTest, ARadioGroupWritesTheChosenValueOnceAndATapOnTheCheckedMemberDoesNothing)
{
    settings_->values[CheckBoxType::GRAPHICS_QUALITY] = 2;
    author("[" + box(1, "Low", "GRAPHICS_QUALITY", 0) + ", " + box(3, "Medium", "GRAPHICS_QUALITY", 1) +
           ", " + box(5, "High", "GRAPHICS_QUALITY", 2) + "]");
    // Three boxes of the type, less the box itself, leaves two.
    EXPECT_EQ(component<CustomCheckboxBehaviour>("Low").otherChecks.size(), 2u);
    EXPECT_FALSE(checked("Low"));
    EXPECT_TRUE(checked("High"));

    // Tapping the checked member must not clear it, or the group would be left with no choice at
    // all.
    tap("High");
    EXPECT_TRUE(checked("High"));
    EXPECT_TRUE(settings_->writes.empty());
    EXPECT_EQ(switchSounds(), 0);

    // The tap changes two boxes, Low on and High off, but the setting is written just once, by the
    // box that was tapped.
    tap("Low");
    EXPECT_EQ(settings_->writes, std::vector<std::string>{"GRAPHICS_QUALITY 0"})
        << "the members unchecked by a sibling write nothing";
    EXPECT_EQ(switchSounds(), 1);
    EXPECT_TRUE(checked("Low"));
    EXPECT_FALSE(checked("Medium"));
    EXPECT_FALSE(checked("High"));

    tap("Low");
    EXPECT_EQ(settings_->writes.size(), 1u);
    EXPECT_EQ(switchSounds(), 1);
}

// Unlike the other boxes, this one does not write its setting on a tap. It asks for a purchase and
// stays as it was until the stored value says otherwise.
TEST_F(MenuWindowsTest, TheRemoveAdsBoxStartsThePurchaseAndWaitsForTheStoredSetting)
{
    // The manager has to be there before the tap, as its data supplies the product id that the
    // purchase is made with.
    engine::Ref<PurchaseManager> manager = world().createObject("Purchases")->addComponent<PurchaseManager>();
    manager->removeAdsIAPData = std::make_shared<IAPDataInfoAsset>();
    manager->removeAdsIAPData->id = "removeads";
    // REMOVE_ADS was never set, so it reads 0 against an enabled value of 1 and the box starts
    // clear.
    author("[" + box(1, "Remove ads", "REMOVE_ADS", 1) + "]");
    EXPECT_FALSE(checked("Remove ads"));

    tap("Remove ads");
    EXPECT_EQ(purchases_->bought, std::vector<std::string>{"removeads"});
    EXPECT_FALSE(checked("Remove ads"));
    EXPECT_TRUE(settings_->writes.empty());
    // No sound either: the click belongs to a switch that took effect, and here nothing has
    // switched yet.
    EXPECT_EQ(switchSounds(), 0);

    // The purchase stores the setting and the game manager refreshes the box.
    settings_->values[CheckBoxType::REMOVE_ADS] = 1;
    // Putting a value straight into the map notifies nobody, so the box has to be told to read it
    // again.
    component<CustomCheckboxBehaviour>("Remove ads").Refresh();
    EXPECT_TRUE(checked("Remove ads"));
    tap("Remove ads");
    EXPECT_TRUE(checked("Remove ads")) << "a bought removal cannot be unchecked";
    EXPECT_TRUE(settings_->writes.empty());
}

TEST_F(MenuWindowsTest, ABoxRefreshesWhenEnabledAndOneWithoutAButtonSaysSo)
{
    settings_->values[CheckBoxType::SUBTITLES] = 1;
    author(
        "[" + box(1, "Subtitles", "SUBTITLES", 1) +
        R"(, {"id": 9, "name": "Broken", "components": [{"type": "CustomCheckboxBehaviour", "fields": {"checkBoxType": "TUTORIAL"}}]}])");
    // The value changes while the box is inactive, so the cleared mark afterwards can only come
    // from the refresh on enabling.
    object("Subtitles").setActive(false);
    settings_->values[CheckBoxType::SUBTITLES] = 0;
    object("Subtitles").setActive(true);
    EXPECT_FALSE(checked("Subtitles"));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "Un checkbox de tipo TUTORIAL no tiene Button"));
    // Counts the warnings of both boxes over all their enables, so the complaint about the missing
    // Button must come exactly once.
    EXPECT_EQ(log_.count(engine::LogLevel::Warning), 1) << "the first enable of a box logs nothing";
}

TEST_F(MenuWindowsTest, LanguageBoxesShowTheWindowsColours)
{
    settings_->values[CheckBoxType::LANGUAGE] = 1;
    // The controller sits on its own active object, not on the hidden window, so its instance can
    // be reached while the window is closed. The boxes take their selected and unselected colours
    // from it.
    author(R"([{"id": 20, "name": "Languages", "components": [{"type": "LanguageWindowController", "fields": {
                 "window": {"ref": 21}, "selectedColor": [1, 1, 0, 1], "unselectedColor": [0, 0, 1, 1]}}]},
               {"id": 21, "name": "Language window", "active": false}, )" +
           box(1, "English", "LANGUAGE", 1, "LanguageCheckBoxBehaviour") + ", " +
           box(3, "Spanish", "LANGUAGE", 2, "LanguageCheckBoxBehaviour") + "]");
    const engine::Color yellow{1, 1, 0, 1};
    const engine::Color blue{0, 0, 1, 1};
    EXPECT_EQ(component<engine::Image>("English").color(), yellow);
    EXPECT_EQ(component<engine::Image>("Spanish").color(), blue);
    tap("Spanish");
    // One write for the group, yet both images change: the tapped box takes the selected colour
    // and its sibling falls back to the other.
    EXPECT_EQ(settings_->writes, std::vector<std::string>{"LANGUAGE 2"});
    EXPECT_EQ(component<engine::Image>("English").color(), blue);
    EXPECT_EQ(component<engine::Image>("Spanish").color(), yellow);
    LanguageWindowController::instance->ShowWindow();
    EXPECT_TRUE(object("Language window").activeSelf());
}

// Adds the play window with three modes, three buttons and three rule rows. It opens on HARD,
// which differs from the double's default, so a window that ignored the stored mode would be
// noticed.
class PlayWindowTest : public MenuWindowsTest {
protected:
    void SetUp() override
    {
        MenuWindowsTest::SetUp();
        // The modes have three, one and two rules for the same three rows, so changing mode has to
        // hide rows that are left over and fill those that are needed.
        settings_->modes = {{GameMode::GHOST, {"ghost_rule1", "ghost_rule2", "ghost_rule3"}},
                            {GameMode::NORMAL, {"normal_rule1"}},
                            {GameMode::HARD, {"hard_rule1", "hard_rule2"}}};
        settings_->mode = GameMode::HARD;
        // All the buttons start under Back, with Front empty. Selecting a mode moves its button to
        // Front, which is what front() reads.
        author(R"([
          {"id": 1, "name": "Play", "components": [{"type": "PlayWindowController", "fields": {
            "window": {"ref": 2}, "backgroundContent": {"ref": 3}, "foregroundContent": {"ref": 4},
            "gameModeColours": {"asset": "assets/ui/game-mode-colours.json"},
            "gameModeButtons": [{"button": {"ref": 10}, "gameMode": "GHOST"}, {"button": {"ref": 11}, "gameMode": "NORMAL"},
                                {"button": {"ref": 12}, "gameMode": "HARD"}],
            "gameModeRules": [{"content": {"ref": 20}, "ruleText": {"ref": 20, "component": "Text"}},
                              {"content": {"ref": 21}, "ruleText": {"ref": 21, "component": "Text"}},
                              {"content": {"ref": 22}, "ruleText": {"ref": 22, "component": "Text"}}]}}]},
          {"id": 2, "name": "Play window", "active": false, "children": [
            {"id": 3, "name": "Back", "children": [
              {"id": 10, "name": "Ghost", "components": [{"type": "Image"}]},
              {"id": 11, "name": "Normal", "components": [{"type": "Image"}]},
              {"id": 12, "name": "Hard", "components": [{"type": "Image"}]}]},
            {"id": 4, "name": "Front"},
            {"id": 20, "name": "Rule 1", "components": [{"type": "Text"}]},
            {"id": 21, "name": "Rule 2", "components": [{"type": "Text"}]},
            {"id": 22, "name": "Rule 3", "components": [{"type": "Text"}]}]}
        ])");
    }

    // Usable once SetUp has authored the controller; before that there is no instance to
    // dereference.
    PlayWindowController& window() { return *PlayWindowController::instance; }
    // The rows shown, with their texts: "ghost_rule1|ghost_rule2".
    std::string rules()
    {
        std::string shown;
        for (const char* row : {"Rule 1", "Rule 2", "Rule 3"}) {
            // Hidden rows are skipped even if they still hold an earlier mode's text, so leftovers
            // do not show up in the result.
            if (object(row).activeSelf()) {
                shown += (shown.empty() ? "" : "|") + component<engine::Text>(row).text();
            }
        }
        return shown;
    }
    // The one button in front.
    std::string front() { return object("Front").childCount() == 1 ? object("Front").child(0).name() : "?"; }
};

TEST_F(PlayWindowTest, OpeningAppliesTheStoredModeAgainAndShowsItsRules)
{
    // Opening selects HARD although it is already the stored mode; without that the buttons and
    // rows would keep their authored look.
    window().ShowWindow();
    EXPECT_TRUE(object("Play window").activeSelf());
    EXPECT_EQ(settings_->writes, std::vector<std::string>{"mode HARD"}) << "a forced selection";
    EXPECT_EQ(front(), "Hard");
    EXPECT_EQ(rules(), "hard_rule1|hard_rule2") << "a mode with fewer rules leaves the last row hidden";
    const GameModeColours& colours = window().gameModeColours;
    EXPECT_EQ(component<engine::Image>("Hard").color(), colours.selectedGameModeColor);
    EXPECT_EQ(component<engine::Image>("Ghost").color(), colours.notSelectedGameModeColor);
    EXPECT_NE(colours.selectedGameModeColor, colours.notSelectedGameModeColor);

    // With false as the second argument the selection is not forced, so choosing the current mode
    // again is ignored and the list stays at one write.
    window().OnSelectGameMode(GameMode::HARD, false);
    EXPECT_EQ(settings_->writes.size(), 1u) << "the selected mode tapped again changes nothing";
    window().OnSelectGameMode(GameMode::NORMAL, false);
    EXPECT_EQ(settings_->writes.back(), "mode NORMAL");
    EXPECT_EQ(front(), "Normal");
    // The former choice has to go back to its authored parent; comparing addresses shows it is
    // that very object.
    EXPECT_EQ(object("Hard").parent().get(), &object("Back"));
    EXPECT_EQ(rules(), "normal_rule1");
    window().CloseWindow();
    EXPECT_FALSE(object("Play window").activeSelf());
    EXPECT_EQ(settings_->mode, GameMode::NORMAL) << "closing keeps the mode";
}

// Only the second row depends on the adverts; the first and third keep their texts.
TEST_F(PlayWindowTest, TheGhostModesSecondRuleSaysSoWhenAdvertsAreRemoved)
{
    settings_->mode = GameMode::GHOST;
    window().ShowWindow();
    EXPECT_EQ(rules(), "ghost_rule1|ghost_rule2|ghost_rule3");
    // The flag alone changes nothing on screen. The window is opened again so that it works out
    // its rows afresh.
    adverts_->removed = true;
    window().ShowWindow();
    EXPECT_EQ(rules(), "ghost_rule1|ghost_rule3_noads|ghost_rule3");
    window().OnSelectGameMode(GameMode::HARD, false);
    EXPECT_EQ(rules(), "hard_rule1|hard_rule2") << "only the ghost mode has the advert rule";
}

// One tap has four effects: the key is sent to the router, the button is disabled, the call to
// rate gives way to the thanks, and a preference is stored.
TEST_F(MenuWindowsTest, TheRateButtonRoutesItsKeyThenIsSpentAndRemembered)
{
    author(R"([
      {"id": 1, "name": "Router", "components": [{"type": "UIEventsManager"}]},
      {"id": 2, "name": "Rate", "components": [{"type": "Button"}, {"type": "RateButtonBehaviour", "fields": {
        "eventName": "rate_clickevent", "rateContent": {"ref": 3}, "rateDoneContent": {"ref": 4}}}]},
      {"id": 3, "name": "Rate call"},
      {"id": 4, "name": "Rate done", "active": false}
    ])");
    tap("Rate");
    EXPECT_FALSE(component<engine::Button>("Rate").interactable());
    EXPECT_FALSE(object("Rate call").activeSelf());
    EXPECT_TRUE(object("Rate done").activeSelf());
    // The fallback is 0, so a preference that was never written fails here.
    EXPECT_EQ(runtime().preferences().getInt("rategame", 0), 1);
    // This test has no GameManager, so the router cannot finish the job; its report, naming the
    // key, is the proof that the key arrived.
    EXPECT_TRUE(log_.contains("the key rate_clickevent finds no GameManager to call OpenRateURL on"))
        << "the key went to the router";
}

// Keys are built from a window name and an action, such as "credits_clickopen" and
// "credits_clickclose". Each pair is checked on its own window in turn.
TEST_F(MenuWindowsTest, TheRouterKeysOpenAndCloseEveryWindowAndPickTheMode)
{
    author(R"([
      {"id": 1, "name": "Router", "components": [{"type": "UIEventsManager"}]},
      {"id": 2, "name": "Windows", "components": [
        {"type": "PlayWindowController", "fields": {"window": {"ref": 3}}},
        {"type": "MenuSettingsWindowController", "fields": {"window": {"ref": 4}}},
        {"type": "LanguageWindowController", "fields": {"window": {"ref": 5}}},
        {"type": "CreditsWindowController", "fields": {"window": {"ref": 6}}}]},
      {"id": 3, "name": "Play window", "active": false},
      {"id": 4, "name": "Settings window", "active": false},
      {"id": 5, "name": "Language window", "active": false},
      {"id": 6, "name": "Credits window", "active": false}
    ])");
    UIEventsManager& router = *UIEventsManager::instance;
    const std::vector<std::pair<std::string, std::string>> windows{{"playsettings", "Play window"},
                                                                   {"menusettings", "Settings window"},
                                                                   {"languagesettings", "Language window"},
                                                                   {"credits", "Credits window"}};
    for (const auto& [key, window] : windows) {
        router.OnClickedUI(key + "_clickopen", {}, "");
        EXPECT_TRUE(object(window).activeSelf()) << key;
        router.OnClickedUI(key + "_clickclose", {}, "");
        EXPECT_FALSE(object(window).activeSelf()) << key;
    }
    // The play window has no buttons, rules or mode data here and is closed, yet the key must
    // still store the mode.
    router.OnClickedUI("playsettings_select_extrememode", {}, "");
    EXPECT_EQ(settings_->mode, GameMode::EXTREME);
    // Covers all nine keys sent: four that open, four that close and one that picks a mode.
    EXPECT_EQ(log_.count(engine::LogLevel::Warning), 0);
}

// Adds a simulated store review and a known package id. The zero delay lets its answers arrive
// within the few frames a test steps.
class AppRatingTest : public MenuWindowsTest {
protected:
    void SetUp() override
    {
        MenuWindowsTest::SetUp();
        fake_->setPackageId("com.example.game");
        engine::StoreReviewSimulationSettings settings;
        settings.delay = 0.0;
        review_ = &runtime().service<engine::PlatformServices>().useSimulatedStoreReview(settings);
    }
    // Kept out of SetUp because the component asks for a review as soon as it starts: a test must
    // script the outcome before adding it.
    void addRating() { author(R"([{"id": 1, "name": "Rating", "components": [{"type": "AppRating"}]}])"); }

    engine::SimulatedStoreReview* review_ = nullptr;
    // Ends in the package id set above; the two must be changed together.
    const std::string storePage_ = "market://details?id=com.example.game";
};

TEST_F(AppRatingTest, APreparedReviewLaunchesOnceAndTheNextLaunchPreparesAgain)
{
    addRating();
    frames(2);
    EXPECT_EQ(review_->requests(), 1) << "prepared when it starts";
    // Uses the review fetched at the start, so launches goes to 1 while requests stays at 1.
    AppRating::instance->RateAndReview();
    frames(3);
    EXPECT_EQ(review_->launches(), 1);
    EXPECT_EQ(review_->requests(), 1);
    // Nothing is prepared now, so this call has to request first and launch afterwards, taking
    // both counts to 2.
    AppRating::instance->RateAndReview();
    frames(4);
    EXPECT_EQ(review_->requests(), 2) << "a launch uses the prepared review up";
    EXPECT_EQ(review_->launches(), 2);
    EXPECT_TRUE(fake_->openedUrls().empty());
}

TEST_F(AppRatingTest, TheStorePageOpensOnceWhenTheReviewCannotBeHad)
{
    // Each case breaks one stage. A failed request also fails the retry that RateAndReview makes,
    // so no launch happens; a failed launch has been tried once. Both end at the store page.
    struct Case {
        const char* what;
        bool requests;
        bool launches;
        int launchesMade;
    };
    const Case cases[]{
        {"the forced preparation fails", false, true, 0},
        {"the launch fails", true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test framework runs SetUp once per test, not per case, so each case restarts the
        // runtime and repeats it by hand. That also renews the fake and review pointers and starts
        // with no opened addresses.
        restart();
        SetUp();
        review_->settings().requestSucceeds = c.requests;
        review_->settings().launchSucceeds = c.launches;
        addRating();
        frames(2);
        EXPECT_TRUE(fake_->openedUrls().empty()) << "a failed first preparation opens nothing";
        AppRating::instance->RateAndReview();
        frames(6);
        EXPECT_EQ(review_->launches(), c.launchesMade);
        // Comparing the whole list shows that the page opened once and not a second time.
        EXPECT_EQ(fake_->openedUrls(), std::vector<std::string>{storePage_});
    }
}

TEST_F(MenuWindowsTest, EveryLinkOpensItsAddressAndSocialPagesTheirAppOnlyOnAndroid)
{
    author(
        R"([{"id": 1, "name": "Settings window", "components": [{"type": "MenuSettingsWindowController", "fields": {
        "window": {"ref": 2}, "restorePurchasesButton": {"ref": 3},
        "privacyURL": "https://p.example/privacy", "developerPageURL": "https://p.example/developer",
        "merchandisingShopURL": "https://p.example/shop", "discordURL": "https://p.example/chat",
        "youtubeURL": "https://p.example/videos",
        "twitterAppURL": "https://app.example/short", "twitterWebURL": "https://p.example/short",
        "instagramAppURL": "https://app.example/photo", "instagramWebURL": "https://p.example/photo",
        "facebookAppURL": "https://app.example/social", "facebookWebURL": "https://p.example/social"}}]},
      {"id": 2, "name": "Window", "active": false},
      {"id": 3, "name": "Restore"}])");
    // The restore button was authored active, so the controller must have hidden it on the
    // platform the fake starts with.
    EXPECT_FALSE(object("Restore").activeSelf());
    MenuSettingsWindowController& window = *MenuSettingsWindowController::instance;
    // The calls follow the order of the address lists below; reordering one means reordering the
    // others.
    const auto openAll = [&window] {
        window.OpenPrivacyURL();
        window.OpenBrimwoldGames();
        window.OpenMerchandisingShop();
        window.OpenTwitterURL();
        window.OpenInstagramURL();
        window.OpenFacebookURL();
        window.OpenDiscordURL();
        window.OpenYoutubeURL();
    };
    // Set before the first round, so that round shows installed apps being ignored off Android.
    // The third social link is left out on purpose of the check: it must fall back to the web even
    // on Android.
    fake_->setInstalledAppLinks({"https://app.example/short", "https://app.example/photo"});
    openAll();
    const std::vector<std::string> web{"https://p.example/privacy", "https://p.example/developer",
                                       "https://p.example/shop",    "https://p.example/short",
                                       "https://p.example/photo",   "https://p.example/social",
                                       "https://p.example/chat",    "https://p.example/videos"};
    EXPECT_EQ(fake_->openedUrls(), web) << "off Android every link is a web address";

    fake_->setPlatform(engine::PlatformKind::Android);
    openAll();
    // The fake keeps adding to one list, so the second round is expected after the first: 8
    // addresses, then 8 more.
    std::vector<std::string> expected = web;
    for (const char* each :
         {"https://p.example/privacy", "https://p.example/developer", "https://p.example/shop",
          "https://app.example/short", "https://app.example/photo", "https://p.example/social",
          "https://p.example/chat", "https://p.example/videos"}) {
        expected.emplace_back(each);
    }
    EXPECT_EQ(fake_->openedUrls(), expected) << "an app link only where an app takes it";

    // The short-message link is still registered as installed, but when the check itself fails the
    // web address is opened instead.
    fake_->setInstalledAppCheckFails(true);
    window.OpenTwitterURL();
    EXPECT_EQ(fake_->openedUrls().back(), "https://p.example/short");
}

} // namespace
} // namespace flowtest

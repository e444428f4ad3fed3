/*
 * Checks that a button key handed to UIEventsManager reaches the right methods on the right
 * component types, with the tap's sound started first. RegisterButtonTargetTypes fills the
 * component registry with recording types, whose methods append to calls and soundBeforeCall, two
 * file-level lists that the fixture empties before each test. Tests add targets to the scene by
 * name, send a key to the router directly or through a button, and compare the recorded lines. The
 * types must be registered before addTargets can create them.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/interface/ButtonRoutes.h"
#include "game/interface/CompleteGameWindowController.h"
#include "game/interface/UIButtonBehaviour.h"
#include "game/interface/UIEventsManager.h"
#include "game/interface/VuzDiaryWindowController.h"
#include "game/shared/GameplayEvents.h"
#include "tests/support/RuntimeTest.h"

namespace interfacetest {
namespace {

// What the router's targets were asked, one line a call: "Type.Method",
// then the argument (a number, or the item's object name, or "none").
std::vector<std::string> calls;
// Whether the tap's sound was already playing at each call.
std::vector<bool> soundBeforeCall;

// Empty because the behaviour lies in the method table of each registered type; one class serves
// all recording types.
class RecordingTarget : public engine::Component {};

// One row per method, so a type with several methods has several rows, and code that wants one
// entry per type has to drop the repeats.
struct Target {
    const char* type;
    const char* method;
    engine::ArgumentKind argument;
};

// The targets of the key table, as the game's windows and controllers
// register them (stand-ins under the same names).
const std::vector<Target>& targets()
{
    using engine::ArgumentKind;
    // Built on the first call, so the list is ready even if registration runs before main.
    static const std::vector<Target> all{
        {"GamePlayController", "OnClickInteract", ArgumentKind::None},
        {"GamePlayController", "OnPressInteract", ArgumentKind::None},
        {"GamePlayController", "OnClickCompleteInteract", ArgumentKind::None},
        {"GamePlayController", "OnClickHide", ArgumentKind::None},
        {"GamePlayController", "OnClickCrawl", ArgumentKind::None},
        {"GamePlayController", "OnClickDrop", ArgumentKind::None},
        {"GamePlayController", "ShootTirachinas", ArgumentKind::None},
        {"GamePlayController", "OnClickRechargeWeapon", ArgumentKind::None},
        {"GamePlayController", "OnClickLeaveTirolina", ArgumentKind::None},
        {"GamePlayController", "OnClickPauseButton", ArgumentKind::None},
        {"GamePlayController", "OnContinueGameplay", ArgumentKind::None},
        {"GamePlayController", "OnBackToMenuFromPause", ArgumentKind::None},
        {"GamePlayController", "OnBackToMenuFromInternetBlock", ArgumentKind::None},
        {"GamePlayController", "SkipIntro", ArgumentKind::None},
        {"GamePlayController", "OnSelectMap", ArgumentKind::Object},
        {"GamePlayController", "OnCloseMapSelectionUI", ArgumentKind::None},
        {"CutSceneBetweenScenesBehaviour", "OnSkipIntro", ArgumentKind::None},
        {"GameOverWindowController", "OnBackToMenu", ArgumentKind::None},
        {"GameManager", "OnClickChapterOne", ArgumentKind::None},
        {"GameManager", "OpenRateURL", ArgumentKind::None},
        {"FirstMenuController", "OnLoadGame", ArgumentKind::None},
        {"PlayWindowController", "ShowWindow", ArgumentKind::None},
        {"PlayWindowController", "CloseWindow", ArgumentKind::None},
        {"PlayWindowController", "OnSelectGameMode", ArgumentKind::Int},
        {"MenuSettingsWindowController", "ShowWindow", ArgumentKind::None},
        {"MenuSettingsWindowController", "CloseWindow", ArgumentKind::None},
        {"MenuSettingsWindowController", "OpenPrivacyURL", ArgumentKind::None},
        {"MenuSettingsWindowController", "OpenBrimwoldGames", ArgumentKind::None},
        {"MenuSettingsWindowController", "OpenMerchandisingShop", ArgumentKind::None},
        {"MenuSettingsWindowController", "OpenFacebookURL", ArgumentKind::None},
        {"MenuSettingsWindowController", "OpenTwitterURL", ArgumentKind::None},
        {"MenuSettingsWindowController", "OpenInstagramURL", ArgumentKind::None},
        {"MenuSettingsWindowController", "OpenYoutubeURL", ArgumentKind::None},
        {"MenuSettingsWindowController", "OpenDiscordURL", ArgumentKind::None},
        {"LanguageWindowController", "ShowWindow", ArgumentKind::None},
        {"LanguageWindowController", "CloseWindow", ArgumentKind::None},
        {"CreditsWindowController", "ShowWindow", ArgumentKind::None},
        {"CreditsWindowController", "CloseWindow", ArgumentKind::None},
        {"VuzDiaryWindowController", "OnClickNext", ArgumentKind::None},
        {"VuzDiaryWindowController", "OnClickPrevious", ArgumentKind::None},
        {"VuzDiaryWindowController", "CloseWindow", ArgumentKind::None},
        {"CompleteGameWindowController", "CloseWindow", ArgumentKind::None},
        {"IAPMessagesWindowController", "CloseCompletedWindow", ArgumentKind::None},
        {"IAPMessagesWindowController", "CloseFailedWindow", ArgumentKind::None},
        {"PurchaseManager", "RestorePurchases", ArgumentKind::None},
        {"RemoveAdsPopup", "ShowAndWaitToContinue", ArgumentKind::Int},
    };
    return all;
}

std::string argumentText(const engine::MethodArgument& argument)
{
    // The number 4 adds a blank and 4, and an object adds its name. An empty reference adds the
    // word none, which tells it from a method without an argument, where nothing is added.
    if (const int* number = std::get_if<int>(&argument)) {
        return " " + std::to_string(*number);
    }
    if (const engine::Ref<engine::Object>* item = std::get_if<engine::Ref<engine::Object>>(&argument)) {
        return *item ? " " + (*item)->name() : std::string(" none");
    }
    return {};
}

} // namespace

// Outside the unnamed namespace so that another source file can call it. The game's own types have
// to be in the registry by then: a name found there is left alone, and any other name gets a
// recording type. Calls on the game's own types leave no line in calls.
void RegisterButtonTargetTypes(engine::ComponentRegistry& components)
{
    std::set<std::string> types;
    for (const Target& target : targets()) {
        types.insert(target.type);
    }
    for (const std::string& name : types) {
        if (components.find(name)) {
            continue; // the game's own type: tests look at what it does
        }
        auto type = std::make_unique<engine::ComponentType>();
        type->name = name;
        // All recording types share this C++ type, so only the name tells them apart.
        type->type = typeid(RecordingTarget);
        type->create = [] { return std::make_unique<RecordingTarget>(); };
        for (const Target& target : targets()) {
            if (name != target.type) {
                continue;
            }
            // Copied into the lambda, which is called after this loop has ended.
            const std::string line = name + "." + target.method;
            type->methods[target.method] = engine::MethodEntry{
                target.argument, [line](engine::Component&, const engine::MethodArgument& argument) {
                    // Both lists grow by one in the same call, so equal positions describe the
                    // same call.
                    calls.push_back(line + argumentText(argument));
                    // The lambda has no fixture to ask, so it reaches the audio through the
                    // current runtime. Only the click_button group is watched; another sound does
                    // not count.
                    soundBeforeCall.push_back(
                        engine::Runtime::current()->service<engine::AudioManager>().isGroupPlaying(
                            "click_button"));
                }};
        }
        components.add(std::move(type));
    }
}

namespace {

// An empty scene with the router, and (unless a test leaves them out) one
// stand-in of each target type.
class ButtonRoutingTest : public enginetest::RuntimeTest {
protected:
    ButtonRoutingTest() : RuntimeTest("interface") {}

    void SetUp() override
    {
        // The scene comes first, as the router's object is created in its world. The lists outlive
        // a test, so without the clearing they would still hold the lines of the test before.
        start(0);
        calls.clear();
        soundBeforeCall.clear();
        router_ = world().createObject("Router")->addComponent<UIEventsManager>();
    }

    // Adds one object per type, whichever class the registry holds under the name, so the game's
    // own windows join the scene too. The set of made names drops the repeated rows of a type.
    void addTargets(const std::set<std::string>& leftOut = {})
    {
        std::set<std::string> made;
        for (const Target& target : targets()) {
            if (!leftOut.contains(target.type) && made.insert(target.type).second) {
                world().createObject(std::string(target.type) + "Object")->addComponent(target.type);
            }
        }
    }

    engine::AudioManager& audio() { return runtime().service<engine::AudioManager>(); }

    engine::Ref<UIEventsManager> router_;
};

// "Interact_ClickButton" from "interact_clickbutton": each word capitalised.
std::string mixedCase(const std::string& key)
{
    std::string mixed = key;
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        // The test for 0 comes first, so that no character before the start is read. Only the
        // first letter of each word changes: hide_clickbutton becomes Hide_Clickbutton.
        if (i == 0 || mixed[i - 1] == '_') {
            // toupper is undefined for most negative values, which a plain char can hold.
            mixed[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(mixed[i])));
        }
    }
    return mixed;
}

// Each key is sent with the same item and sound. Both targets of the skip key are in the scene,
// and only GamePlayController is called; the item shows up only where the method takes an object,
// as for mapselection_clickitem.
TEST_F(ButtonRoutingTest, EveryKeyCallsItsOperationsAfterTheSoundWhateverItsCase)
{
    // The hint window is a stand-in that has no window operations yet.
    addTargets();
    engine::Ref<engine::Object> entry = world().createObject("MapEntry");
    struct Row {
        std::string key;
        std::vector<std::string> calls;
    };
    // An empty list means that no recording type is called, because the game's own window takes
    // the key or no target has the method. The sound is still required for these rows.
    const std::vector<Row> rows{
        {"interact_clickbutton", {"GamePlayController.OnClickInteract"}},
        {"complete_interact_clickbutton", {"GamePlayController.OnClickCompleteInteract"}},
        {"hide_clickbutton", {"GamePlayController.OnClickHide"}},
        {"crawl_clickbutton", {"GamePlayController.OnClickCrawl"}},
        {"drop_clickbutton", {"GamePlayController.OnClickDrop"}},
        {"shoot_clickbutton", {"GamePlayController.ShootTirachinas"}},
        {"rechargeshoot_clickbutton", {"GamePlayController.OnClickRechargeWeapon"}},
        {"leavetirolina_clickbutton", {"GamePlayController.OnClickLeaveTirolina"}},
        {"pause_clickbutton", {"GamePlayController.OnClickPauseButton"}},
        {"pause_continue", {"GamePlayController.OnContinueGameplay"}},
        {"pause_backtomenu", {"GamePlayController.OnBackToMenuFromPause"}},
        {"internet_block_backtomenu", {"GamePlayController.OnBackToMenuFromInternetBlock"}},
        {"skipcutscene_clickbutton", {"GamePlayController.SkipIntro"}},
        {"mapselection_clickitem", {"GamePlayController.OnSelectMap MapEntry"}},
        {"mapselection_back", {"GamePlayController.OnCloseMapSelectionUI"}},
        {"gameover_backtomenu", {"GameOverWindowController.OnBackToMenu"}},
        {"chapter_one_clickbutton", {"GameManager.OnClickChapterOne"}},
        {"rate_clickevent", {"GameManager.OpenRateURL"}},
        // The menu's windows are the real ones (MenuWindowsTest).
        {"playsettings_clickopen", {}},
        {"playsettings_clickclose", {}},
        {"playsettings_clickplay", {"FirstMenuController.OnLoadGame"}},
        {"playsettings_select_ghostmode", {}},
        {"playsettings_select_normalmode", {}},
        {"playsettings_select_hardmode", {}},
        {"playsettings_select_extrememode", {}},
        {"menusettings_clickopen", {}},
        {"menusettings_clickclose", {}},
        {"menusettings_clickprivacy", {}},
        {"click_brimwold", {}},
        {"click_merch", {}},
        {"click_facebook", {}},
        {"click_twitter", {}},
        {"click_instagram", {}},
        {"click_youtube", {}},
        {"click_discord", {}},
        {"languagesettings_clickopen", {}},
        {"languagesettings_clickclose", {}},
        {"credits_clickopen", {}},
        {"credits_clickclose", {}},
        // The hint window of this build has no window operations yet.
        {"hints_clickopen", {}},
        {"hints_clickclose", {}},
        {"hints_select_items", {}},
        {"hints_select_puzles", {}},
        // The diary and the complete-game window are the real ones (below).
        {"nextpage_clickevent", {}},
        {"previouspage_clickevent", {}},
        {"closediary_clickevent", {}},
        {"close_completegame_clickevent", {}},
        {"close_iap_complete_clickevent", {"IAPMessagesWindowController.CloseCompletedWindow"}},
        {"close_iap_fail_clickevent", {"IAPMessagesWindowController.CloseFailedWindow"}},
        {"restorepurchases_clickevent", {"PurchaseManager.RestorePurchases"}},
        {"click_removeadsbanner", {"RemoveAdsPopup.ShowAndWaitToContinue 4"}},
    };
    // Equal sizes, with each row's key found below, mean that a route added to the table without a
    // row here fails the test.
    ASSERT_EQ(rows.size(), 51u);
    ASSERT_EQ(buttonRoutes().size(), rows.size());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        ASSERT_NE(findButtonRoute(row.key), nullptr);
        // The sound of the row before may still be playing; without the stop it could make the
        // checks below pass even if this tap started nothing.
        audio().stop("click_button");
        calls.clear();
        soundBeforeCall.clear();
        // The route was found above by its lower-case key; the router has to match the capitalised
        // one as well.
        router_->OnClickedUI(mixedCase(row.key), entry, "click_button");
        EXPECT_EQ(calls, row.calls);
        // One true per expected call: the sound was playing before each of them. For a row without
        // calls both sides are empty.
        EXPECT_EQ(soundBeforeCall, std::vector<bool>(row.calls.size(), true));
        EXPECT_TRUE(audio().isGroupPlaying("click_button"));
    }
}

// Uses the game's own windows, whose effect shows in their state and not in calls. With two pages,
// next goes from index 0 to 1 and previous back to 0.
TEST_F(ButtonRoutingTest, TheDiaryAndCompleteGameKeysWorkTheirWindows)
{
    VuzDiaryWindowController& diary =
        *world().createObject("Diary")->addComponent<VuzDiaryWindowController>();
    diary.pages = {{"page_1", "text_1"}, {"page_2", "text_2"}};
    world().createObject("Complete")->addComponent<CompleteGameWindowController>();
    int left = 0;
    GameplayEvents::current().completedGameLeft.subscribe([&left](const CompletedGameLeft&) { ++left; });
    diary.ShowWindow();
    router_->OnClickedUI("nextpage_clickevent", {}, "click_button");
    EXPECT_EQ(diary.currentPage, 1);
    router_->OnClickedUI("previouspage_clickevent", {}, "click_button");
    EXPECT_EQ(diary.currentPage, 0);
    // Game time stands still while the diary is open, and closing it sets the scale back to 1.
    EXPECT_DOUBLE_EQ(runtime().time().timeScale(), 0.0);
    router_->OnClickedUI("closediary_clickevent", {}, "click_button");
    EXPECT_DOUBLE_EQ(runtime().time().timeScale(), 1.0);
    router_->OnClickedUI("close_completegame_clickevent", {}, "click_button");
    EXPECT_EQ(left, 1);
}

TEST_F(ButtonRoutingTest, AKeyWhoseTargetIsAbsentDoesNothingAndSaysSo)
{
    // Both are left out because the skip key can be served by either of them.
    addTargets({"GamePlayController", "CutSceneBetweenScenesBehaviour"});
    router_->OnClickedUI("hide_clickbutton", {}, "click_button");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(
        log_.containsAt(engine::LogLevel::Warning,
                        "the key hide_clickbutton finds no GamePlayController to call OnClickHide on"));
    // Neither a level nor a between-levels cutscene: skipping does nothing.
    router_->OnClickedUI("skipcutscene_clickbutton", {}, "click_button");
    EXPECT_TRUE(calls.empty());
    // A target without the operation (the hint window of this build).
    router_->OnClickedUI("hints_clickopen", {}, "click_button");
    EXPECT_TRUE(
        log_.containsAt(engine::LogLevel::Warning, "the key hints_clickopen finds no HintsWindowController"));
}

// The fallback of the skip key: with no GamePlayController in the scene the cutscene takes the
// call. The empty sound name does not hold the call back.
TEST_F(ButtonRoutingTest, SkippingWithoutALevelSkipsTheBetweenLevelsCutscene)
{
    addTargets({"GamePlayController"});
    router_->OnClickedUI("skipcutscene_clickbutton", {}, "");
    EXPECT_EQ(calls, std::vector<std::string>{"CutSceneBetweenScenesBehaviour.OnSkipIntro"});
}

TEST_F(ButtonRoutingTest, SoundsKeysOutsideTheTableAndMissingKeys)
{
    addTargets();
    // An unknown key still gets its sound, though nothing is called. The sound differs from the
    // one below, where the check for silence needs click_button not to have played yet.
    router_->OnClickedUI("no_such_key", {}, "soft_click");
    EXPECT_TRUE(audio().isGroupPlaying("soft_click"));
    EXPECT_TRUE(calls.empty());

    router_->OnClickedUI("hide_clickbutton", {}, "");
    EXPECT_FALSE(audio().isGroupPlaying("click_button"));
    EXPECT_EQ(calls, std::vector<std::string>{"GamePlayController.OnClickHide"});

    calls.clear();
    // An empty key calls nothing and leaves a warning, but the sound plays all the same.
    router_->OnClickedUI("", {}, "click_button");
    EXPECT_TRUE(audio().isGroupPlaying("click_button"));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "No se ha especificado un key"));
}

// The hide and pause keys have click operations but do nothing on a press, just like an unknown or
// empty key. A sound name is passed each time, yet click_button does not play.
TEST_F(ButtonRoutingTest, AFingerDownActsOnlyOnTheInteractButtonAndSilently)
{
    addTargets();
    for (const std::string key : {"hide_clickbutton", "pause_clickbutton", "no_such_key", ""}) {
        router_->OnPressedUI(key, {}, "click_button");
    }
    EXPECT_TRUE(calls.empty());
    router_->OnPressedUI("Interact_ClickButton", {}, "click_button");
    EXPECT_EQ(calls, std::vector<std::string>{"GamePlayController.OnPressInteract"});
    EXPECT_FALSE(audio().isGroupPlaying("click_button"));
}

TEST_F(ButtonRoutingTest, AButtonSendsItsKeyItemAndSoundOnATapAndItsKeyOnAFingerDown)
{
    addTargets();
    engine::Ref<engine::Object> entry = world().createObject("MapEntry");
    engine::Ref<engine::Object> holder = world().createObject("MapButton");
    // Inactive while it is being set up, so the wiring runs after the key, item and listener are
    // in place. Activating it and stepping one frame then starts the behaviour.
    holder->setActive(false);
    engine::Ref<engine::Button> button = holder->addComponent<engine::Button>();
    engine::Ref<UIButtonBehaviour> behaviour = holder->addComponent<UIButtonBehaviour>();
    behaviour->eventName = "MapSelection_ClickItem";
    behaviour->itemRef = entry;
    // A listener added before the button starts is dropped by its wiring.
    bool earlierListenerRan = false;
    button->onClick.addListener([&earlierListenerRan] { earlierListenerRan = true; });
    holder->setActive(true);
    frames(1);

    // This key has no action for a press, so only the tap below is recorded, with the item's name.
    button->onPointerDown.invoke();
    EXPECT_TRUE(calls.empty());
    button->onClick.invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"GamePlayController.OnSelectMap MapEntry"});
    EXPECT_EQ(soundBeforeCall, std::vector<bool>{true});
    EXPECT_FALSE(earlierListenerRan);

    // Changed after the wiring: the new key takes effect at once, so it is read at each press or
    // tap and not stored at the start. The item is still set, but OnClickInteract takes no
    // argument and its line shows none.
    behaviour->eventName = "interact_clickbutton";
    calls.clear();
    button->onPointerDown.invoke();
    button->onClick.invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"GamePlayController.OnPressInteract",
                                               "GamePlayController.OnClickInteract"}));
}

TEST_F(ButtonRoutingTest, AButtonWithoutAButtonComponentSaysSo)
{
    engine::Ref<engine::Object> holder = world().createObject("Plain");
    // The key is set right after the component is added, before the frame is stepped, so the
    // warning can name it.
    holder->addComponent<UIButtonBehaviour>()->eventName = "pause_clickbutton";
    frames(1);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "El botón pause_clickbutton no tiene Button"));
}

TEST_F(ButtonRoutingTest, TheRouterOutlivesSceneLoads)
{
    world().loadScene(1);
    frames(2);
    // The reference still leads to the component, and the static instance is that same one, so the
    // load neither destroyed nor replaced the router.
    EXPECT_TRUE(router_);
    EXPECT_EQ(UIEventsManager::instance.get(), router_.get());
}

} // namespace
} // namespace interfacetest

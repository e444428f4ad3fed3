/*
 * Checks the HUD manager against a scripted game: which elements show, what their texts and
 * pictures are, and what the HUD asks of the game in return. FakeGame sits behind five ports; a
 * test changes its fields, calls a HUD method so that the new state is read, and looks at the
 * elements afterwards. Requests that matter are noted in FakeGame's calls list, whose order is
 * compared too. SetUp() has the scene, the ports and Initialize() done before a test body begins.
 * Timed behaviour is counted in frames of 1/4 s, so 4 frames make one second at scale 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/GameUIManager.h"
#include "game/shared/GamePorts.h"
#include "tests/support/RuntimeTest.h"

namespace interfacetest {
namespace {

// The game around the HUD: the player's state, the run's settings and the
// level, as the HUD reads them through its ports, and what it asks of them.
class FakeGame : public PlayerPort,
                 public HidingPort,
                 public InteractionPort,
                 public GameStatePort,
                 public GameplayPort {
public:
    // One object answers on all five ports, so a field set by a test is seen the same way through
    // each of them.
    void attach(engine::Component& owner)
    {
        GamePorts& ports = GamePorts::current();
        ports.player.attach(*this, owner);
        ports.hiding.attach(*this, owner);
        ports.interaction.attach(*this, owner);
        ports.gameState.attach(*this, owner);
        ports.gameplay.attach(*this, owner);
    }

    // PlayerPort
    bool isStandingNow() const override { return standing; }
    void SwitchStandUp() override {}
    void DropItem() override {}
    void Shoot() override {}
    void OnUseCurrentItem() override {}
    // Derived from the object reference, so the name and the object cannot disagree: an empty
    // reference means NONE, and any object counts as the map.
    PuzleItemName carriedItemNow() const override
    {
        return carriedItem ? PuzleItemName::MAP : PuzleItemName::NONE;
    }
    engine::Ref<engine::Object> carriedItemObjectNow() const override { return carriedItem; }
    bool isOnCarNow() const override { return onCar; }
    bool knowsEnemyChasingNow() const override { return false; }
    void SetCanMove(bool) override {}
    void SetMoverEnabled(bool) override {}
    void PlaceEyesAt(const engine::Vector3&) override {}
    engine::Ref<engine::Object> mainCameraNow() const override { return camera; }
    void SetViewDistance(float) override {}
    void InitializeOnStartGame() override {}
    // HidingPort
    bool isHiddenNow() const override { return hidden; }
    // One flag answers all three hiding questions, so this player is never hidden without a hiding
    // place.
    bool hasHidingPlaceNow() const override { return hidden; }
    bool isHiddenInPlaceNow() const override { return hidden; }
    void HideInPlace() override {}
    void LeavePlace() override {}
    // InteractionPort
    bool hasInteractionNow() const override { return false; }
    engine::Ref<engine::Component> interactionItemNow() const override { return {}; }
    std::string interactionNameNow() const override { return {}; }
    void Interact() override {}
    void InteractOnPress() override {}
    void CompleteInteract() override {}
    // This and UpdateFog are noted in calls; the other requests in this class do nothing, so a
    // test cannot see them.
    void OnActionLoaded() override { calls.emplace_back("OnActionLoaded"); }
    // GameStatePort
    bool gameCompletedNow() const override { return gameCompleted; }
    bool tutorialEnabledNow() const override { return false; }
    float interfaceTransparencyNow() const override { return transparency; }
    float joystickSizeNow() const override { return joystickSize; }
    HintType selectedHintTypeNow() const override { return HintType::PUZLE; }
    void OnChangeSelectedHintType(HintType) override {}
    // GameplayPort
    void UpdateFog(bool forCutScene, float start, float end) override
    {
        // Writes one line such as "UpdateFog cutscene 13 18". The distances are cut to whole
        // numbers, so a change behind the decimal point would go unnoticed.
        calls.push_back("UpdateFog " + std::string(forCutScene ? "cutscene " : "play ") +
                        std::to_string(int(start)) + " " + std::to_string(int(end)));
    }

    bool standing = true;
    bool hidden = false;
    bool onCar = false;
    bool gameCompleted = false;
    float transparency = 0.0f;
    float joystickSize = 0.75f;
    engine::Ref<engine::Object> carriedItem;
    engine::Ref<engine::Object> camera;
    std::vector<std::string> calls;
};

// An empty component, there to attach the ports with.
class GameOwner : public engine::Component {};

// The shipped HUD scene part over a tiny scene (a camera and an item for
// the player), stepped in frames of 1/4 s, the HUD initialised as a run's
// start does.
class HudTest : public enginetest::RuntimeTest {
protected:
    HudTest() : RuntimeTest("interface") {}

    // The camera is looked up and the ports are attached before Initialize(), so the HUD starts
    // with a game to ask. The frame afterwards lets the scene settle before a test looks at it.
    void SetUp() override
    {
        start(kHudScene);
        game_.camera = engine::Ref<engine::Object>{object("PlayerCamera")};
        game_.attach(*world().createObject("Game")->addComponent<GameOwner>());
        hud().Initialize();
        frames(1);
    }

    GameUIManager& hud() { return *GameUIManager::instance; }
    static bool shown(const engine::Ref<engine::Object>& element) { return GameUIManager::isShown(element); }
    // Reads the picture from the button's child named "Icon", not from the button itself. Neither
    // the child nor its image is checked, so this suits only buttons built that way.
    std::string glyph(const engine::Ref<engine::Object>& button)
    {
        return button->findChild("Icon")->getComponent<engine::Image>()->sprite();
    }
    // Changes only what the player port reports. The HUD learns of it when a test next calls one
    // of its methods.
    void carryItem() { game_.carriedItem = engine::Ref<engine::Object>{object("CarriedItem")}; }
    void setTimeScale(double scale) { runtime().time().setTimeScale(scale); }

    static constexpr int kHudScene = 2;
    FakeGame game_;
};

TEST_F(HudTest, InitializeShowsTheWalkingHudAndHidesTheRest)
{
    for (const auto& element :
         {hud().dropButton, hud().hideButton, hud().shootButton, hud().rechargeWeaponVideoButton,
          hud().leaveCarButton, hud().alertIcon, hud().skipIntroButton}) {
        EXPECT_FALSE(shown(element)) << element->name();
    }
    for (const auto& element : {hud().gameUIContent, hud().crawlButton, hud().joystick, hud().pauseButton}) {
        EXPECT_TRUE(shown(element)) << element->name();
    }
    // The crawl button still counts as shown after its root is switched off, so a check on a
    // single button says nothing about whether the HUD as a whole is visible.
    hud().HideGameUI();
    EXPECT_FALSE(shown(hud().gameUIContent));
    EXPECT_TRUE(shown(hud().crawlButton)) << "hiding the HUD switches only its root";
}

TEST_F(HudTest, TheLoadingRingFillsOverSixSecondsOfGameTimeOnceStartedAndStandsStillAtScaleZero)
{
    hud().StartLoadingAction();
    frames(8); // 2 s
    EXPECT_FLOAT_EQ(hud().actionLoader->fillAmount(), 2.0f / 6.0f);
    // A second start while the ring runs must not reset it. With the scale at 0 the next 8 frames
    // add no game time either, so the fill stays at 2/6.
    hud().StartLoadingAction();
    setTimeScale(0.0);
    frames(8);
    EXPECT_FLOAT_EQ(hud().actionLoader->fillAmount(), 2.0f / 6.0f)
        << "neither restarted nor moving while paused";
    setTimeScale(1.0);
    frames(15); // 6 s of game time pass in the last of these frames
    EXPECT_TRUE(hud().loadingInteraction);
    EXPECT_TRUE(game_.calls.empty());
    // This is the 24th frame that counts: 8 before the pause and 16 after it, at 1/4 s each, make
    // the 6 s. The ring then hides itself and reports to the game once.
    frames(1);
    EXPECT_FALSE(hud().loadingInteraction);
    EXPECT_FALSE(shown(engine::Ref<engine::Object>{hud().actionLoader->object()}));
    EXPECT_EQ(game_.calls, (std::vector<std::string>{"OnActionLoaded"}));
}

TEST_F(HudTest, ALoadingRingStoppedBeforeItFillsNeverCompletes)
{
    hud().StartLoadingAction();
    EXPECT_TRUE(shown(engine::Ref<engine::Object>{hud().actionLoader->object()}));
    EXPECT_EQ(hud().interactableTxt->text(), "");
    // 23 frames are 5.75 s. The 8 frames after the stop would carry a running ring past 6 s, so
    // the empty call list proves that it was really stopped.
    frames(23); // one frame short of six seconds
    hud().StopLoadingAction();
    frames(8);
    EXPECT_FALSE(hud().loadingInteraction);
    EXPECT_FALSE(shown(engine::Ref<engine::Object>{hud().actionLoader->object()}));
    EXPECT_TRUE(game_.calls.empty());
}

TEST_F(HudTest, TheSkipButtonComesAfterItsDelayDespiteAHideUnlessTheGameIsCompleted)
{
    // The delay of 1 s is 4 frames. The hide comes after 2 of them and the check after 5, so the
    // pending show has fired in between, in spite of the hide.
    hud().ShowSkipButton(1.0f);
    frames(2);
    hud().HideSkipButton();
    EXPECT_FALSE(shown(hud().skipIntroButton));
    frames(3);
    EXPECT_TRUE(shown(hud().skipIntroButton)) << "a pending show is not cancelled";
    hud().OnSkipIntro();
    EXPECT_FALSE(shown(hud().skipIntroButton));
    EXPECT_TRUE(log_.contains("On Skip intro, hide button"));

    game_.gameCompleted = true;
    // 8 frames are 2 s, twice the delay, so the button is not merely late: a completed game keeps
    // it hidden.
    hud().ShowSkipButton(1.0f);
    frames(8);
    EXPECT_FALSE(shown(hud().skipIntroButton));
}

TEST_F(HudTest, TheRadarNamesItsTargetAndShowsTheDistanceToOneDecimal)
{
    hud().OnEnableRadar("Key");
    EXPECT_TRUE(shown(hud().radarUI));
    EXPECT_EQ(hud().radarName->text(), "Key");
    // The table covers rounding up (7.96 to 8.0), rounding down (12.345 to 12.3) and a small value
    // that becomes 0.0. 105.25 is exact in binary and lies halfway, so showing 105.3 means that
    // halves round up; a format that rounds halves to even would give 105.2.
    const struct {
        float distance;
        const char* shows;
    } cases[]{{0.0f, "0.0m"}, {7.96f, "8.0m"}, {12.345f, "12.3m"}, {0.04f, "0.0m"}, {105.25f, "105.3m"}};
    for (const auto& c : cases) {
        hud().OnUpdateRadar(c.distance);
        EXPECT_EQ(hud().radarDistanceText->text(), c.shows) << c.distance;
    }
    hud().OnDisableRadar();
    EXPECT_FALSE(shown(hud().radarUI));
}

TEST_F(HudTest, TheHintsAlertRestartsItsPulseAndShowsOnlyWithAnAlert)
{
    engine::TweenManager& tweens = runtime().service<engine::TweenManager>();
    hud().OnUpdateHintsAlert(true);
    EXPECT_TRUE(shown(hud().alertIcon));
    frames(1);
    // A scale other than 1 after one frame shows that the pulse moves the icon. restartAll()
    // returns how many tweens it restarted, so a second pulse on the icon would fail the next
    // check.
    EXPECT_NE(hud().alertIcon->transform().localScale().x, 1.0f) << "the pulse runs";
    EXPECT_EQ(tweens.restartAll(*hud().alertIcon), 1) << "one authored pulse";
    hud().OnUpdateHintsAlert(false);
    EXPECT_FALSE(shown(hud().alertIcon));
}

TEST_F(HudTest, TransparencyChangesOnlyTheOpacityAndTheJoystickScalesFromItsAuthoredSize)
{
    // The opacity is 1 minus the transparency, so 0.4 gives 0.6. The hints button has a canvas
    // group of its own and has to be set as well. Even at opacity 0 the root stays switched on.
    const struct {
        float transparency;
        float alpha;
    } cases[]{{0.0f, 1.0f}, {0.4f, 0.6f}, {1.0f, 0.0f}};
    for (const auto& c : cases) {
        game_.transparency = c.transparency;
        hud().OnUpdateInterface();
        EXPECT_FLOAT_EQ(hud().interfaceGroup->alpha(), c.alpha) << c.transparency;
        EXPECT_FLOAT_EQ(hud().hintsButton->getComponent<engine::CanvasGroup>()->alpha(), c.alpha)
            << c.transparency;
        EXPECT_TRUE(shown(hud().gameUIContent));
    }
    const engine::Vector2 authored = hud().defaultJoystickSize;
    EXPECT_EQ(authored, (engine::Vector2{200.0f, 200.0f}));
    // Both sizes start from the authored 200 by 200: 0.75 gives 150 and 1.5 gives 300. Scaling the
    // current size instead would give 225 on the second pass.
    for (const float size : {0.75f, 1.5f}) {
        game_.joystickSize = size;
        hud().UpdateJoystickSize();
        EXPECT_EQ(hud().joystick->getComponent<engine::RectTransform>()->sizeDelta(), authored * size);
    }
}

TEST_F(HudTest, ACutsceneHidesTheHudAndOnlyItsOwnCameraHidesThePlayersView)
{
    hud().OnStartInGameCutScene(false);
    EXPECT_TRUE(hud().cutSceneEnabled);
    EXPECT_FALSE(shown(hud().gameUIContent));
    EXPECT_TRUE(shown(game_.camera));
    hud().OnExitCinematic(false);
    EXPECT_FALSE(hud().cutSceneEnabled);
    EXPECT_TRUE(shown(hud().gameUIContent));
    // The item is switched off by hand while the player carries nothing, so leaving the cutscene
    // must not switch it on again.
    object("CarriedItem").setActive(false);
    hud().OnExitCinematic(false);
    EXPECT_FALSE(object("CarriedItem").activeSelf()) << "with empty hands no item is touched";

    carryItem();
    // With true the cutscene brings its own camera, so the player's camera and the carried item
    // go, and the exit with true has to bring both back.
    hud().OnEnterCutscene(true);
    EXPECT_FALSE(shown(game_.camera));
    EXPECT_FALSE(shown(game_.carriedItem));
    hud().OnExitCinematic(true);
    EXPECT_TRUE(shown(game_.camera));
    EXPECT_TRUE(shown(game_.carriedItem));
    // One entry per call, in order: a start, two exits, an entry and a last exit. Each exit sets
    // the play fog again, even the second one in a row, which had no cutscene to end.
    EXPECT_EQ(game_.calls, (std::vector<std::string>{"UpdateFog cutscene 13 18", "UpdateFog play 13 18",
                                                     "UpdateFog play 13 18", "UpdateFog cutscene 13 18",
                                                     "UpdateFog play 13 18"}));
}

TEST_F(HudTest, HidingSwapsTheHideGlyphAndTakesTheMovingButtonsAway)
{
    // The HUD is told of an item although the fake's hands stay empty. This lets the later steps
    // show that the drop button follows what the player port reports when the player comes out.
    hud().OnTakeItem();
    game_.hidden = true;
    hud().UpdateHideUI();
    EXPECT_EQ(glyph(hud().hideButton), hud().unhideSprite);
    for (const auto& element : {hud().joystick, hud().dropButton, hud().crawlButton, hud().shootButton,
                                hud().rechargeWeaponVideoButton}) {
        EXPECT_FALSE(shown(element)) << element->name();
    }
    // Out again with empty hands: the drop button stays as it was.
    game_.hidden = false;
    hud().UpdateHideUI();
    EXPECT_EQ(glyph(hud().hideButton), hud().hideSprite);
    EXPECT_TRUE(shown(hud().joystick));
    EXPECT_TRUE(shown(hud().crawlButton));
    EXPECT_FALSE(shown(hud().dropButton));
    // With the item in hand it comes back, and the item with it.
    carryItem();
    // Switched off by hand first, so that it is UpdateHideUI() that has to bring the item back
    // along with the drop button.
    game_.carriedItem->setActive(false);
    hud().UpdateHideUI();
    EXPECT_TRUE(shown(hud().dropButton));
    EXPECT_TRUE(shown(game_.carriedItem));
}

TEST_F(HudTest, TheCarSwapsTheWalkingButtonsForTheLeaveButtonAndBack)
{
    // The item is put in hand before the HUD is told, so that both the drop button and the item
    // have something to return to once the player leaves the car.
    carryItem();
    hud().OnTakeItem();
    game_.onCar = true;
    hud().UpdateCarUI();
    EXPECT_TRUE(shown(hud().leaveCarButton));
    for (const auto& element : {hud().hideButton, hud().dropButton, hud().crawlButton, hud().shootButton}) {
        EXPECT_FALSE(shown(element)) << element->name();
    }
    EXPECT_FALSE(shown(game_.carriedItem));
    // UpdateCarUI() reads the state afresh, so the same method serves for getting in and for
    // getting out.
    game_.onCar = false;
    hud().UpdateCarUI();
    EXPECT_FALSE(shown(hud().leaveCarButton));
    EXPECT_TRUE(shown(hud().crawlButton));
    EXPECT_TRUE(shown(hud().dropButton));
    EXPECT_TRUE(shown(game_.carriedItem));
}

TEST_F(HudTest, TheButtonsTakeTheirPicturesAndLabels)
{
    hud().EnableInteractButton("Take");
    hud().SetInteractableSprite("sprites/map.png");
    hud().SetInteractableText("Map");
    EXPECT_TRUE(shown(hud().interactButton));
    EXPECT_EQ(hud().interactButtonText->text(), "Take");
    EXPECT_EQ(glyph(hud().interactButton), "sprites/map.png");
    EXPECT_EQ(hud().interactableTxt->text(), "Map");
    hud().EmptyInteractableName();
    EXPECT_EQ(hud().interactableTxt->text(), "");
    // Shown by hand, so that the check below can see DisableInteractButton() hide this button
    // along with the interact button.
    GameUIManager::setShown(hud().completeInteractButton, true);
    hud().DisableInteractButton();
    EXPECT_FALSE(shown(hud().interactButton));
    EXPECT_FALSE(shown(hud().completeInteractButton));

    // The crawl button's picture follows the player's stance, but only when UpdateStandupSprite()
    // is called after the change.
    game_.standing = false;
    hud().UpdateStandupSprite();
    EXPECT_EQ(glyph(hud().crawlButton), hud().no_standupSprite);
    game_.standing = true;
    hud().UpdateStandupSprite();
    EXPECT_EQ(glyph(hud().crawlButton), hud().standupSprite);

    hud().SetGunButtonSprite();
    EXPECT_EQ(glyph(hud().shootButton), hud().shootGunSprite);
    hud().SetSlingShotButtonSprite();
    EXPECT_EQ(glyph(hud().shootButton), hud().shootSlingshotSprite);
    hud().UpdateMunicionLabel(12);
    EXPECT_EQ(hud().municionText->text(), "12");

    // True takes the joystick and the crawl button away and false gives them back; the flag comes
    // from the caller and not from a port.
    hud().UpdateUIForForPlayerState(true);
    EXPECT_FALSE(shown(hud().joystick));
    EXPECT_FALSE(shown(hud().crawlButton));
    hud().UpdateUIForForPlayerState(false);
    EXPECT_TRUE(shown(hud().joystick));
    EXPECT_TRUE(shown(hud().crawlButton));
}

TEST_F(HudTest, TheFirstHudStaysTheInstanceAcrossLoadsAndALaterOneIsLeftAlive)
{
    // Keeps the address of the first HUD to compare after the load. Loading the scene again brings
    // a second manager while the first one lives on, so two are found, and the instance must still
    // be the first.
    GameUIManager* first = &hud();
    world().loadScene(kHudScene);
    frames(1);
    EXPECT_EQ(GameUIManager::instance.get(), first);
    EXPECT_EQ(world().findObjectsOfType<GameUIManager>().size(), 2u);
}

} // namespace
} // namespace interfacetest

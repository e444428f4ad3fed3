/*
 * Checks how the game manager loads, applies, stores and guards the player's settings, and how it
 * maps build indices to scenes and picks cutscenes. Tests put values into the preferences before
 * the start when they concern loading, then run the game from scene 0 until the manager exists or
 * the menu is reached. Changes go through SetSettingsValue or the manager's own handlers, and the
 * effects are read from its fields, the preferences, the audio and localization services, the log
 * and recorders standing in for the interface, the player and the items. The manager is reached
 * through its static instance, so nothing may touch it before the start has succeeded.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/core/Object.h"
#include "engine/data/Preferences.h"
#include "engine/localization/Localization.h"
#include "game/flow/GameManager.h"
#include "game/flow/TransitionManager.h"
#include "game/interface/CustomCheckboxBehaviour.h"
#include "game/interface/GameUIManager.h"
#include "game/purchases/RemoveAdsBanner.h"
#include "game/shared/LevelScenes.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/flow/PortRecorder.h"

namespace flowtest {
namespace {

using SettingsTest = FlowTest;

// Starts at the logo and steps until the game manager of the set-up scene is awake.
void startToGameManager(engine::Runtime& runtime)
{
    // A fatal assertion needs a function that returns void, and it leaves only this helper, not
    // the test that called it.
    ASSERT_TRUE(runtime.start(0));
    // The limit of 200 steps of 0.05, ten seconds of game time, turns a manager that never appears
    // into a failure instead of an endless loop.
    for (int i = 0; i < 200 && !GameManager::instance; ++i) {
        runtime.step(0.05);
    }
    ASSERT_TRUE(GameManager::instance);
}

TEST_F(SettingsTest, AFreshInstallStartsWithTheDefaults)
{
    startToGameManager(runtime());
    // No preference has been written at this point, so each value below is the manager's own
    // fallback.
    const GameManager& manager = *GameManager::instance;
    EXPECT_EQ(manager.selectedGameMode, GameMode::GHOST);
    EXPECT_EQ(manager.selectedHintType, HintType::PUZLE);
    EXPECT_TRUE(manager.tutorialEnabled);
    EXPECT_TRUE(manager.bloodEnabled);
    EXPECT_FALSE(manager.lightEffectsEnabled);
    EXPECT_FALSE(manager.AdsRemoved);
    EXPECT_TRUE(manager.subtitlesEnabled);
    EXPECT_EQ(manager.selectedGraphics, 2);
    EXPECT_FLOAT_EQ(manager.musicVolume, 0.5f);
    EXPECT_FLOAT_EQ(manager.soundVolume, 0.5f);
    EXPECT_FLOAT_EQ(manager.sensibility, 0.25f);
    EXPECT_FLOAT_EQ(manager.interfaceTransparency, 0.0f);
    EXPECT_FLOAT_EQ(manager.joystick_size, 0.75f);
    // The manager must also pass the two volumes on to the audio service: music sets the
    // playlist's volume and sound sets the master volume.
    EXPECT_FLOAT_EQ(runtime().service<engine::AudioManager>().playlistMasterVolume(), 0.5f);
    EXPECT_FLOAT_EQ(runtime().service<engine::AudioManager>().masterVolume(), 0.5f);
    // The language the localization reports, unchanged, and not stored.
    const std::string& current = runtime().service<engine::Localization>().currentLanguage();
    EXPECT_EQ(GameManager::languageName(manager.selectedLanguage), current);
    EXPECT_FALSE(runtime().preferences().hasKey("language"));
}

TEST_F(SettingsTest, LanguageNamesMapToTheirNumbersAndAnyOtherNameIsEnglish)
{
    startToGameManager(runtime());
    GameManager& manager = *GameManager::instance;
    // The match is exact, letter case included: "spanish" is not recognised and falls back to 1,
    // just like "Klingon" and the empty name.
    const std::vector<std::pair<std::string, int>> cases{
        {"English", 1}, {"Spanish", 2}, {"Russian", 3}, {"Portuguese", 4}, {"German", 5},
        {"Chinese", 6}, {"French", 7},  {"Klingon", 1}, {"spanish", 1},    {"", 1}};
    for (const auto& [name, number] : cases) {
        // Starting from another language shows that an unknown name actively selects English and
        // does not just leave the old choice in place.
        manager.selectedLanguage = 4;
        manager.SelectCurrentLanguageByName(name);
        EXPECT_EQ(manager.selectedLanguage, number) << name;
    }
}

TEST_F(SettingsTest, SettingsWrittenNowAreRestoredByTheNextProcess)
{
    startToGameManager(runtime());
    GameManager* manager = GameManager::instance.get();
    // Every value written here differs from its default, so a setting that was not stored or not
    // read back would show up after the restart. Graphics quality goes from 2 to 0, for example,
    // and music from 0.5 to 0.125.
    manager->OnChangeSelectedGameMode(GameMode::HARD);
    manager->OnChangeSelectedHintType(HintType::ITEM);
    manager->SetSettingsValue(CheckBoxType::TUTORIAL, 0);
    manager->SetSettingsValue(CheckBoxType::BLOOD, 0);
    manager->SetSettingsValue(CheckBoxType::LIGHT_EFFECTS, 1);
    manager->SetSettingsValue(CheckBoxType::GRAPHICS_QUALITY, 0);
    manager->SetSettingsValue(CheckBoxType::SUBTITLES, 0);
    manager->SetSettingsValue(SliderType::MUSIC, 0.125f);
    manager->SetSettingsValue(SliderType::SOUND, 0.875f);
    manager->SetSettingsValue(SliderType::SENSIBILITY, 0.5f);
    manager->SetSettingsValue(SliderType::INTERFACE, 0.25f);
    manager->SetSettingsValue(SliderType::JOYSTICK, 1.5f);
    // The mode is stored as the number of its enum value, so reordering GameMode would change the
    // meaning of what players have already saved.
    EXPECT_EQ(runtime().preferences().getInt("selected_gamemode"), 2);
    EXPECT_FLOAT_EQ(runtime().preferences().getFloat("sensibility2"), 0.5f);

    restart();
    startToGameManager(runtime());
    // The pointer must be fetched again: the manager used before the restart belonged to the
    // previous run.
    manager = GameManager::instance.get();
    EXPECT_EQ(manager->selectedGameMode, GameMode::HARD);
    EXPECT_EQ(manager->selectedHintType, HintType::ITEM);
    EXPECT_FALSE(manager->tutorialEnabled);
    EXPECT_FALSE(manager->bloodEnabled);
    EXPECT_TRUE(manager->lightEffectsEnabled);
    EXPECT_EQ(manager->selectedGraphics, 0);
    EXPECT_FALSE(manager->subtitlesEnabled);
    EXPECT_FLOAT_EQ(manager->musicVolume, 0.125f);
    EXPECT_FLOAT_EQ(runtime().service<engine::AudioManager>().playlistMasterVolume(), 0.125f);
    EXPECT_FLOAT_EQ(manager->soundVolume, 0.875f);
    EXPECT_FLOAT_EQ(runtime().service<engine::AudioManager>().masterVolume(), 0.875f);
    EXPECT_FLOAT_EQ(manager->sensibility, 0.5f);
    EXPECT_FLOAT_EQ(manager->interfaceTransparency, 0.25f);
    EXPECT_FLOAT_EQ(manager->joystick_size, 1.5f);
}

TEST_F(SettingsTest, AStoredSliderValueOutOfItsRangeIsAWarningAndTheDefaultIsUsed)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Each row pairs a preference key with the field it feeds. The values cover not-a-number, both
    // infinities, a value just below zero and a finite one that is far too large, so testing for
    // finiteness alone would not be enough.
    const struct {
        const char* key;
        float stored;
        float GameManager::*field;
        float expected;
    } cases[] = {
        {"sensibility2", nan, &GameManager::sensibility, 0.25f},
        {"music_volume", infinity, &GameManager::musicVolume, 0.5f},
        {"sound_volume", -infinity, &GameManager::soundVolume, 0.5f},
        {"transparency", -0.5f, &GameManager::interfaceTransparency, 0.0f},
        {"joystick", 1e30f, &GameManager::joystick_size, 0.75f},
    };
    // The bad values must be in place before the start, because the manager reads its settings
    // while it wakes.
    for (const auto& bad : cases) {
        runtime().preferences().setFloat(bad.key, bad.stored);
    }
    startToGameManager(runtime());
    const GameManager& manager = *GameManager::instance;
    for (const auto& bad : cases) {
        EXPECT_FLOAT_EQ(manager.*bad.field, bad.expected) << bad.key;
        EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, std::string("\"") + bad.key + "\" is "))
            << bad.key;
        // The stored value stays for the player to see; it is only not used.
        const float kept = runtime().preferences().getFloat(bad.key, 0.0f);
        // Not-a-number never equals itself, so that row needs the second half of the condition.
        EXPECT_TRUE(kept == bad.stored || (std::isnan(kept) && std::isnan(bad.stored))) << bad.key;
    }
    // The replaced volumes must reach the audio service as well; the infinite ones that were
    // stored must not.
    EXPECT_FLOAT_EQ(runtime().service<engine::AudioManager>().playlistMasterVolume(), 0.5f);
    EXPECT_FLOAT_EQ(runtime().service<engine::AudioManager>().masterVolume(), 0.5f);

    // A value given from outside the range is not stored either.
    GameManager::instance->SetSettingsValue(SliderType::SENSIBILITY, 1e30f);
    EXPECT_FLOAT_EQ(manager.sensibility, 0.25f);
    // Until this call the key still held the not-a-number from the table. The refused value leaves
    // 0.25 both in the field and in the preferences.
    EXPECT_FLOAT_EQ(runtime().preferences().getFloat("sensibility2"), 0.25f);
    // Eight times the default is still accepted, so the range is wide and only values beyond it
    // are refused.
    GameManager::instance->SetSettingsValue(SliderType::SENSIBILITY, 2.0f);
    EXPECT_FLOAT_EQ(manager.sensibility, 2.0f);
}

TEST_F(SettingsTest, TheInterfaceIsToldOfTransparencyAndJoystickChanges)
{
    startToGameManager(runtime());
    ASSERT_TRUE(GameUIManager::instance);
    // Calls made while starting up are dropped, so the comparison below sees only what the two
    // changes cause.
    interface_.hud->calls.clear();
    GameManager::instance->SetSettingsValue(SliderType::INTERFACE, 0.5f);
    GameManager::instance->SetSettingsValue(SliderType::JOYSTICK, 1.0f);
    // Comparing the whole list demands exactly one call for each change, in this order, and no
    // other call to the interface.
    EXPECT_EQ(interface_.hud->calls, (std::vector<std::string>{"OnUpdateInterface", "UpdateJoystickSize"}));
}

TEST_F(SettingsTest, TheLookTakesASensitivityWhenItIsSetNotWhenItIsRead)
{
    startToGameManager(runtime());
    PlayerRecorder player;
    player.attach(*GameManager::instance);
    // Reading comes first, while the recorder is still empty, so a call caused by the read could
    // not be mistaken for one caused by the write.
    GameManager::instance->GetSettingsValue(SliderType::SENSIBILITY);
    EXPECT_TRUE(player.calls.empty());
    GameManager::instance->SetSettingsValue(SliderType::SENSIBILITY, 0.6f);
    EXPECT_FLOAT_EQ(GameManager::instance->sensibility, 0.6f);
    EXPECT_EQ(player.calls, std::vector<std::string>{"UpdateLookSensibility"});
    // The recorder is a local variable, so it is detached before it goes out of scope.
    player.detach(*GameManager::instance);
}

TEST_F(SettingsTest, AStoredLanguageIsAppliedAtStartWithoutReloadingAndAChosenOneReloadsTheMenu)
{
    // Number 2 is Spanish. It is stored before the start so that the manager finds it as a choice
    // made in an earlier run.
    runtime().preferences().setInt("language", 2);
    toMenu();
    EXPECT_EQ(runtime().service<engine::Localization>().currentLanguage(), "Spanish");
    // Scene 2 is the menu. The absence of this line shows that applying a stored language does not
    // start a second load of it.
    EXPECT_FALSE(log_.contains("Start Fade Out to Scene 2 with duration = 0.5"));

    // Choosing a language takes effect at once: it is stored, the localization switches, and the
    // fade that reloads the menu begins, all before another frame is stepped.
    GameManager::instance->SetSettingsValue(CheckBoxType::LANGUAGE, 1);
    EXPECT_EQ(runtime().preferences().getInt("language"), 1);
    EXPECT_EQ(runtime().service<engine::Localization>().currentLanguage(), "English");
    EXPECT_TRUE(log_.contains("Start Fade Out to Scene 2 with duration = 0.5"));
    // The previous scene becomes 2 only when the menu has been left for itself, which marks the
    // reload as having happened.
    ASSERT_TRUE(stepUntil([] { return TransitionManager::instance->previousScene == 2; }));
    // A reload from the menu itself counts as a start-up arrival: the 8-second delay.
    EXPECT_TRUE(log_.contains("Load scene 2 after 8s of delay"));
}

TEST_F(SettingsTest, RemovingAdvertsIsLoggedStoredAndRefreshesTheMenusCheckBoxAndBanner)
{
    toMenu();
    engine::Ref<CustomCheckboxBehaviour> box = world().findObjectOfType<CustomCheckboxBehaviour>(true);
    engine::Ref<RemoveAdsBanner> banner = world().findObjectOfType<RemoveAdsBanner>(true);
    ASSERT_TRUE(box && banner);
    // The box starts unchecked, so its state at the end can only come from the setting.
    EXPECT_FALSE(box->isEnabled);
    GameManager::instance->SetSettingsValue(CheckBoxType::REMOVE_ADS, 1);
    EXPECT_TRUE(log_.contains("Set Remove ads value to 1"));
    EXPECT_EQ(runtime().preferences().getInt("removeads_enabled"), 1);
    EXPECT_TRUE(GameManager::instance->AdsRemoved);
    EXPECT_TRUE(box->isEnabled) << "the box checks itself once the setting is stored";
    // The banner follows the advert service, which still shows adverts.
    EXPECT_TRUE(banner->object().activeSelf());
}

TEST_F(SettingsTest, UnknownSettingTypesAreIgnored)
{
    startToGameManager(runtime());
    // A number with no setting behind it reads as zero for check boxes and sliders alike, and does
    // not throw.
    EXPECT_EQ(GameManager::instance->GetSettingsValue(static_cast<CheckBoxType>(99)), 0);
    EXPECT_FLOAT_EQ(GameManager::instance->GetSettingsValue(static_cast<SliderType>(99)), 0.0f);
    GameManager::instance->SetSettingsValue(static_cast<CheckBoxType>(99), 1);
    // Writing an unknown type must not create a preference named after its number.
    EXPECT_FALSE(runtime().preferences().hasKey("99"));
}

TEST_F(SettingsTest, TheTutorialsEndIsStoredAndSwitchesTheTutorialOff)
{
    startToGameManager(runtime());
    GameManager::instance->OnFinishTutorial();
    // Two keys are written: one records that the tutorial was finished, the other switches it off.
    // The field in memory follows at once, without a restart.
    EXPECT_EQ(runtime().preferences().getInt("tutorial_completed"), 1);
    EXPECT_EQ(runtime().preferences().getInt("tutorial_enabled"), 0);
    EXPECT_FALSE(GameManager::instance->tutorialEnabled);
}

TEST_F(SettingsTest, ScenesAreNumberedByBuildIndex)
{
    startToGameManager(runtime());
    const GameManager& manager = *GameManager::instance;
    // Code elsewhere in these tests uses the bare indices, so this is the list to read them by: 3
    // is BARRIO and 5 is BARRIONUEVO, for example.
    const std::vector<std::pair<GameScene, int>> indices{
        {GameScene::MENU, 2},        {GameScene::BARRIO, 3},     {GameScene::CASETA, 4},
        {GameScene::BARRIONUEVO, 5}, {GameScene::CEMENTERIO, 6}, {GameScene::CINE, 7},
        {GameScene::GAMEOVER1, 8},   {GameScene::CUTSCENES, 9}};
    for (const auto& [scene, index] : indices) {
        EXPECT_EQ(manager.GetSceneID(scene), index) << engine::enumName(scene);
    }
    // A scene value that the build table does not hold gives -1 and an error in the log, so
    // callers have to check the result before loading.
    EXPECT_EQ(manager.GetSceneID(static_cast<GameScene>(8)), -1);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "No se ha encontrado la escena para cargar..."));
    // This is not the reverse of the table above. The menu's index 2 gives BARRIO, not MENU, and
    // so do the start-up scene 0 and the indices 10 and -1, while game over and cutscenes keep
    // their own values.
    const std::vector<std::pair<int, GameScene>> scenes{{0, GameScene::BARRIO},    {2, GameScene::BARRIO},
                                                        {3, GameScene::BARRIO},    {4, GameScene::CASETA},
                                                        {8, GameScene::GAMEOVER1}, {9, GameScene::CUTSCENES},
                                                        {10, GameScene::BARRIO},   {-1, GameScene::BARRIO}};
    for (const auto& [id, scene] : scenes) {
        EXPECT_EQ(manager.GetScene(id), scene) << id;
    }
    const std::vector<std::pair<int, SceneType>> types{{0, SceneType::CONFIG},   {1, SceneType::CONFIG},
                                                       {2, SceneType::MENU},     {3, SceneType::GAMEPLAY},
                                                       {7, SceneType::GAMEPLAY}, {8, SceneType::GAMEOVER},
                                                       {9, SceneType::CUTSCENE}, {10, SceneType::CONFIG}};
    for (const auto& [id, type] : types) {
        EXPECT_EQ(TransitionManager::GetSceneType(id), type) << id;
    }
}

TEST_F(SettingsTest, CurrentSceneIsTheMenuOutsideTheLevels)
{
    toMenu();
    EXPECT_EQ(GameManager::instance->CurrentScene(), GameScene::MENU);
    // Scene 9 is the cutscene scene. GetScene(9) answers CUTSCENES, but CurrentScene reports MENU
    // for it, so the two must not be swapped for one another.
    world().loadScene(9);
    frames(2);
    EXPECT_EQ(GameManager::instance->CurrentScene(), GameScene::MENU);
    world().loadScene(5);
    frames(2);
    EXPECT_EQ(GameManager::instance->CurrentScene(), GameScene::BARRIONUEVO);
}

TEST_F(SettingsTest, AStandInSceneReadsAsItsLevelBothWays)
{
    toMenu();
    GameManager& manager = *GameManager::instance;
    // Only the first pair is accepted. CINE on 10 is refused because 10 is already taken, CASETA
    // on 9 because that index is the cutscene scene, and CINE on 3 because that index is a level
    // of its own. Each refusal is a warning, and the remaining pairs are still considered.
    LevelScenes::current().setStandIns(
        {{GameScene::CEMENTERIO, 10}, {GameScene::CINE, 10}, {GameScene::CASETA, 9}, {GameScene::CINE, 3}});
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "a second stand-in for build index 10"));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning,
                                "a stand-in for CASETA on build index 9, a scene of the road (cutscenes)"));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "a stand-in for CINE on build index 3"));
    EXPECT_EQ(TransitionManager::sceneTypeOf(9), SceneType::CUTSCENE) << "a scene of the road keeps its part";
    EXPECT_EQ(manager.GetSceneID(GameScene::CASETA), 4);
    EXPECT_EQ(manager.GetSceneID(GameScene::CEMENTERIO), 10);
    EXPECT_EQ(manager.GetSceneID(GameScene::CINE), 7) << "the other levels keep their own scenes";
    EXPECT_EQ(TransitionManager::sceneTypeOf(10), SceneType::GAMEPLAY) << "loaded, it plays as a level";
    // This is the other direction: once index 10 is loaded, it must be recognised as the level it
    // stands in for.
    world().loadScene(10);
    frames(2);
    EXPECT_EQ(manager.CurrentScene(), GameScene::CEMENTERIO);
    world().loadScene(5);
    frames(2);
    EXPECT_EQ(manager.CurrentScene(), GameScene::BARRIONUEVO);
}

// Reads a field on its own: a failure throws its problem.
struct ThrowingReader : engine::FieldReader {
    // The function is declared never to return, so it must throw; this is how a problem found by
    // the codec reaches the test as an exception carrying its text.
    [[noreturn]] void fail(const std::string& problem) const override { throw std::runtime_error(problem); }
    void defer(std::function<void()> /*fixup*/) override {}
    engine::Object* objectWithId(int /*id*/) const override { return nullptr; }
    std::shared_ptr<const engine::Template> loadTemplate(const std::string& /*path*/) override { return {}; }
};

TEST_F(SettingsTest, AStandInIsAuthoredAsALevelAndABuildIndex)
{
    const struct {
        const char* json;
        const char* named;
    } cases[] = {
        {R"({"scene": "CEMENTERIO"})", "needs both"},
        {R"({"scene": "MENU", "buildIndex": 12})", "not as \"MENU\""},
        {R"({"scene": "CINE", "buildIndex": 12, "level": 1})", "unknown level stand-in key"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.json);
        // A new target and reader for each row keep values assigned before a failure from carrying
        // over to the next.
        LevelStandIn standIn;
        ThrowingReader reader;
        try {
            engine::FieldCodec<LevelStandIn>::assign(standIn, engine::Json::parse(bad.json), reader);
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(bad.named), std::string::npos) << error.what();
        }
    }
}

TEST_F(SettingsTest, TheFirstJourneyFromTheFirstLevelPlaysCutsceneZeroOncePerRun)
{
    startToGameManager(runtime());
    GameManager& manager = *GameManager::instance;
    // From and to are build indices; expected is the number of the cutscene, or -1 for none.
    struct Case {
        int from;
        int to;
        int expected;
    };
    // Cutscene 0 not yet played.
    for (const Case& c : std::vector<Case>{{3, 2, -1}, {4, 5, -1}, {5, 6, -1}, {3, 4, 0}}) {
        EXPECT_EQ(manager.GetCutSceneBySomeCriteria(c.from, c.to), c.expected) << c.from << " -> " << c.to;
    }
    // Asking has a side effect: it writes the destination of the journey into the cutscene. The
    // journey from 3 to 4 leaves CASETA there, and the one from 3 to 7 replaces it with CINE.
    EXPECT_EQ(manager.cutScenes.at(0).to, GameScene::CASETA);
    // The answer is still 0 on the second request, so asking does not use the cutscene up; only
    // its completed flag does, which the test sets by hand.
    EXPECT_EQ(manager.GetCutSceneBySomeCriteria(3, 7), 0);
    EXPECT_EQ(manager.cutScenes.at(0).to, GameScene::CINE);
    // Once played, nothing; the cemetery cutscene needs its three items ready.
    manager.cutScenes.at(0).completed = true;
    EXPECT_EQ(manager.GetCutSceneBySomeCriteria(3, 4), -1);
    // No items registry is attached yet. The journey then simply has no cutscene, with a warning
    // in the log.
    EXPECT_EQ(manager.GetCutSceneBySomeCriteria(5, 6), -1);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "no items registry"));
    ItemsRecorder items;
    GamePorts::current().items.attach(items, manager);
    // Two of the three items are ready, which shows that all of them are needed and not just any
    // one.
    items.ready = {PuzleItemName::DESPERTADOR, PuzleItemName::BOMBONA};
    EXPECT_EQ(manager.GetCutSceneBySomeCriteria(5, 6), -1) << "the candles are not ready";
    items.ready.push_back(PuzleItemName::CANDLES);
    // All three items are ready now, so only the destination can stop the cutscene: 7 is the
    // cinema, while 6 is the cemetery.
    EXPECT_EQ(manager.GetCutSceneBySomeCriteria(5, 7), -1) << "only on the way to the cemetery";
    EXPECT_EQ(manager.GetCutSceneBySomeCriteria(5, 6), 1);
    manager.cutScenes.at(1).completed = true;
    EXPECT_EQ(manager.GetCutSceneBySomeCriteria(5, 6), -1) << "once a run";
    // The registry is a local recorder, so it is taken off the port before it goes out of scope.
    GamePorts::current().items.detach(manager);
}

} // namespace
} // namespace flowtest

/*
 * Keeps the state of the run and the player's settings, and steers the game from scene to scene.
 * On waking it publishes itself through the game ports, loads the stored settings into its fields
 * and passes them on to audio, interface and localization. Scene hooks then drive the music,
 * adverts, tutorial and resets, with the flags playerCatched and gameCompleted deciding which path
 * a hook takes. Scene changes go through TransitionManager, and the ending is a chain of scenes
 * stepped by finalCutSceneIndex.
 */
#include "game/flow/GameManager.h"
#include "game/flow/TutorialController.h"

#include <algorithm>
#include <cstdint>

#include "engine/audio/AudioManager.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/NumberRange.h"
#include "engine/base/Numbers.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/TaskBridge.h"
#include "engine/core/World.h"
#include "engine/data/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/platform/PlatformServices.h"
#include "game/crosspromo/NoCampaignManager.h"
#include "game/flow/CurrentGameScene.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/MusicManager.h"
#include "game/flow/TransitionManager.h"
#include "game/interface/AppRating.h"
#include "game/interface/CustomCheckboxBehaviour.h"
#include "game/interface/GameUIManager.h"
#include "game/interface/HintsWindowController.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/NoAdsManager.h"
#include "game/monetization/ServiceFallback.h"
#include "game/purchases/RemoveAdsBanner.h"
#include "game/purchases/RemoveAdsPopup.h"
#include "game/shared/GamePorts.h"
#include "game/shared/GameplayEvents.h"
#include "game/shared/LevelScenes.h"
#include "game/world/puzzles/PuzlesManager.h"

namespace {

engine::Preferences& prefs()
{
    return engine::Runtime::current()->preferences();
}

engine::AudioManager& audio()
{
    return engine::Runtime::current()->service<engine::AudioManager>();
}

// Maps a checkbox to its preference key. A value outside the enumerators gives null, which the
// getter answers with 0 and the setter ignores.
const char* keyOf(CheckBoxType type)
{
    switch (type) {
    case CheckBoxType::TUTORIAL:
        return GameManager::tutorialEnabledKey;
    case CheckBoxType::BLOOD:
        return GameManager::bloodEnabledKey;
    case CheckBoxType::LIGHT_EFFECTS:
        return GameManager::lightEffectsEnabledKey;
    case CheckBoxType::GRAPHICS_QUALITY:
        return GameManager::graphicsQualityKey;
    case CheckBoxType::REMOVE_ADS:
        return GameManager::removeAdsEnabledKey;
    case CheckBoxType::LANGUAGE:
        return GameManager::selectedLanguageKey;
    case CheckBoxType::SUBTITLES:
        return GameManager::subtitlesKey;
    }
    return nullptr;
}

// Used when nothing is stored: light effects and remove-ads start off, graphics quality starts at
// 2, and the remaining checkboxes start at 1, which means on for the ones that are flags.
int defaultOf(CheckBoxType type)
{
    switch (type) {
    case CheckBoxType::LIGHT_EFFECTS:
    case CheckBoxType::REMOVE_ADS:
        return 0;
    case CheckBoxType::GRAPHICS_QUALITY:
        return 2;
    default:
        return 1;
    }
}

const char* keyOf(SliderType type)
{
    switch (type) {
    case SliderType::MUSIC:
        return GameManager::musicVolumeKey;
    case SliderType::SOUND:
        return GameManager::soundVolumeKey;
    case SliderType::SENSIBILITY:
        return GameManager::sensibilityKey;
    case SliderType::INTERFACE:
        return GameManager::transparencyKey;
    case SliderType::JOYSTICK:
        return GameManager::joystickKey;
    }
    return nullptr;
}

// Each default must lie inside the range rangeOf gives for the same slider, as it is also handed
// to the range check in sliderValue.
float defaultOf(SliderType type)
{
    switch (type) {
    case SliderType::MUSIC:
    case SliderType::SOUND:
        return 0.5f;
    case SliderType::SENSIBILITY:
        return 0.25f;
    case SliderType::INTERFACE:
        return 0.0f;
    case SliderType::JOYSTICK:
        return 0.75f;
    }
    return 0.0f;
}

// What a slider's value may be: volumes and the interface's transparency
// are shares from 0 to 1; the look sensitivity and the joystick's size are
// scales with room above their defaults. A stored or given value outside
// its range (or not a number at all) is never used.
engine::NumberRange rangeOf(SliderType type)
{
    switch (type) {
    case SliderType::SENSIBILITY:
        return {0.0, 10.0};
    case SliderType::JOYSTICK:
        return {0.0, 4.0};
    default:
        return {0.0, 1.0};
    }
}

// Both reading and writing a slider pass through here, so a number is checked before it reaches a
// field, the audio or the preferences. For example, 1.5 is acceptable as a joystick size but not
// as a music volume.
float sliderValue(SliderType type, float value)
{
    return engine::checkedNumber(value, rangeOf(type), defaultOf(type), keyOf(type), prefs().file().string());
}

// The order is part of the stored data: the language preference holds the position in this list
// plus one, so 1 is English and 7 is French. Moving or inserting a name would change the language
// of players who already have a stored number; a new name can go at the end.
const std::array<const char*, 7> kLanguageNames{"English", "Spanish", "Russian", "Portuguese",
                                                "German",  "Chinese", "French"};

// The build index of a scene of the road itself (not of a stand-in for it).
int roadIndexOf(GameScene scene)
{
    return LevelScenes::current().table().indexOf(scene);
}

// The same lookup for scenes known by their kind, such as the logo and the menu.
int roadIndexOf(SceneKind kind)
{
    return LevelScenes::current().table().indexOf(kind);
}

} // namespace

engine::StaticInstance<GameManager> GameManager::instance;

void GameManager::describe(engine::TypeBuilder<GameManager>& type)
{
    // OnCompleteGame and OnGameplaySceneLoaded start PlayCorrespondingFinalCutScene by its text
    // name, so the name registered here and the ones used there must stay the same.
    type.field("gameModes", &GameManager::gameModes)
        .field("logEnabled", &GameManager::logEnabled)
        .field("cutScenes", &GameManager::cutScenes)
        .field("levelStandIns", &GameManager::levelStandIns)
        .field("usedLifesAmount", &GameManager::usedLifesAmount)
        .field("totalLifeAmount", &GameManager::totalLifeAmount)
        .field("rateUrl", &GameManager::rateUrl)
        .field("chapterOneUrl", &GameManager::chapterOneUrl)
        .injectOptional(&GameManager::adsManager)
        .injectOptional(&GameManager::campaignManager)
        .method("LoadGameScene", &GameManager::LoadGameScene)
        .method("OpenRateURL", &GameManager::OpenRateURL)
        .method("OnClickChapterOne", &GameManager::OnClickChapterOne)
        .method("DeletePrefs", &GameManager::DeletePrefs)
        .method("OnCompleteGame", &GameManager::OnCompleteGame)
        .routine("PlayCorrespondingFinalCutScene", &GameManager::PlayCorrespondingFinalCutScene);
}

void GameManager::awake()
{
    // The fallbacks come first because Initialize ends in RefreshRemoveAds, which calls adsManager
    // without a null test.
    adsManager = resolveOrFallback<IAdsManager, NoAdsManager>(adsManager);
    campaignManager = resolveOrFallback<ICampaignManager, NoCampaignManager>(campaignManager);
    instance.claim(*this);
    GamePorts::current().gameState.attach(*this, *this);
    GamePorts::current().removeAdsSetting.attach(*this, *this);
    GamePorts::current().settings.attach(*this, *this);
    LevelScenes::current().setStandIns(levelStandIns);
    if (!object().transform().parent()) {
        world().keepAcrossLoads(object());
    }
    if (logEnabled) {
        engine::Log::info("Game Manager inicializado!", object().name());
    }
    Initialize();
    // The handler captures a bare this, so the subscription is given the component's lifetime.
    GameplayEvents::current().completedGameLeft.subscribe(
        [this](const CompletedGameLeft&) { leaveCompletedGame(); }, lifetime());
    // Started in a later scene: begin again from the logo.
    if (!TransitionManager::instance) {
        world().loadScene(roadIndexOf(SceneKind::LOGO));
    }
}

void GameManager::onDestroy()
{
    // The ports have pointed at this object since awake; detaching keeps their users from reaching
    // it after it is destroyed.
    GamePorts::current().gameState.detach(*this);
    GamePorts::current().removeAdsSetting.detach(*this);
    GamePorts::current().settings.detach(*this);
    instance.release(*this);
}

void GameManager::Initialize()
{
    // A first run gets game mode 0 and hint type 1. The stored numbers are cast straight back to
    // the enums, so renumbering either enum would change the meaning of a choice already stored.
    selectedGameMode = static_cast<GameMode>(prefs().getInt(selectedGameModeKey, 0));
    selectedHintType = static_cast<HintType>(prefs().getInt(selectedHintTypeKey, 1));
    for (CheckBoxType type : {CheckBoxType::BLOOD, CheckBoxType::GRAPHICS_QUALITY,
                              CheckBoxType::LIGHT_EFFECTS, CheckBoxType::REMOVE_ADS, CheckBoxType::TUTORIAL,
                              CheckBoxType::LANGUAGE, CheckBoxType::SUBTITLES}) {
        // Called for its side effect of filling the matching field; the returned value is not
        // needed here.
        GetSettingsValue(type);
    }
    // The joystick size is read too, so a stored size is applied from the
    // start and not only once the settings window has been opened.
    for (SliderType type : {SliderType::INTERFACE, SliderType::MUSIC, SliderType::SOUND,
                            SliderType::SENSIBILITY, SliderType::JOYSTICK}) {
        GetSettingsValue(type);
    }
    // Comes last, when AdsRemoved has been loaded, so checkboxes and banners are not refreshed
    // against the field's initial value.
    RefreshRemoveAds();
}

// ---------------------------------------------------------------- settings

int GameManager::GetSettingsValue(CheckBoxType type)
{
    const char* key = keyOf(type);
    if (!key) {
        return 0;
    }
    if (type == CheckBoxType::LANGUAGE) {
        // A stored choice wins over the localization's current language. It is applied without a
        // reload, because this also runs during awake.
        if (prefs().hasKey(selectedLanguageKey)) {
            selectedLanguage = prefs().getInt(selectedLanguageKey, 1);
            OnSelectLanguage(false);
            return selectedLanguage;
        }
        // Nothing is written to the preferences here, so until the player picks a language each
        // start follows the localization service again.
        SelectCurrentLanguageByName(
            engine::Runtime::current()->service<engine::Localization>().currentLanguage());
        return selectedLanguage;
    }
    // For the on/off settings only exactly 1 counts as on; any other stored number reads as off.
    // Graphics quality keeps the number as it is.
    const int value = prefs().getInt(key, defaultOf(type));
    switch (type) {
    case CheckBoxType::TUTORIAL:
        tutorialEnabled = value == 1;
        break;
    case CheckBoxType::BLOOD:
        bloodEnabled = value == 1;
        break;
    case CheckBoxType::LIGHT_EFFECTS:
        lightEffectsEnabled = value == 1;
        break;
    case CheckBoxType::GRAPHICS_QUALITY:
        selectedGraphics = value;
        break;
    case CheckBoxType::REMOVE_ADS:
        AdsRemoved = value == 1;
        break;
    case CheckBoxType::SUBTITLES:
        subtitlesEnabled = value == 1;
        break;
    case CheckBoxType::LANGUAGE:
        break;
    }
    return value;
}

// Stores the value first, then updates the field and whatever depends on it. Two cases reach
// further than their field: remove-ads refreshes the objects in the world, and a language change
// leads back to the menu.
void GameManager::SetSettingsValue(CheckBoxType type, int v)
{
    const char* key = keyOf(type);
    if (!key) {
        return;
    }
    if (type == CheckBoxType::REMOVE_ADS) {
        engine::Log::info("Set Remove ads value to " + std::to_string(v), object().name());
    }
    prefs().setInt(key, v);
    switch (type) {
    case CheckBoxType::TUTORIAL:
        tutorialEnabled = v == 1;
        break;
    case CheckBoxType::BLOOD:
        bloodEnabled = v == 1;
        break;
    case CheckBoxType::LIGHT_EFFECTS:
        lightEffectsEnabled = v == 1;
        break;
    case CheckBoxType::GRAPHICS_QUALITY:
        selectedGraphics = v;
        break;
    case CheckBoxType::REMOVE_ADS:
        AdsRemoved = v == 1;
        // Must follow both the stored value and AdsRemoved, so the checkboxes refreshed by this
        // call find the new setting in place.
        RefreshRemoveAds();
        break;
    case CheckBoxType::LANGUAGE:
        selectedLanguage = v;
        OnSelectLanguage(true);
        break;
    case CheckBoxType::SUBTITLES:
        subtitlesEnabled = v == 1;
        break;
    }
}

// Reads a slider, checks it and applies it at once, so calling this for each type at startup is
// enough to bring audio and interface in line with the stored settings. Interface steps are
// skipped while there is no GameUIManager; the field still holds the value for later.
float GameManager::GetSettingsValue(SliderType type)
{
    const char* key = keyOf(type);
    if (!key) {
        return 0.0f;
    }
    const float value = sliderValue(type, prefs().getFloat(key, defaultOf(type)));
    switch (type) {
    case SliderType::MUSIC:
        musicVolume = value;
        audio().setPlaylistMasterVolume(value);
        break;
    case SliderType::SOUND:
        soundVolume = value;
        audio().setMasterVolume(value);
        break;
    case SliderType::SENSIBILITY:
        sensibility = value;
        break;
    case SliderType::INTERFACE:
        interfaceTransparency = value;
        if (GameUIManager::instance) {
            GameUIManager::instance->OnUpdateInterface();
        }
        break;
    case SliderType::JOYSTICK:
        joystick_size = value;
        if (GameUIManager::instance) {
            GameUIManager::instance->UpdateJoystickSize();
        }
        break;
    }
    return value;
}

void GameManager::SetSettingsValue(SliderType type, float v)
{
    const char* key = keyOf(type);
    if (!key) {
        return;
    }
    // Checked before it is stored, so the preferences receive the same number that the field and
    // the audio get.
    v = sliderValue(type, v);
    prefs().setFloat(key, v);
    switch (type) {
    case SliderType::MUSIC:
        musicVolume = v;
        audio().setPlaylistMasterVolume(v);
        break;
    case SliderType::SOUND:
        soundVolume = v;
        audio().setMasterVolume(v);
        break;
    case SliderType::SENSIBILITY:
        sensibility = v;
        // The look controls are told only when a value is set; the getter just fills the field.
        // The port may be empty in scenes without look controls.
        if (LookPort* look = GamePorts::current().look.get()) {
            look->UpdateSensibility();
        }
        break;
    case SliderType::INTERFACE:
        interfaceTransparency = v;
        if (GameUIManager::instance) {
            GameUIManager::instance->OnUpdateInterface();
        }
        break;
    case SliderType::JOYSTICK:
        joystick_size = v;
        if (GameUIManager::instance) {
            GameUIManager::instance->UpdateJoystickSize();
        }
        break;
    }
}

void GameManager::OnChangeSelectedGameMode(GameMode mode)
{
    selectedGameMode = mode;
    prefs().setInt(selectedGameModeKey, static_cast<int>(mode));
}

void GameManager::OnChangeSelectedHintType(HintType type)
{
    selectedHintType = type;
    prefs().setInt(selectedHintTypeKey, static_cast<int>(type));
}

// Returns a pointer into gameModes, or null when the mode is not authored. The pointer is valid
// only while that vector is unchanged; with duplicate modes the first entry wins.
const GameModeData* GameManager::GetGameModeData(GameMode mode) const
{
    for (const GameModeData& data : gameModes) {
        if (data.mode == mode) {
            return &data;
        }
    }
    return nullptr;
}

// Brings everything that shows the remove-ads state up to date. Whether banners are visible
// depends on the ads service's answer, not directly on the AdsRemoved field. Once ads are removed,
// running ghost mode adverts are stopped as well.
void GameManager::RefreshRemoveAds()
{
    for (const engine::Ref<CustomCheckboxBehaviour>& box :
         world().findObjectsOfType<CustomCheckboxBehaviour>(true)) {
        if (box->checkBoxType == CheckBoxType::REMOVE_ADS) {
            box->Refresh();
        }
    }
    const bool removed = adsManager->IsIVAdsRemoved();
    for (const engine::Ref<RemoveAdsBanner>& banner : world().findObjectsOfType<RemoveAdsBanner>(true)) {
        banner->object().setActive(!removed);
    }
    if (removed && AdsManager::instance) {
        AdsManager::instance->OnStopGhostModeAds();
    }
}

// Turns the stored number, counted from 1, into a name: 3 gives "Russian". Numbers below 1 or
// above 7 give an empty string.
std::string GameManager::languageName(int number)
{
    if (number < 1 || number > static_cast<int>(kLanguageNames.size())) {
        return {};
    }
    return kLanguageNames[static_cast<std::size_t>(number - 1)];
}

void GameManager::SelectCurrentLanguageByName(const std::string& name)
{
    // Starts from English, so an unknown name ends as 1. The match is exact, including letter
    // case: "German" at index 4 becomes 5.
    selectedLanguage = 1;
    for (std::size_t i = 0; i < kLanguageNames.size(); ++i) {
        if (name == kLanguageNames[i]) {
            selectedLanguage = static_cast<int>(i) + 1;
        }
    }
}

// The localization is switched before the fade to the menu starts, so the reloaded scene comes up
// in the new language. An empty name leaves the localization as it was.
void GameManager::OnSelectLanguage(bool reloadScene)
{
    const std::string name = languageName(selectedLanguage);
    if (!name.empty()) {
        engine::Runtime::current()->service<engine::Localization>().setCurrentLanguage(name);
    }
    if (reloadScene && TransitionManager::instance) {
        TransitionManager::instance->FadeOut(roadIndexOf(SceneKind::MENU), 0.5f);
    }
}

void GameManager::DeletePrefs()
{
    // Clears the stored values only: the fields in memory keep theirs until the settings are read
    // again. The stored age goes too, so the menu will ask for it on its next arrival.
    prefs().deleteAll();
}

void GameManager::OpenRateURL()
{
    if (AppRating::instance) {
        AppRating::instance->RateAndReview();
    }
}

void GameManager::OnClickChapterOne()
{
    engine::Log::info("Open store page " + chapterOneUrl, object().name());
    engine::Runtime::current()->service<engine::PlatformServices>().openUrl(chapterOneUrl);
}

void GameManager::leaveCompletedGame()
{
    // Cleared before the menu fade, otherwise the next gameplay scene to load would be taken for
    // another step of the ending. The stored gameCompletedKey is left at 1.
    gameCompleted = false;
    if (TransitionManager::instance) {
        TransitionManager::instance->FadeOut(roadIndexOf(SceneKind::MENU), 1.0f);
    }
}

// ------------------------------------------------------------------ scenes

GameScene GameManager::CurrentScene() const
{
    return currentGameScene(world());
}

int GameManager::GetSceneID(GameScene scene) const
{
    const LevelScenes& scenes = LevelScenes::current();
    if (const std::optional<int> standIn = scenes.standInIndexFor(scene)) {
        return *standIn;
    }
    if (const std::optional<int> index = scenes.table().findIndex(scene)) {
        return *index;
    }
    engine::Log::error("No se ha encontrado la escena para cargar...", object().name());
    return -1;
}

GameScene GameManager::GetScene(int sceneID) const
{
    return LevelScenes::current().table().locationAt(sceneID);
}

// True when each item listed in cemeteryItems is ready. Without an items registry the answer is
// false, so the cemetery cutscene is not chosen.
bool GameManager::cemeteryItemsReady() const
{
    const ItemsPort* items = GamePorts::current().items.get();
    if (!items) {
        engine::Log::warning("no items registry to tell whether the cemetery's items are ready",
                             object().name());
        return false;
    }
    return std::all_of(std::begin(cemeteryItems), std::end(cemeteryItems),
                       [items](PuzleItemName name) { return items->readyForTheCemeteryNow(name); });
}

// Searches by authored id, not by position in the vector. The pointer allows changes to the entry
// and is valid only while cutScenes is unchanged.
BetweenCutScene* GameManager::cutSceneWithId(int id)
{
    for (BetweenCutScene& cutScene : cutScenes) {
        if (cutScene.cutSceneID == id) {
            return &cutScene;
        }
    }
    return nullptr;
}

// Returns the id of the cutscene to play between two scenes, or -1 for none. Cutscene 0 belongs to
// the first journey out of BARRIO, cutscene 1 to an arrival at CEMENTERIO with its items ready.
// Neither is marked completed here.
int GameManager::GetCutSceneBySomeCriteria(int pScene, int tScene)
{
    // A stand-in plays as its level, also on the journeys between levels.
    pScene = LevelScenes::current().playedIndexOf(pScene);
    tScene = LevelScenes::current().playedIndexOf(tScene);
    // A scene of the road past the neighbourhood: a later level, the
    // game-over or the cutscene scene.
    const auto pastTheNeighbourhood = [this](int sceneID) { return GetScene(sceneID) != GameScene::BARRIO; };
    const bool levelTarget = pastTheNeighbourhood(tScene);
    const GameScene target = GetScene(tScene);
    BetweenCutScene* first = cutSceneWithId(0);
    BetweenCutScene* cemetery = cutSceneWithId(1);
    if (!first || !cemetery) {
        engine::Log::error("the between-level cutscenes 0 and 1 are not both authored", object().name());
        return -1;
    }
    // Tested first, so it wins when both fit: going from BARRIO straight to CEMENTERIO with the
    // items ready gives 0 while cutscene 0 is not completed, and 1 once it is. The destination is
    // noted in the cutscene's entry.
    if (!first->completed && !pastTheNeighbourhood(pScene) && levelTarget) {
        first->to = target;
        return 0;
    }
    if (target == GameScene::CEMENTERIO && !cemetery->completed && cemeteryItemsReady()) {
        return 1;
    }
    return -1;
}

// -------------------------------------------------------- run and scene hooks

void GameManager::LoadGameScene()
{
    engine::AudioManager& manager = audio();
    if (manager.musicPlayerCount() > 0) {
        // The callback runs when the music fade ends, by which time the manager may be gone. It
        // therefore holds a Ref and tests it instead of using a bare this.
        engine::Ref<GameManager> self{*this};
        manager.musicPlayer(0).fadeTo(0.0f, 1.0, [self] {
            if (self) {
                self->OnEndMusicMenu();
            }
        });
    }
    if (TransitionManager::instance) {
        TransitionManager::instance->FadeOut(GetSceneID(GameScene::BARRIO), 2.0f);
    }
    // A new run starts with no lives used and all state flags cleared. Resetting the cutscenes
    // lets them play again in this run.
    usedLifesAmount = 0;
    gameover = false;
    playerCatched = false;
    gameCompleted = false;
    travelling = false;
    gameStarted = true;
    for (BetweenCutScene& cutScene : cutScenes) {
        cutScene.completed = false;
    }
}

void GameManager::OnChangeGameplayScene(int gameplayScene, float fadeOutTime)
{
    if (TransitionManager::instance) {
        TransitionManager::instance->FadeOut(gameplayScene, fadeOutTime);
    }
}

void GameManager::OnGameplaySceneLoaded()
{
    // During the ending a loaded scene is only a stage for the next final animation, so neither
    // the normal gameplay setup nor the level music is started.
    if (gameCompleted) {
        startRoutine("PlayCorrespondingFinalCutScene");
        return;
    }
    if (GamePlayController::instance) {
        GamePlayController::instance->OnInitializeGameplay();
    }
    // Cleared only now, on arrival: OnGameplaySceneFinished needs the flag while the previous
    // scene closes to decide about the lost-life advert.
    playerCatched = false;
    if (!gameCompleted) {
        if (MusicManager* music = MusicManager::reach("OnGamePlaySceneLoaded", object())) {
            music->OnGamePlaySceneLoaded();
        }
    }
}

engine::Routine GameManager::OnGameplaySceneFinished()
{
    if (GamePlayController::instance) {
        GamePlayController::instance->OnCloseGameplayScene();
    }
    // Told before the advert: the next scene loads while the advert shows,
    // and its music must not be stopped when the advert closes.
    if (MusicManager* music = MusicManager::reach("OnGamePlaySceneClosed", object())) {
        music->OnGamePlaySceneClosed();
    }
    if (playerCatched && AdsManager::instance) {
        engine::Task<bool> shown = AdsManager::instance->ShowAd_IV("LOSE_LIFE");
        co_await engine::wait::task(shown);
        // The result is read only if the task succeeded. The counter therefore grows for adverts
        // really shown, not for failed or refused ones.
        if (shown.succeeded() && shown.result()) {
            ++dieDisplayedAdAmount;
        }
    }
}

engine::Routine GameManager::OnMenuSceneLoaded()
{
    // Coming from startup there is no run to clean up, so the menu music starts at once and the
    // rest is skipped.
    if (!TransitionManager::instance || TransitionManager::instance->previousSceneWasStartUp()) {
        if (MusicManager* music = MusicManager::reach("OnMenuSceneLoaded", object())) {
            music->OnMenuSceneLoaded();
        }
        co_return;
    }
    // Back from play: the run's progress is forgotten.
    if (TutorialController::instance) {
        TutorialController::instance->ResetData();
    }
    if (HintsWindowController::instance) {
        HintsWindowController::instance->ResetData();
    }
    if (ItemsPort* items = GamePorts::current().items.get()) {
        items->ResetData();
    }
    if (PuzlesManager::instance) {
        PuzlesManager::instance->ResetData();
    }
    if (AdsManager::instance) {
        AdsManager::instance->OnStopGhostModeAds();
        AdsManager::instance->StopConnectionChecker();
        // Not waited for: the steps below go on while this advert is requested or shown.
        AdsManager::instance->ShowAd_IV("BACK_TO_MENU").forget();
    }
    if (LookPort* look = GamePorts::current().look.get()) {
        look->SwitchOffLook();
    }
    if (!adsManager->IsIVAdsRemoved() && RemoveAdsPopup::instance &&
        RemoveAdsPopup::instance->ShowPlacement(RemoveAdsPopup::onBackToMenuRemoveAdsPlacement_ID)) {
        engine::Task<void> closed = RemoveAdsPopup::instance->ShowAndWaitToContinue(
            RemoveAdsPopup::onBackToMenuRemoveAdsPlacement_ID);
        // Waiting here keeps the cross-promotion, and the menu music after it, from starting until
        // the popup is closed.
        co_await engine::wait::task(closed);
    }
    co_await engine::wait::seconds(0.5);
    campaignManager->ShowInterstitial("BACK_TO_MENU");
    if (MusicManager* music = MusicManager::reach("OnMenuSceneLoaded", object())) {
        music->OnMenuSceneLoaded();
    }
}

// The tutorial is held back during the ending and after a capture, even when it is enabled in the
// settings.
void GameManager::OnStartTutorial()
{
    if (tutorialEnabled && !gameCompleted && !playerCatched && GamePlayController::instance) {
        GamePlayController::instance->OnStartTutorial();
    }
}

void GameManager::OnFinishTutorial()
{
    prefs().setInt(tutorialCompletedKey, 1);
    if (GamePlayController::instance) {
        GamePlayController::instance->OnFinishTutorial();
    }
    // Goes through the setter so that both the stored value and tutorialEnabled are turned off.
    // OnStartTutorial then does nothing until the checkbox is switched on again.
    SetSettingsValue(CheckBoxType::TUTORIAL, 0);
}

void GameManager::OnFinishSceneTutorial()
{
    if (GamePlayController::instance) {
        GamePlayController::instance->OnFinishSceneTutorial();
    }
}

void GameManager::OnPlayerCatched()
{
    playerCatched = true;
    // A capture in BARRIO costs no life. Caught once there and once in a later level, the player
    // has used 1 life, not 2.
    if (CurrentScene() != GameScene::BARRIO) {
        ++usedLifesAmount;
    }
}

void GameManager::OnGameOver()
{
    gameover = true;
}

void GameManager::OnCompleteGame()
{
    gameCompleted = true;
    prefs().setInt(gameCompletedKey, 1);
    // Restarts the chain of ending scenes from its first step, whatever an earlier ending left
    // behind.
    finalCutSceneIndex = 0;
    startRoutine("PlayCorrespondingFinalCutScene");
}

// Called when the fade started by LoadGameScene has silenced the menu music.
void GameManager::OnEndMusicMenu()
{
    if (MusicManager* music = MusicManager::reach("OnSceneMenuClosed", object())) {
        music->OnSceneMenuClosed();
    }
}

// Waits until the scene controller's final animation has ended. Without a controller it returns at
// once, which finalAnimationThenFadeOut allows for.
engine::Routine GameManager::runFinalAnimation()
{
    if (!GamePlayController::instance) {
        co_return;
    }
    const engine::RoutineHandle animation = GamePlayController::instance->startRoutine("PlayFinalAnimation");
    co_await animation;
}

engine::Routine GameManager::finalAnimationThenFadeOut(int gameplayScene)
{
    // This step starts inside the load's scene-loaded hook, before the
    // transition begins the fade-in that would kill a fade-out started
    // there; an animation that is missing or ends at once waits a frame.
    const std::int64_t loadedOnFrame = world().time().frameCount();
    co_await runFinalAnimation();
    // Shows whether any frame passed during the animation. Loaded on frame 500 and still on 500,
    // it waits for 501; if the animation ended on frame 620, the fade-out starts immediately.
    if (world().time().frameCount() == loadedOnFrame) {
        co_await engine::wait::nextFrame();
    }
    OnChangeGameplayScene(gameplayScene, 1.0f);
}

// Plays one step of the ending per call. OnCompleteGame makes the first call and each gameplay
// scene loaded while gameCompleted is set makes the next: index 0 fades to BARRIO, 1 animates
// there and goes to BARRIONUEVO, 2 animates and returns to BARRIO, and 3 plays the last animation.
engine::Routine GameManager::PlayCorrespondingFinalCutScene()
{
    switch (finalCutSceneIndex) {
    case 0:
        OnChangeGameplayScene(roadIndexOf(GameScene::BARRIO), 1.0f);
        finalCutSceneIndex = 1;
        break;
    case 1:
        co_await finalAnimationThenFadeOut(roadIndexOf(GameScene::BARRIONUEVO));
        // Advanced after the fade-out has been requested, ready for the call that the next loaded
        // scene makes. Changing the order of the cases means changing these numbers with it.
        finalCutSceneIndex = 2;
        break;
    case 2:
        co_await finalAnimationThenFadeOut(roadIndexOf(GameScene::BARRIO));
        finalCutSceneIndex = 3;
        break;
    default:
        // The last step starts no further scene change; the CompletedGameLeft event leads back to
        // the menu through leaveCompletedGame.
        co_await runFinalAnimation();
        break;
    }
}

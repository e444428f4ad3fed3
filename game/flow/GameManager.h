#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/crosspromo/ICampaignManager.h"
#include "game/monetization/IAdsManager.h"
#include "game/shared/GameFlowTypes.h"
#include "game/shared/GameStatePort.h"
#include "game/shared/PuzleTypes.h"
#include "game/shared/RemoveAdsSettingPort.h"
#include "game/shared/SettingsPort.h"

// The one game-wide component of the run, made in the set-up scene and
// kept across scene loads: the player's settings (each stored in the
// preferences the moment it changes), the selected mode and hint tab, the
// lives and flags of the current run, the scene numbering, the
// between-level cutscene choice, the final cutscene sequence and the scene
// hooks the transition manager calls. It is the game's state port while it
// is the instance.
class GameManager : public engine::Component,
                    public GameStatePort,
                    public RemoveAdsSettingPort,
                    public SettingsPort {
public:
    static void describe(engine::TypeBuilder<GameManager>& type);
    static engine::StaticInstance<GameManager> instance;

    // Stored preference keys
    static constexpr const char* selectedGameModeKey = "selected_gamemode";
    static constexpr const char* selectedHintTypeKey = "selected_hinttype";
    static constexpr const char* tutorialEnabledKey = "tutorial_enabled";
    static constexpr const char* bloodEnabledKey = "blood_enabled";
    static constexpr const char* lightEffectsEnabledKey = "lighteffects_enabled";
    static constexpr const char* graphicsQualityKey = "graphics_quality";
    static constexpr const char* removeAdsEnabledKey = "removeads_enabled";
    static constexpr const char* selectedLanguageKey = "language";
    static constexpr const char* subtitlesKey = "subtitles";
    static constexpr const char* musicVolumeKey = "music_volume";
    static constexpr const char* soundVolumeKey = "sound_volume";
    static constexpr const char* sensibilityKey = "sensibility2";
    static constexpr const char* transparencyKey = "transparency";
    static constexpr const char* joystickKey = "joystick";
    static constexpr const char* tutorialCompletedKey = "tutorial_completed";
    static constexpr const char* gameCompletedKey = "game_completed";

    void awake() override;
    void onDestroy() override;

    // Settings
    int GetSettingsValue(CheckBoxType type);
    void SetSettingsValue(CheckBoxType type, int v) override;
    float GetSettingsValue(SliderType type);
    void SetSettingsValue(SliderType type, float v);
    void OnChangeSelectedGameMode(GameMode mode) override;
    void OnChangeSelectedHintType(HintType type) override;
    const GameModeData* GetGameModeData(GameMode mode) const override;
    void RefreshRemoveAds();
    void SelectCurrentLanguageByName(const std::string& languageName);
    void OnSelectLanguage(bool reloadScene);
    void DeletePrefs();
    void OpenRateURL();
    void OnClickChapterOne();

    // Scenes
    GameScene CurrentScene() const;
    int GetSceneID(GameScene scene) const;
    GameScene GetScene(int sceneID) const;
    int GetCutSceneBySomeCriteria(int pScene, int tScene);

    // Run and scene hooks
    void LoadGameScene();
    void OnChangeGameplayScene(int gameplayScene, float fadeOutTime);
    engine::Routine OnMenuSceneLoaded();
    void OnMenuSceneFinished() {}
    void OnGameplaySceneLoaded();
    engine::Routine OnGameplaySceneFinished();
    void OnStartTutorial();
    void OnFinishTutorial();
    void OnFinishSceneTutorial();
    void OnPlayerCatched();
    void OnGameOver();
    void OnCompleteGame();
    void OnEndMusicMenu();
    engine::Routine PlayCorrespondingFinalCutScene();

    // GameStatePort
    bool gameCompletedNow() const override { return gameCompleted; }
    bool tutorialEnabledNow() const override { return tutorialEnabled; }
    float interfaceTransparencyNow() const override { return interfaceTransparency; }
    float joystickSizeNow() const override { return joystick_size; }
    HintType selectedHintTypeNow() const override { return selectedHintType; }
    // RemoveAdsSettingPort
    bool adsRemovedNow() const override { return AdsRemoved; }
    // SettingsPort
    int settingsValueNow(CheckBoxType type) override { return GetSettingsValue(type); }
    GameMode selectedGameModeNow() const override { return selectedGameMode; }

    int currentLifes() const { return totalLifeAmount - usedLifesAmount; }
    int DieDisplayedAdAmount() const { return dieDisplayedAdAmount; }
    void SetDieDisplayedAdAmount(int amount) { dieDisplayedAdAmount = amount; }

    // The language names by number (1 English ... 7 French); "" for others.
    static std::string languageName(int number);

    bool removeAdsPopupShowed = false;
    bool tutorialEnabled = true;
    bool bloodEnabled = true;
    bool lightEffectsEnabled = false;
    bool AdsRemoved = false;
    bool subtitlesEnabled = true;
    int selectedGraphics = 2;
    int selectedLanguage = 1;
    float sensibility = 0.25f;
    float interfaceTransparency = 0.0f;
    float joystick_size = 0.75f;
    float musicVolume = 0.5f;
    float soundVolume = 0.5f;
    GameMode selectedGameMode = GameMode::GHOST;
    HintType selectedHintType = HintType::PUZLE;
    std::vector<GameModeData> gameModes;
    bool logEnabled = false;
    bool gameover = false;
    bool playerCatched = false;
    bool gameCompleted = false;
    bool gameStarted = false;
    bool travelling = false;
    std::vector<BetweenCutScene> cutScenes;
    // Scenes that play as levels from other build indices (authored; none
    // in the shipped game), handed to the run's level table at wake.
    std::vector<LevelStandIn> levelStandIns;
    int usedLifesAmount = 0;
    int totalLifeAmount = 3;
    std::shared_ptr<IAdsManager> adsManager;
    std::shared_ptr<ICampaignManager> campaignManager;
    int finalCutSceneIndex = 0;
    int dieDisplayedAdAmount = 0;
    // The store pages the rate and chapter-one buttons open (authored).
    std::string rateUrl;
    std::string chapterOneUrl;

private:
    void Initialize();
    // The complete-game window was closed: the completed flag is cleared
    // and the menu fades in over one second.
    void leaveCompletedGame();
    engine::Routine runFinalAnimation();
    engine::Routine finalAnimationThenFadeOut(int gameplayScene);
    BetweenCutScene* cutSceneWithId(int id);
    // The alarm clock, the gas bottle and the candles, which the cemetery's
    // cutscene waits for.
    static constexpr PuzleItemName cemeteryItems[] = {PuzleItemName::DESPERTADOR, PuzleItemName::BOMBONA,
                                                      PuzleItemName::CANDLES};
    bool cemeteryItemsReady() const;
};

#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class MusicPlayer;
class Object;
} // namespace engine

// The one music manager of the run, kept across scene loads: it chooses what
// the audio manager's first music player plays (the menu playlist, the
// level's playlist in phases of music and silence, the chase, the final and
// the game-over music) and fades that player towards the game's music volume
// or towards silence.
class MusicManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MusicManager>& type);
    static engine::StaticInstance<MusicManager> instance;

    static constexpr const char* menuPlaylist = "Menu";
    static constexpr const char* chasePlaylist = "Chase";
    static constexpr const char* finalPlaylist = "Final";
    static constexpr const char* gameOverPlaylist = "GameOver";

    // The run's music manager, or null with a warning that names the cue
    // and the object that wanted it heard.
    static MusicManager* reach(const char* cue, const engine::Object& asking);

    void awake() override;
    void onDestroy() override;

    void OnMenuSceneLoaded();
    void StartMenuMusic();
    void OnSceneMenuClosed();
    void OnGamePlaySceneLoaded() {}
    void OnStartGameplayMusic();
    void OnGamePlaySceneClosed();
    void OnFadeOutGameplayMusic();
    void OnFadeInGameplayMusic();
    void OnStartChaseMusic();
    void OnFinishChaseMusic();
    void OnStopChaseMusic();
    void StartFinalMusic();
    void StartGameOverMusic();

    // The level's music in phases: 20-29 s of music, 10-29 s of silence, and
    // a new phase whenever the music comes back after something else took it.
    engine::Routine GameplayMusicBehaviour();

    bool musicIsPlaying = false;
    float waitTimeForPlayMusic = 0.0f;
    float musicDuration = 0.0f;
    float startedPlayingTime = 0.0f;
    float fadeInChaseMusicTime = 0.25f;
    float fadeInGameplayMusicTime = 1.0f;
    float fadeInGameplayMusicAfterChaseTime = 1.0f;

private:
    // The audio manager's first music player, or null with a warning that
    // names the operation.
    engine::MusicPlayer* musicPlayer(const char* operation) const;
    // The game settings' music volume.
    float musicVolume(const char* operation) const;
    void fadeToMusicVolume(engine::MusicPlayer& player, double seconds, const char* operation) const;
    // The current level controller's playlist.
    std::string levelPlaylist(const char* operation) const;
    float gameTime() const;
    void beginPhase();
    bool phaseRunning() const;
};

/*
 * Cues from the menu, the level, chases and endings steer one shared player and fade it to the
 * volume held by GameManager. Within a level GameplayMusicBehaviour alternates music and silence,
 * and musicIsPlaying is how the cues and that routine talk: a cue that clears it puts the cycle on
 * hold, one that sets it lets the cycle go on. OnStartGameplayMusic starts the cycle and
 * OnGamePlaySceneClosed ends it. With no audio player a cue warns and skips the sound, but its
 * flag changes still happen.
 */
#include "game/flow/MusicManager.h"

#include "engine/audio/AudioManager.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"

engine::StaticInstance<MusicManager> MusicManager::instance;

namespace {

// The stored default of the music setting, used while no game manager holds
// the player's choice.
constexpr float kDefaultMusicVolume = 0.5f;
constexpr double kMenuFadeSeconds = 1.0;
constexpr double kMenuMusicDelay = 0.25;
constexpr double kFadeOutSeconds = 1.0;
constexpr double kEndingFadeSeconds = 0.5;
// Whole seconds, the top excluded: silences of 10-29 s, music of 20-29 s.
constexpr int kSilenceMin = 10;
constexpr int kSilenceEnd = 30;
constexpr int kMusicMin = 20;
constexpr int kMusicEnd = 30;

} // namespace

void MusicManager::describe(engine::TypeBuilder<MusicManager>& type)
{
    type.field("musicIsPlaying", &MusicManager::musicIsPlaying)
        .field("waitTimeForPlayMusic", &MusicManager::waitTimeForPlayMusic)
        .field("musicDuration", &MusicManager::musicDuration)
        .field("startedPlayingTime", &MusicManager::startedPlayingTime)
        .field("fadeInChaseMusicTime", &MusicManager::fadeInChaseMusicTime)
        .field("fadeInGameplayMusicTime", &MusicManager::fadeInGameplayMusicTime)
        .field("fadeInGameplayMusicAfterChaseTime", &MusicManager::fadeInGameplayMusicAfterChaseTime)
        .method("OnMenuSceneLoaded", &MusicManager::OnMenuSceneLoaded)
        .method("StartMenuMusic", &MusicManager::StartMenuMusic)
        .method("OnSceneMenuClosed", &MusicManager::OnSceneMenuClosed)
        .method("OnGamePlaySceneLoaded", &MusicManager::OnGamePlaySceneLoaded)
        .method("OnStartGameplayMusic", &MusicManager::OnStartGameplayMusic)
        .method("OnGamePlaySceneClosed", &MusicManager::OnGamePlaySceneClosed)
        .method("OnFadeOutGameplayMusic", &MusicManager::OnFadeOutGameplayMusic)
        .method("OnFadeInGameplayMusic", &MusicManager::OnFadeInGameplayMusic)
        .method("OnStartChaseMusic", &MusicManager::OnStartChaseMusic)
        .method("OnFinishChaseMusic", &MusicManager::OnFinishChaseMusic)
        .method("OnStopChaseMusic", &MusicManager::OnStopChaseMusic)
        .method("StartFinalMusic", &MusicManager::StartFinalMusic)
        .method("StartGameOverMusic", &MusicManager::StartGameOverMusic)
        .routine("GameplayMusicBehaviour", &MusicManager::GameplayMusicBehaviour);
}

MusicManager* MusicManager::reach(const char* cue, const engine::Object& asking)
{
    if (!instance) {
        engine::Log::warning(std::string("no music manager for ") + cue, asking.name());
    }
    return instance.get();
}

void MusicManager::awake()
{
    instance.claim(*this);
    musicIsPlaying = false;
    // Just a root object is handed over; under a parent the call is skipped.
    if (!object().transform().parent()) {
        world().keepAcrossLoads(object());
    }
}

void MusicManager::onDestroy()
{
    instance.release(*this);
}

// ------------------------------------------------------------------ helpers

engine::MusicPlayer* MusicManager::musicPlayer(const char* operation) const
{
    engine::AudioManager& audio = engine::Runtime::current()->service<engine::AudioManager>();
    // The count is tested first because index 0 needs at least one player. The lookup is repeated
    // for each cue, so no pointer is held between cues.
    if (audio.musicPlayerCount() == 0) {
        engine::Log::warning(std::string("no music player for ") + operation, object().name());
        return nullptr;
    }
    return &audio.musicPlayer(0);
}

float MusicManager::musicVolume(const char* operation) const
{
    if (!GameManager::instance) {
        engine::Log::warning(std::string("no game manager for the music volume of ") + operation +
                                 ", using the default",
                             object().name());
        return kDefaultMusicVolume;
    }
    return GameManager::instance->musicVolume;
}

void MusicManager::fadeToMusicVolume(engine::MusicPlayer& player, double seconds, const char* operation) const
{
    // The volume is read once, as the fade begins, so a setting changed later reaches the player
    // through this class at the next fade.
    player.fadeTo(musicVolume(operation), seconds);
}

std::string MusicManager::levelPlaylist(const char* operation) const
{
    if (!GamePlayController::instance) {
        engine::Log::warning(std::string("no level controller for the playlist of ") + operation +
                                 ", using \"Game\"",
                             object().name());
        return "Game";
    }
    return GamePlayController::instance->playlistName;
}

float MusicManager::gameTime() const
{
    return static_cast<float>(world().time().time());
}

// ------------------------------------------------------------------- menu

void MusicManager::OnMenuSceneLoaded()
{
    // The name given here is the one describe registers, so renaming the method means changing
    // both strings.
    invoke("StartMenuMusic", kMenuMusicDelay);
}

void MusicManager::StartMenuMusic()
{
    if (engine::MusicPlayer* player = musicPlayer("StartMenuMusic")) {
        player->startPlaylist(menuPlaylist);
        fadeToMusicVolume(*player, kMenuFadeSeconds, "StartMenuMusic");
    }
}

void MusicManager::OnSceneMenuClosed()
{
    if (engine::MusicPlayer* player = musicPlayer("OnSceneMenuClosed")) {
        player->stop();
    }
}

// ------------------------------------------------------------------ level

void MusicManager::OnStartGameplayMusic()
{
    if (engine::MusicPlayer* player = musicPlayer("OnStartGameplayMusic")) {
        player->startPlaylist(levelPlaylist("OnStartGameplayMusic"));
    }
    // One cycle at a time: a second start begins the cycle afresh.
    stopRoutine("GameplayMusicBehaviour");
    startRoutine("GameplayMusicBehaviour");
}

void MusicManager::OnGamePlaySceneClosed()
{
    // Cleared so that the next beginPhase asks for a fade-in. The object may outlive the level, so
    // the cycle has to be stopped by hand or it would go on fading the player in other scenes.
    musicIsPlaying = false;
    stopAllRoutines();
    if (engine::MusicPlayer* player = musicPlayer("OnGamePlaySceneClosed")) {
        player->stop();
    }
}

void MusicManager::OnFadeOutGameplayMusic()
{
    // Clearing the flag ends the running phase. When GameplayMusicBehaviour makes this call it
    // then waits out its silence; when another caller does so during the music, the routine sees
    // the cleared flag and holds until something sets it.
    musicIsPlaying = false;
    if (engine::MusicPlayer* player = musicPlayer("OnFadeOutGameplayMusic")) {
        player->fadeTo(0.0f, kFadeOutSeconds);
    }
}

void MusicManager::OnFadeInGameplayMusic()
{
    musicIsPlaying = true;
    if (engine::MusicPlayer* player = musicPlayer("OnFadeInGameplayMusic")) {
        fadeToMusicVolume(*player, fadeInGameplayMusicTime, "OnFadeInGameplayMusic");
    }
}

// Draws the lengths for one round of music and silence and stamps its start. The silence length is
// drawn now but used only after the music has ended.
void MusicManager::beginPhase()
{
    engine::IRandom& random = engine::Runtime::current()->random();
    waitTimeForPlayMusic = static_cast<float>(random.range(kSilenceMin, kSilenceEnd));
    musicDuration = static_cast<float>(random.range(kMusicMin, kMusicEnd));
    startedPlayingTime = gameTime();
    // The music may already be back, for example when OnFinishChaseMusic ran during the silence;
    // the fade-in is then not requested a second time.
    if (!musicIsPlaying) {
        OnFadeInGameplayMusic();
    }
}

bool MusicManager::phaseRunning() const
{
    // Ends either by time or by the flag. With a start at 100 s and a duration of 24 s it holds up
    // to just before 124 s, unless a cue clears musicIsPlaying earlier.
    return musicIsPlaying && gameTime() - startedPlayingTime < musicDuration;
}

engine::Routine MusicManager::GameplayMusicBehaviour()
{
    for (;;) {
        beginPhase();
        while (phaseRunning()) {
            co_await engine::wait::nextFrame();
        }
        // The flag tells why the phase ended: still true means the time ran out, false means a cue
        // took the player.
        if (musicIsPlaying) {
            OnFadeOutGameplayMusic();
            // The wait begins together with the one-second fade-out, so a drawn 10 s leaves about
            // 9 s at zero volume.
            co_await engine::wait::seconds(waitTimeForPlayMusic);
            co_await engine::wait::nextFrame();
        } else {
            // Something else took the music over (a cutscene, a chase): the
            // cycle starts again when the music comes back.
            while (!musicIsPlaying) {
                co_await engine::wait::nextFrame();
            }
        }
    }
}

// ------------------------------------------------------------------ chase

void MusicManager::OnStartChaseMusic()
{
    // No fade-out is asked for: clearing the flag makes a running music phase give way, and the
    // new playlist takes the player over directly.
    musicIsPlaying = false;
    if (engine::MusicPlayer* player = musicPlayer("OnStartChaseMusic")) {
        player->changePlaylist(chasePlaylist);
        fadeToMusicVolume(*player, fadeInChaseMusicTime, "OnStartChaseMusic");
    }
}

void MusicManager::OnFinishChaseMusic()
{
    if (engine::MusicPlayer* player = musicPlayer("OnFinishChaseMusic")) {
        player->changePlaylist(levelPlaylist("OnFinishChaseMusic"));
        fadeToMusicVolume(*player, fadeInGameplayMusicAfterChaseTime, "OnFinishChaseMusic");
    }
    // Lets a held cycle leave its waiting loop. The next beginPhase then finds the flag true and
    // requests no fade of its own, so the one requested above is left to run.
    musicIsPlaying = true;
}

void MusicManager::OnStopChaseMusic()
{
    // musicIsPlaying is left alone, so a cycle held by the chase stays held until
    // OnFinishChaseMusic, OnFadeInGameplayMusic or a fresh OnStartGameplayMusic.
    if (engine::MusicPlayer* player = musicPlayer("OnStopChaseMusic")) {
        player->stop();
    }
}

// ----------------------------------------------------------------- endings

void MusicManager::StartFinalMusic()
{
    if (engine::MusicPlayer* player = musicPlayer("StartFinalMusic")) {
        player->changePlaylist(finalPlaylist);
        fadeToMusicVolume(*player, kEndingFadeSeconds, "StartFinalMusic");
    }
}

void MusicManager::StartGameOverMusic()
{
    if (engine::MusicPlayer* player = musicPlayer("StartGameOverMusic")) {
        player->startPlaylist(gameOverPlaylist);
        fadeToMusicVolume(*player, kEndingFadeSeconds, "StartGameOverMusic");
    }
}

/*
 * Runs the game and checks which playlist sounds, how loud it is and when it changes, reading the
 * audio manager's player 0 and the music manager's fields. The level tests begin with
 * arriveInALevel and then step the game time to moments worked out from startedPlayingTime,
 * musicDuration and waitTimeForPlayMusic. Together these describe one phase: the music, then a
 * silence, then the next phase. The flag musicIsPlaying turns as soon as a fade begins while the
 * volume needs the length of the fade, so the two are checked at different moments.
 */
#include <cmath>
#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/base/Random.h"
#include "engine/tasks/CompletionSource.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/MusicManager.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/IAdsIVDisplayer.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/monetization/DisplayerDouble.h"

namespace flowtest {
namespace {

class MusicTest : public FlowTest {
protected:
    engine::MusicPlayer& player() { return runtime().service<engine::AudioManager>().musicPlayer(0); }
    MusicManager& music() { return *MusicManager::instance; }
    double gameTime() { return runtime().time().time(); }
    float musicVolume() { return GameManager::instance->musicVolume; }

    // Into a level entered from another one, where the level music runs.
    void arriveInALevel()
    {
        toMenu();
        startRun(GameMode::NORMAL);
        // startRun alone leaves the player stopped, as the first test checks; the journey is what
        // brings the level music on.
        travelTo(4);
        ASSERT_TRUE(MusicManager::instance);
    }

    // Steps until the game time reaches `time`.
    void stepToGameTime(double time)
    {
        // The 1e-9 absorbs rounding in the summed frame times. The limit is the time left plus one
        // second, so going from 12.0 to 30.0 gives up after 19 seconds instead of waiting on a
        // clock that stands still.
        ASSERT_TRUE(stepUntil([&] { return gameTime() >= time - 1e-9; }, time - gameTime() + 1.0));
    }

    // Until the silence of the current phase.
    void stepToSilence()
    {
        // The longest music part is 29 seconds, so 40 are enough from any point of a phase.
        ASSERT_TRUE(stepUntil([this] { return !music().musicIsPlaying; }, 40.0));
    }
};

// An interstitial that stays on screen until the test closes it.
class HeldInterstitial : public monetizationtest::IVDisplayerDouble {
public:
    bool CanDisplayAd(const std::string&, bool) override { return true; }
    // Both overloads hand out the task of the same source, so one setResult ends the advert
    // whichever way it was asked for.
    engine::Task<bool> DisplayAd(const std::string&, bool) override { return closed.task(); }
    engine::Task<bool> DisplayAd(const AdCachePlacementInfo&, bool) override { return closed.task(); }
    engine::CompletionSource<bool> closed;
};

// Both ends count: for 10 to 29, the value 29 passes, 29.5 fails because its floor is 29, and 30
// fails. The upper end is 29 because range(10, 30) leaves out 30.
bool wholeIn(float value, int low, int high)
{
    return value == std::floor(value) && value >= static_cast<float>(low) &&
           value <= static_cast<float>(high);
}

TEST_F(MusicTest, TheMenuMusicStartsAQuarterSecondAfterStartUpAndStopsWhenARunStarts)
{
    start(0);
    ASSERT_TRUE(stepUntil([this] { return log_.contains("Current scene index = 2"); }));
    ASSERT_TRUE(MusicManager::instance);
    // The quarter second is measured from the scene's log line, which is why the clock is read
    // before waiting for the player.
    const double loaded = now();
    ASSERT_TRUE(stepUntil([this] { return player().isPlaying(); }, 1.0));
    EXPECT_NEAR(now() - loaded, 0.25, 0.051);
    EXPECT_EQ(player().playlistName(), "Menu");
    // The menu music fades in over one second, so 1.1 seconds are past its end.
    seconds(1.1);
    EXPECT_FLOAT_EQ(player().volume(), musicVolume());

    ASSERT_TRUE(stepUntil([this] { return activeScene() == 2 && settled(); }));
    startRun(GameMode::NORMAL);
    // The run's start fades the menu music out, and the music manager stops it.
    EXPECT_FALSE(player().isPlaying());
    EXPECT_FALSE(music().musicIsPlaying);
}

TEST_F(MusicTest, ArrivingInALevelPlaysItsPlaylistInPhasesOfMusicAndSilence)
{
    arriveInALevel();
    EXPECT_EQ(player().playlistName(), GamePlayController::instance->playlistName);
    EXPECT_EQ(player().playlistName(), "Game");
    EXPECT_TRUE(music().musicIsPlaying);

    // A seeded cycle draws the silence first, then the music, as whole seconds.
    runtime().random().reseed(42);
    // The same seed gives the same numbers only while both generators are asked in the same order.
    // Nothing else may draw from the runtime's generator between the reseed and the call, or the
    // two sequences part.
    engine::SeededRandom mirror(42);
    music().OnStartGameplayMusic();
    EXPECT_EQ(music().waitTimeForPlayMusic, static_cast<float>(mirror.range(10, 30)));
    EXPECT_EQ(music().musicDuration, static_cast<float>(mirror.range(20, 30)));
    EXPECT_TRUE(player().isPlaying());
    seconds(1.1);
    EXPECT_FLOAT_EQ(player().volume(), musicVolume());

    // Each pass ends 1.1 seconds into the next phase with the music at full volume, which is the
    // state the following pass starts from.
    for (int phase = 0; phase < 4; ++phase) {
        SCOPED_TRACE("phase " + std::to_string(phase));
        ASSERT_TRUE(wholeIn(music().waitTimeForPlayMusic, 10, 29));
        ASSERT_TRUE(wholeIn(music().musicDuration, 20, 29));
        // The times are copied before stepping because the next phase overwrites the fields. With
        // a start at 50, music of 24 and a silence of 13, the silence begins at 74 and the next
        // phase at 87.
        const double phaseStart = music().startedPlayingTime;
        const double silenceStart = phaseStart + music().musicDuration;
        const double silence = music().waitTimeForPlayMusic;

        stepToGameTime(silenceStart - 0.1);
        EXPECT_TRUE(music().musicIsPlaying);
        EXPECT_FLOAT_EQ(player().volume(), musicVolume());
        stepToGameTime(silenceStart + 0.1);
        EXPECT_FALSE(music().musicIsPlaying);
        // The flag went down at the start of the fade; the volume reaches zero about a second
        // later.
        stepToGameTime(silenceStart + 1.1);
        EXPECT_FLOAT_EQ(player().volume(), 0.0f);

        // The silence, a frame, then a new phase fading the music in.
        stepToGameTime(silenceStart + silence - 0.1);
        EXPECT_FALSE(music().musicIsPlaying);
        stepToGameTime(silenceStart + silence + 2 * kFrame + 0.01);
        EXPECT_TRUE(music().musicIsPlaying);
        EXPECT_NEAR(music().startedPlayingTime, silenceStart + silence, 3 * kFrame);
        stepToGameTime(music().startedPlayingTime + 1.1);
        EXPECT_FLOAT_EQ(player().volume(), musicVolume());
        EXPECT_EQ(player().playlistName(), "Game");
    }
}

TEST_F(MusicTest, AChaseDuringASilenceGivesTheLevelMusicBackAtOnceWhenItEnds)
{
    arriveInALevel();
    stepToSilence();
    seconds(2.0);
    // The silence was reached two seconds ago, so its start is the current time less 2. Seen at 30
    // with a wait of 15, it ends at 45, although the clock now reads 32.
    const double silenceEnd = gameTime() - 2.0 + music().waitTimeForPlayMusic;
    // The chase and the fade after it take 1.4 seconds and must fit into the silence. Even the
    // shortest wait of 10 seconds leaves about 8.
    ASSERT_GT(silenceEnd, gameTime() + 4.0);

    music().OnStartChaseMusic();
    EXPECT_EQ(player().playlistName(), "Chase");
    EXPECT_EQ(player().clipIndex(), 0);
    // The flag stands for the level music, so it stays down while the chase music sounds.
    EXPECT_FALSE(music().musicIsPlaying);
    seconds(0.3);
    EXPECT_FLOAT_EQ(player().volume(), musicVolume());

    music().OnFinishChaseMusic();
    EXPECT_EQ(player().playlistName(), "Game");
    EXPECT_EQ(player().clipIndex(), 0);
    EXPECT_TRUE(music().musicIsPlaying);
    seconds(1.1);
    EXPECT_FLOAT_EQ(player().volume(), musicVolume());

    // The new phase begins when the silence would have ended, without a
    // fade: the music stays on through it and plays its whole phase.
    stepToGameTime(silenceEnd + 2 * kFrame + 0.01);
    // The flag is already up, so only the moved start time shows that a new phase has begun.
    EXPECT_NEAR(music().startedPlayingTime, silenceEnd, 3 * kFrame);
    const double phaseEnd = music().startedPlayingTime + music().musicDuration;
    stepToGameTime(phaseEnd - 0.1);
    EXPECT_TRUE(music().musicIsPlaying);
    EXPECT_FLOAT_EQ(player().volume(), musicVolume());
    stepToGameTime(phaseEnd + 0.1);
    EXPECT_FALSE(music().musicIsPlaying);
}

TEST_F(MusicTest, AChaseDuringTheMusicStartsANewPhaseWhenItEnds)
{
    arriveInALevel();
    seconds(3.0);
    const double oldStart = music().startedPlayingTime;
    music().OnStartChaseMusic();
    // Longer than the longest music part of 29 seconds, so the phase's music would have run out
    // during the chase.
    seconds(40.0);
    // The routine waits out the chase, however long.
    EXPECT_EQ(music().startedPlayingTime, oldStart);
    EXPECT_EQ(player().playlistName(), "Chase");

    music().OnFinishChaseMusic();
    const double chaseEnd = gameTime();
    // Gives the waiting routine time to notice that the chase is over and to begin the phase.
    frames(2);
    EXPECT_NEAR(music().startedPlayingTime, chaseEnd, 2 * kFrame);
    EXPECT_TRUE(music().musicIsPlaying);
    EXPECT_EQ(player().playlistName(), "Game");

    // The enemy's attack stops the chase music outright.
    music().OnStartChaseMusic();
    music().OnStopChaseMusic();
    EXPECT_FALSE(player().isPlaying());
}

TEST_F(MusicTest, ACutsceneFadingTheMusicOutHoldsTheCycleUntilItFadesItIn)
{
    arriveInALevel();
    seconds(3.0);
    const double oldStart = music().startedPlayingTime;
    // The end of the whole phase: a start at 10, music of 22 and a silence of 18 give 50.
    const double oldEnd = oldStart + music().musicDuration + music().waitTimeForPlayMusic;

    music().OnFadeOutGameplayMusic();
    EXPECT_FALSE(music().musicIsPlaying);
    seconds(1.1);
    EXPECT_FLOAT_EQ(player().volume(), 0.0f);
    // Past the end of the phase and its silence the music stays out.
    stepToGameTime(oldEnd + 2.0);
    EXPECT_FALSE(music().musicIsPlaying);
    EXPECT_EQ(music().startedPlayingTime, oldStart);
    EXPECT_FLOAT_EQ(player().volume(), 0.0f);

    // A two-second fade leaves room to look halfway: after one second the volume lies between zero
    // and the setting, and 1.1 seconds later it is full.
    music().fadeInGameplayMusicTime = 2.0f;
    music().OnFadeInGameplayMusic();
    const double back = gameTime();
    frames(2);
    EXPECT_NEAR(music().startedPlayingTime, back, 2 * kFrame);
    EXPECT_TRUE(music().musicIsPlaying);
    seconds(1.0);
    EXPECT_GT(player().volume(), 0.0f);
    EXPECT_LT(player().volume(), musicVolume());
    seconds(1.1);
    EXPECT_FLOAT_EQ(player().volume(), musicVolume());
}

TEST_F(MusicTest, BackToTheMenuStopsTheLevelMusicAndStartsTheMenuMusicAfterAQuarterSecond)
{
    arriveInALevel();
    ASSERT_TRUE(player().isPlaying());
    // Drops the earlier lines, so that the waits below can be met only by what this return to the
    // menu logs.
    log_.clear();

    GamePlayController::instance->OnClickPauseButton();
    GamePlayController::instance->OnBackToMenuFromPause();
    ASSERT_TRUE(stepUntil([this] { return !player().isPlaying(); }, 10.0));
    EXPECT_FALSE(music().musicIsPlaying);
    ASSERT_TRUE(stepUntil([this] { return log_.contains("Current scene index = 2"); }));
    // The menu scene is there but still silent, as the quarter second does not run from its
    // arrival.
    EXPECT_FALSE(player().isPlaying());

    // The game manager tells the music manager after its back-to-menu steps,
    // whose last is the cross-promotion interstitial.
    ASSERT_TRUE(stepUntil([this] { return log_.contains("no interstitial ready for BACK_TO_MENU"); }, 5.0));
    const double told = now();
    ASSERT_TRUE(stepUntil([this] { return player().isPlaying(); }, 1.0));
    EXPECT_NEAR(now() - told, 0.25, 0.051);
    EXPECT_EQ(player().playlistName(), "Menu");

    // The level's cycle is over: the menu music keeps playing.
    seconds(60.0);
    EXPECT_EQ(player().playlistName(), "Menu");
    EXPECT_FLOAT_EQ(player().volume(), musicVolume());
    EXPECT_FALSE(music().musicIsPlaying);
}

struct Cue {
    const char* name;
    void (MusicManager::*operation)();
    const char* playlist;
    // Must be longer than 0.1, because the loop looks at the volume that long before the fade
    // ends.
    double fadeSeconds;
};

TEST_F(MusicTest, EachCueSwitchesToItsPlaylistFromTheFirstClipAndFadesToTheMusicSetting)
{
    arriveInALevel();
    // Below full volume, so a fade that ran to 1 instead of the setting would fail.
    GameManager::instance->musicVolume = 0.8f;
    const Cue cues[] = {
        {"StartMenuMusic", &MusicManager::StartMenuMusic, "Menu", 1.0},
        {"OnStartChaseMusic", &MusicManager::OnStartChaseMusic, "Chase", 0.25},
        {"OnFinishChaseMusic", &MusicManager::OnFinishChaseMusic, "Game", 1.0},
        {"StartFinalMusic", &MusicManager::StartFinalMusic, "Final", 0.5},
        {"StartGameOverMusic", &MusicManager::StartGameOverMusic, "GameOver", 0.5},
    };
    for (const Cue& cue : cues) {
        SCOPED_TRACE(cue.name);
        // The cue before left the volume at 0.8, which would hide a missing fade.
        player().setVolume(0.0f);
        (music().*cue.operation)();
        EXPECT_EQ(player().playlistName(), cue.playlist);
        EXPECT_EQ(player().clipIndex(), 0);
        // Looks just before and just after the end of the fade: for the chase's 0.25 seconds, at
        // 0.15 and at 0.30.
        seconds(cue.fadeSeconds - 0.1);
        EXPECT_GT(player().volume(), 0.0f);
        EXPECT_LT(player().volume(), 0.8f);
        seconds(0.15);
        EXPECT_FLOAT_EQ(player().volume(), 0.8f);
    }
}

TEST_F(MusicTest, TheNextLevelsMusicPlaysOnWhenTheCatchsAdvertClosesLate)
{
    arriveInALevel();
    ASSERT_TRUE(AdsManager::instance);
    auto advert = std::make_shared<HeldInterstitial>();
    AdsManager::instance->adsIVDisplayer = advert;
    GameManager::instance->playerCatched = true;
    travelTo(5);
    ASSERT_TRUE(player().isPlaying()) << "the next level's music started while the advert shows";
    // Closed after the journey, so whatever waits for the advert goes on with the next level's
    // music already playing.
    advert->closed.setResult(true);
    frames(2);
    EXPECT_TRUE(player().isPlaying()) << "closing the advert does not stop the new level's music";
    // Shows that the catch really led to an advert; without one the checks above would pass for
    // nothing.
    EXPECT_EQ(GameManager::instance->DieDisplayedAdAmount(), 1);
}

} // namespace
} // namespace flowtest

/*
 * Tests the AudioManager with an output that records what it is told, so that starts and volumes
 * can be read back. Time moves only through frames, each 0.25 s long. The tests tell two clocks
 * apart by setting the time scale to zero: playing and fading go on in real time, while a delay
 * waits for scaled time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "tests/support/RuntimeTest.h"

namespace {

using engine::AudioManager;
using engine::PlayingSound;

class AudioManagerTest : public enginetest::RuntimeTest {
protected:
    // Members are initialised before the constructor's body runs, so output_ already exists when
    // it is handed over.
    AudioManagerTest() : RuntimeTest("audio") { audio().setOutput(output_); }

    AudioManager& audio() { return runtime().service<AudioManager>(); }

    // Shared with the manager, so the tests can go on reading what it recorded.
    std::shared_ptr<engine::RecordingAudioOutput> output_ = std::make_shared<engine::RecordingAudioOutput>();
};

TEST_F(AudioManagerTest, ASoundPlaysForItsClipLengthInRealTimeWhateverTheTimeScale)
{
    runtime().time().setTimeScale(0.0);
    const PlayingSound click = audio().play("click", 0.5f);
    EXPECT_TRUE(click->isPlaying()) << "a sound without delay starts inside the call";
    EXPECT_EQ(output_->events().front(), "start " + std::to_string(click->id()) + " sounds/click.wav");
    // The product is 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(output_->lastVolume(click->id()), 0.8f * 0.5f * 0.5f) << "group x play x bus";
    frames(1);
    EXPECT_TRUE(audio().isGroupPlaying("click"));
    // The click still sounds after 0.25 s and is over after 0.5 s, although scaled time has not
    // moved.
    frames(1);
    EXPECT_FALSE(click->isPlaying());
}

TEST_F(AudioManagerTest, DelayedPlaysCountScaledTimeAndAPauseHoldsThem)
{
    const PlayingSound late = audio().play("click", 1.0f, 0.5);
    EXPECT_FALSE(late->isPlaying());
    runtime().time().setTimeScale(0.0);
    // Eight frames are 2 s of real time, well past the delay of 0.5 s, but at scale zero none of
    // it counts. The two frames at scale 1 below supply the 0.5 s.
    frames(8);
    EXPECT_FALSE(late->isPlaying());
    runtime().time().setTimeScale(1.0);
    frames(2);
    EXPECT_TRUE(late->isPlaying());
}

TEST_F(AudioManagerTest, ResumeAllResumesExactlyWhatPauseAllPaused)
{
    const PlayingSound before = audio().play("drip");
    audio().musicPlayer().startPlaylist("Chase");
    audio().pauseAll();
    const PlayingSound during = audio().play("drip");
    // These 7.5 s outlast a drip, as the one started during the pause shows by ending. The paused
    // one must not use up any of its length meanwhile.
    frames(30);
    EXPECT_TRUE(before->isPlaying()) << "a paused sound keeps its place";
    EXPECT_FALSE(during->isPlaying()) << "one started while paused plays on";
    audio().resumeAll();
    EXPECT_TRUE(audio().musicPlayer().isPlaying());
    EXPECT_FALSE(audio().musicPlayer().isPaused());
    frames(20);
    EXPECT_FALSE(before->isPlaying());
}

TEST_F(AudioManagerTest, ThreeDimensionalSoundsFadeLinearlyBetweenNearAndFar)
{
    engine::Ref<engine::Object> camera = runtime().world().createObject("Camera");
    audio().setListener(camera);
    // The values fit a near distance of 1 and a far distance of 11: at 6 the volume is (11 - 6) /
    // (11 - 1) = 0.5. Nearer than 1 it stays full, and beyond 11 it stays at zero.
    const std::vector<std::pair<float, float>> cases = {
        {0.5f, 1.0f}, {6.0f, 0.5f}, {11.0f, 0.0f}, {20.0f, 0.0f}};
    for (const auto& [distance, expected] : cases) {
        const PlayingSound drip = audio().play3D("drip", engine::Vector3{distance, 0.0f, 0.0f});
        EXPECT_FLOAT_EQ(output_->lastVolume(drip->id()), expected) << "at " << distance;
    }
}

TEST_F(AudioManagerTest, InTurnVariationsAndTheVoiceLimit)
{
    const PlayingSound first = audio().play("steps");
    const PlayingSound second = audio().play("steps");
    // The third play wraps round to variation 0 and goes over the voice limit, which stops the
    // first sound and leaves the other two.
    const PlayingSound third = audio().play("steps");
    EXPECT_EQ(first->variationIndex(), 0);
    EXPECT_EQ(second->variationIndex(), 1);
    EXPECT_EQ(third->variationIndex(), 0);
    EXPECT_FALSE(first->isPlaying()) << "the oldest gives way";
    EXPECT_TRUE(second->isPlaying());
    EXPECT_TRUE(third->isPlaying());
}

TEST_F(AudioManagerTest, FadesCountRealTime)
{
    const PlayingSound drip = audio().play("drip");
    drip->fadeTo(0.0f, 1.0);
    runtime().time().setTimeScale(0.0);
    // Two frames are 0.5 s, half of the one-second fade, so the volume is halfway from 1 to 0.
    frames(2);
    EXPECT_FLOAT_EQ(drip->volume(), 0.5f);
    frames(2);
    EXPECT_FLOAT_EQ(drip->volume(), 0.0f);
}

TEST_F(AudioManagerTest, PlaylistsCrossFadeSongsAndLoop)
{
    engine::MusicPlayer& music = audio().musicPlayer();
    music.startPlaylist("Menu");
    EXPECT_EQ(music.clipIndex(), 0);
    frames(6); // 1.5 s: the second song comes in 0.5 s before the first ends
    EXPECT_EQ(music.clipIndex(), 1);
    frames(6);
    EXPECT_EQ(music.clipIndex(), 0) << "the list loops";

    bool faded = false;
    // The callback writes to a local variable by reference, so the fade has to end within this
    // test; the two frames below cover its 0.5 s.
    music.fadeTo(0.0f, 0.5, [&faded] { faded = true; });
    frames(2);
    EXPECT_TRUE(faded);
    EXPECT_FLOAT_EQ(music.volume(), 0.0f);

    music.changePlaylist("Chase");
    // The new list is in place at once, with no frame in between.
    EXPECT_EQ(music.playlistName(), "Chase");
    EXPECT_EQ(music.clipIndex(), 0);
}

TEST_F(AudioManagerTest, UnknownNamesWarnAndChangeNothing)
{
    // An unknown name still yields a handle that can be used: the calls on it below do nothing and
    // add no warning. The two warnings counted come from play and startPlaylist.
    const PlayingSound none = audio().play("nope");
    EXPECT_FALSE(none->isPlaying());
    none->fadeTo(1.0f, 1.0);
    none->stop();
    audio().musicPlayer().startPlaylist("Nope");
    EXPECT_FALSE(audio().musicPlayer().isPlaying());
    EXPECT_EQ(log_.count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(output_->events().empty());
}

} // namespace

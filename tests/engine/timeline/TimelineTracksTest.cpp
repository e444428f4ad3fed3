// The tracks that carry a cutscene's picture and sound: a transform track
// moves its object along its curve, a camera track switches its camera on
// during its clips, an audio track plays its cue once; and a clip player
// moves its object along a clip's curve and calls the clip's events.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/timeline/TimelineDirector.h"
#include "tests/support/RuntimeTest.h"

namespace timelinetest {

namespace {

using engine::TimelineDirector;

// Gives each test a started runtime with frames of 0.25 s, so four frames move the playhead by one
// second. The director and the shot camera are found by name once, here.
class TimelineTracksTest : public enginetest::RuntimeTest {
protected:
    TimelineTracksTest() : RuntimeTest("timeline")
    {
        // The frame counts in the tests below rest on this length; changing it shifts each
        // expected pose and cue.
        useFrame(0.25);
        EXPECT_TRUE(runtime().start(1));
        director_ = world().findObject("Director")->getComponent<TimelineDirector>();
        camera_ = world().findObject("ShotCamera")->getComponent<engine::Camera>();
    }

    engine::Ref<TimelineDirector> director_;
    engine::Ref<engine::Camera> camera_;
};

TEST_F(TimelineTracksTest, TheDollyMovesTheCameraWhichIsOnOnlyDuringItsClip)
{
    // The pose and camera switch expected once the playhead has reached the given time.
    struct Step {
        double time;
        float x;
        float yaw;
        bool cameraOn;
    };
    // The curve is linear: x is 2 * time and yaw is 45 * time, so 0.25 gives 0.5 and 11.25. The
    // camera is on at 0.5 and already off at 1.5, so a clip includes its start but not its end.
    const std::vector<Step> steps = {
        {0.25, 0.5f, 11.25f, false}, {0.5, 1.0f, 22.5f, true},  {1.0, 2.0f, 45.0f, true},
        {1.5, 3.0f, 67.5f, false},   {2.0, 4.0f, 90.0f, false},
    };
    director_->play();
    double at = 0.0;
    for (const Step& step : steps) {
        // Runs just the frames missing since the last step, such as (1.0 - 0.5) / 0.25 = 2.
        // Multiples of a quarter are exact in binary, so the cast cuts nothing off.
        frames(static_cast<int>((step.time - at) / 0.25));
        at = step.time;
        const engine::Transform& pose = camera_->transform();
        EXPECT_NEAR(pose.localPosition().x, step.x, 1e-4) << "at " << step.time;
        EXPECT_NEAR(pose.localPosition().y, 1.0f, 1e-4) << "at " << step.time;
        EXPECT_NEAR(pose.localEulerAngles().y, step.yaw, 1e-3) << "at " << step.time;
        EXPECT_EQ(camera_->enabled(), step.cameraOn) << "at " << step.time;
    }
    EXPECT_EQ(director_->state(), TimelineDirector::State::Stopped);
}

TEST_F(TimelineTracksTest, EvaluatingAJumpPosesTheTracksAtOnce)
{
    director_->play();
    director_->setTime(1.0);
    // Applies the new time to the tracks without a frame. At 1.0 the dolly stands at x = 2 and the
    // camera's clip is running.
    director_->evaluate();
    EXPECT_NEAR(camera_->transform().localPosition().x, 2.0f, 1e-4);
    EXPECT_TRUE(camera_->enabled());
}

TEST_F(TimelineTracksTest, TheAudioCuePlaysOnceWhenThePlayheadCrossesIt)
{
    engine::AudioManager& audio = runtime().service<engine::AudioManager>();
    director_->play();
    // Three frames reach 0.75, before the cue; the fourth reaches 1.0 and must have started it.
    frames(3);
    EXPECT_FALSE(audio.isGroupPlaying("radio"));
    frames(1);
    EXPECT_TRUE(audio.isGroupPlaying("radio"));
    // Silences the cue by hand, so that a sound heard after the remaining four frames could only
    // come from a second start.
    audio.stop("radio");
    frames(4);
    EXPECT_FALSE(audio.isGroupPlaying("radio")) << "played once only";
}

TEST_F(TimelineTracksTest, AClipMovesItsObjectAlongItsCurveAndHoldsTheLastPose)
{
    engine::Ref<engine::Object> climber = world().createObject("Climber");
    engine::Ref<engine::ClipPlayer> clips = climber->addComponent<engine::ClipPlayer>();
    clips->addClip(engine::AnimationClip::load(contentFolder() / "animations/climb.json"));
    EXPECT_DOUBLE_EQ(clips->length("climb"), 1.0);

    clips->play("climb");
    EXPECT_TRUE(clips->isPlaying("climb"));
    // A quarter of the one-second clip: z has gone 0.25 of its way to 1, while y is at 0.5 on a
    // path that is back at 0 by the end.
    frames(1);
    EXPECT_NEAR(climber->transform().localPosition().y, 0.5f, 1e-4);
    EXPECT_NEAR(climber->transform().localPosition().z, 0.25f, 1e-4);
    frames(3);
    EXPECT_NEAR(climber->transform().localPosition().z, 1.0f, 1e-4);
    EXPECT_NEAR(climber->transform().localPosition().y, 0.0f, 1e-4);
    // With no name given, this asks whether any clip is playing. Four frames used up the clip's
    // length, so it ended by itself.
    EXPECT_FALSE(clips->isPlaying());
    // Two more frames show that the end pose is kept, neither reset nor looped.
    frames(2);
    EXPECT_NEAR(climber->transform().localPosition().z, 1.0f, 1e-4);
}

TEST_F(TimelineTracksTest, AnUnknownClipIsAWarningAndPlaysNothing)
{
    engine::Ref<engine::Object> climber = world().createObject("Climber");
    engine::Ref<engine::ClipPlayer> clips = climber->addComponent<engine::ClipPlayer>();
    // No clip was added to this player. The request is logged and otherwise ignored, and the
    // length of an unknown clip reads as zero.
    clips->play("jump");
    EXPECT_FALSE(clips->isPlaying());
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "no animation clip 'jump' to play"));
    EXPECT_DOUBLE_EQ(clips->length("jump"), 0.0);
}

TEST_F(TimelineTracksTest, ClipKeysOutOfOrderAreAnErrorNamingTheFile)
{
    const std::filesystem::path file = dataFolder() / "backwards.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before load opens it. The key times run backwards, from 0.5 to 0.2.
    std::ofstream(file) << R"({"length": 1, "curves": {"position": [[0.5, 0, 0, 0], [0.2, 0, 1, 0]]}})";
    try {
        engine::AnimationClip::load(file);
        // FAIL records the failure and returns from the test, so the catch below sees only what
        // load throws.
        FAIL() << "a clip with keys out of order loaded";
    } catch (const std::exception& error) {
        // The message must name both the file and the reason, so that an author can find the bad
        // clip.
        EXPECT_NE(std::string(error.what()).find("backwards.json"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("out of time order"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace timelinetest

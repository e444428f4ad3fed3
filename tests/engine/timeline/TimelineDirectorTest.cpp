/*
 * Runs a TimelineDirector frame by frame and checks what its tracks do: a door object goes on and
 * off, and signals arrive at a listener component that records them in order. The fixture starts
 * the runtime, finds the three objects by name and counts the ended event; each test then calls
 * play itself. Frames last a quarter of a second here, so expected times are multiples of 0.25.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/timeline/TimelineDirector.h"
#include "tests/support/RuntimeTest.h"

namespace timelinetest {

class SubtitleListener : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SubtitleListener>& type)
    {
        // Nothing in this file calls the two methods directly; calls reach them through the names
        // registered here.
        type.method("ShowSubtitle", &SubtitleListener::ShowSubtitle)
            .method("EndSubtitles", &SubtitleListener::EndSubtitles);
    }
    void ShowSubtitle(std::string line) { heard.push_back(line); }
    void EndSubtitles() { heard.push_back("end"); }
    // Both methods write to the same list, so one comparison covers the lines and the order in
    // which they came.
    std::vector<std::string> heard;
};

// Stands outside the unnamed namespace because the suite's RegisterSuiteTypes links to it from
// another source file.
void RegisterTimelineDirectorTestTypes(engine::ComponentRegistry& components)
{
    engine::registerComponent<SubtitleListener>(components, "SubtitleListener");
}

namespace {

using engine::TimelineDirector;

class TimelineDirectorTest : public enginetest::RuntimeTest {
protected:
    TimelineDirectorTest() : RuntimeTest("timeline")
    {
        // EXPECT and not ASSERT, because ASSERT contains a return statement that a constructor
        // does not allow.
        EXPECT_TRUE(runtime().start(0));
        director_ = runtime().world().findObject("Director")->getComponent<TimelineDirector>();
        door_ = runtime().world().findObject("Door", true);
        listener_ = runtime().world().findObject("Subtitles")->getComponent<SubtitleListener>();
        director_->ended.subscribe([this] { ++ends_; });
    }

    engine::Ref<TimelineDirector> director_;
    engine::Ref<engine::Object> door_;
    engine::Ref<SubtitleListener> listener_;
    int ends_ = 0;
};

TEST_F(TimelineDirectorTest, TracksFollowThePlayheadAndTheEndHoldsAtTheDuration)
{
    EXPECT_DOUBLE_EQ(director_->duration(), 2.0);
    director_->play();
    std::vector<bool> doorOn;
    for (int i = 0; i < 8; ++i) {
        frames(1);
        doorOn.push_back(door_->activeSelf());
    }
    // t = 0.25 .. 2.0: on in [0.5, 1) and [1.5, 2], kept on at the end.
    EXPECT_EQ(doorOn, (std::vector<bool>{false, true, true, false, false, true, true, true}));
    EXPECT_EQ(listener_->heard, (std::vector<std::string>{"first", "second", "end"}));
    EXPECT_EQ(director_->state(), TimelineDirector::State::Stopped);
    EXPECT_DOUBLE_EQ(director_->time(), 2.0);
    EXPECT_EQ(ends_, 1);
    // Further frames after the stop must not raise ended again.
    frames(2);
    EXPECT_EQ(ends_, 1);
}

TEST_F(TimelineDirectorTest, SettingTheTimeFiresNoSkippedSignal)
{
    director_->play();
    frames(1);
    // The first frame has played "first". The jump passes over "second" without firing it, and the
    // next frame goes from 1.75 to 2.0, where "end" fires.
    director_->setTime(1.75);
    frames(1);
    EXPECT_EQ(listener_->heard, (std::vector<std::string>{"first", "end"}));
}

TEST_F(TimelineDirectorTest, ScaledDirectorsStandStillAtScaleZeroUnscaledOnesGoOn)
{
    director_->play();
    runtime().time().setTimeScale(0.0);
    frames(4);
    EXPECT_DOUBLE_EQ(director_->time(), 0.0);
    // The mode changes in mid-play with no new play call. The scale is still zero, so the next
    // four frames count in real length: 4 * 0.25 = 1.0.
    director_->setUpdateMode(engine::DirectorUpdateMode::Unscaled);
    frames(4);
    EXPECT_DOUBLE_EQ(director_->time(), 1.0);
}

TEST_F(TimelineDirectorTest, DeactivatingTheDirectorStopsItAndPauseResumes)
{
    director_->play();
    frames(2);
    director_->pause();
    frames(2);
    EXPECT_DOUBLE_EQ(director_->time(), 0.5);
    // Play after a pause goes on from the held time, 0.5 + 0.25 = 0.75, and does not start over at
    // zero.
    director_->play();
    frames(1);
    EXPECT_DOUBLE_EQ(director_->time(), 0.75);
    // The stop happens inside setActive, as no frame runs before the state is read.
    director_->object().setActive(false);
    EXPECT_EQ(director_->state(), TimelineDirector::State::Stopped);
}

} // namespace
} // namespace timelinetest

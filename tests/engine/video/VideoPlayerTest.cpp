/*
 * Tests video at two levels. The VideoFile tests open fixture files directly and check the
 * container's facts, the error texts, which frame is drawn for a time and where the picture lands
 * in its target. The VideoPlayer tests run a player inside a runtime, collect its notifications as
 * text in notes_, and step frames to check them against the clock. There the first frame after
 * activation prepares and starts the video at time 0, and each later frame adds a quarter of a
 * second while the clock runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoDecoding.h"
#include "engine/video/VideoFile.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/RuntimeTest.h"

namespace {

// tests/fixtures/media/clip.mp4: 32 x 18, 10 frames a second, 1 second, red
// for the first half and blue for the second; broken.mp4 is text.
std::filesystem::path media(const std::string& name)
{
    return std::filesystem::path(GAME_TEST_FIXTURES) / "media" / name;
}

std::string fileUrl(const std::string& name)
{
    return "file://" + media(name).string();
}

// Opening yields either the file or a text saying what went wrong. The text is reported as a test
// failure and null returned, so callers must stop on a null result before using it.
std::unique_ptr<engine::VideoFile> openVideo(const std::string& name)
{
    auto opened = engine::VideoFile::open(media(name));
    if (auto* problem = std::get_if<std::string>(&opened)) {
        ADD_FAILURE() << *problem;
        return nullptr;
    }
    // The pointer is the sole owner, so it has to be moved out of the variant.
    return std::move(std::get<std::unique_ptr<engine::VideoFile>>(opened));
}

std::string openError(const std::filesystem::path& file)
{
    auto opened = engine::VideoFile::open(file);
    const auto* problem = std::get_if<std::string>(&opened);
    return problem ? *problem : "(opened)";
}

// The colour of a texture's pixel as "red", "blue", "black" or "other".
std::string colourAt(const engine::Texture& texture, int x, int y)
{
    const std::uint8_t* pixel = texture.pixels().at(x, y);
    // Compressed video does not give back exact colours, so each channel may be up to 47 off: 208
    // still counts as 255, 207 does not.
    const auto near = [](int value, int expected) { return std::abs(value - expected) < 48; };
    if (near(pixel[0], 255) && near(pixel[1], 0) && near(pixel[2], 0)) {
        return "red";
    }
    if (near(pixel[0], 0) && near(pixel[1], 0) && near(pixel[2], 255)) {
        return "blue";
    }
    if (near(pixel[0], 0) && near(pixel[1], 0) && near(pixel[2], 0)) {
        return "black";
    }
    return "other";
}

TEST(VideoFileTest, TheContainerGivesLengthSizeAndRateWithoutDecoding)
{
    const auto video = openVideo("clip.mp4");
    ASSERT_TRUE(video);
    EXPECT_DOUBLE_EQ(video->info().duration, 1.0);
    EXPECT_EQ(video->info().width, 32);
    EXPECT_EQ(video->info().height, 18);
    EXPECT_DOUBLE_EQ(video->info().frameRate, 10.0);
    // Must stay zero here: length, size and rate are to be known before any picture is drawn.
    EXPECT_EQ(video->framesDecoded(), 0);
}

TEST(VideoFileTest, WhatIsNoPlayableVideoSaysWhyAndNamesTheFile)
{
    const struct {
        std::filesystem::path file;
        const char* reason;
    } cases[] = {
        {media("broken.mp4"), "cannot be opened"},
        {media("missing.mp4"), "cannot be opened"},
        {media("tone.wav"), "holds no video picture"},
        // Only local files: another protocol of FFmpeg's (here one that
        // joins two files) is a file name like any other, and not found.
        {"concat:" + media("clip.mp4").string() + "|" + media("clip.mp4").string(), "cannot be opened"},
    };
    // Each message must hold both the reason and the full path as it was given.
    for (const auto& fault : cases) {
        const std::string error = openError(fault.file);
        EXPECT_NE(error.find(fault.reason), std::string::npos) << error;
        EXPECT_NE(error.find(fault.file.string()), std::string::npos) << error;
    }
}

TEST(VideoFileTest, FramesComeInTimeAndAnEarlierTimeGoesBackToTheStart)
{
    const auto video = openVideo("clip.mp4");
    ASSERT_TRUE(video);
    engine::Texture frame(32, 18);
    // The texture needs its pixels created before a frame can be drawn into it and read back.
    ASSERT_TRUE(frame.create());
    const struct {
        double at;
        const char* colour;
    } times[] = {{0.0, "red"}, {0.45, "red"}, {0.55, "blue"}, {0.95, "blue"}, {5.0, "blue"}, {0.1, "red"}};
    // All steps use one open file, so their order is part of the test. At ten frames a second,
    // 0.45 falls in the fifth frame, the last red one, and 0.55 in the sixth. A time of 5.0, past
    // the end, keeps the last picture, and 0.1 then forces the way back.
    for (const auto& step : times) {
        video->drawFrameAt(step.at, frame, engine::VideoAspectMode::Stretch);
        EXPECT_EQ(colourAt(frame, 16, 9), step.colour) << "at " << step.at;
    }
    // Ten frames to the end, then the first two again after the rewind.
    EXPECT_LE(video->framesDecoded(), 14);
}

TEST(VideoFileTest, TheAspectModePlacesThePictureInATargetOfAnotherSize)
{
    const auto video = openVideo("clip.mp4");
    ASSERT_TRUE(video);
    // As high as the clip and three times as wide: fitted inside, the picture keeps its size and
    // covers x 32 to 64, with bars at both sides.
    engine::Texture wide(96, 18);
    ASSERT_TRUE(wide.create());
    video->drawFrameAt(0.0, wide, engine::VideoAspectMode::FitInside);
    EXPECT_EQ(colourAt(wide, 5, 9), "black");
    EXPECT_EQ(colourAt(wide, 48, 9), "red");
    EXPECT_EQ(colourAt(wide, 90, 9), "black");
    // Drawn over the same texture, so the former bar at x 5 must now be covered.
    video->drawFrameAt(0.0, wide, engine::VideoAspectMode::Stretch);
    EXPECT_EQ(colourAt(wide, 5, 9), "red");

    // Expected values are x, y, width and height in a 96 x 16 target. Fitting the height scales by
    // 16/18, so 32 becomes 28 and x is (96 - 28) / 2 = 34. Fitting the width scales by 3, so 18
    // becomes 54 and y is (16 - 54) / 2 = -19, beyond the target's edge. FitInside takes the
    // smaller of the two scales and FitOutside the larger.
    const struct {
        engine::VideoAspectMode mode;
        engine::VideoPlacement expected;
    } placements[] = {
        {engine::VideoAspectMode::NoScaling, {32, -1, 32, 18}},
        {engine::VideoAspectMode::FitVertically, {34, 0, 28, 16}},
        {engine::VideoAspectMode::FitHorizontally, {0, -19, 96, 54}},
        {engine::VideoAspectMode::FitInside, {34, 0, 28, 16}},
        {engine::VideoAspectMode::FitOutside, {0, -19, 96, 54}},
        {engine::VideoAspectMode::Stretch, {0, 0, 96, 16}},
    };
    for (const auto& placement : placements) {
        EXPECT_EQ(engine::placeVideo(placement.mode, 32, 18, 96, 16), placement.expected)
            << static_cast<int>(placement.mode);
    }
}

class VideoPlayerTest : public enginetest::RuntimeTest {
protected:
    VideoPlayerTest() : RuntimeTest("video") {}
    // The players' notifications write to notes_: the run ends first.
    void TearDown() override { endRun(); }

    // Returns a player that is set up but not yet running. Its object stays inactive until the
    // test activates it, because activation starts playback, and by then the source, looping and
    // all listeners must be in place.
    engine::VideoPlayer& player(const std::string& source, bool looping)
    {
        engine::Ref<engine::Object> holder = world().createObject("Screen");
        holder->setActive(false);
        engine::VideoPlayer& video = *holder->addComponent<engine::VideoPlayer>();
        video.setSource(source);
        video.setLooping(looping);
        video.prepared.subscribe([this] { notes_.push_back("prepared"); });
        video.started.subscribe([this] { notes_.push_back("started"); });
        // Notes the time as the listener sees it: a single run reports its end at 1.000000, a
        // looping one is already back at 0.000000.
        video.loopPointReached.subscribe(
            [this, &video] { notes_.push_back("end " + std::to_string(video.time())); });
        video.errorReceived.subscribe(
            [this](const std::string& message) { notes_.push_back("error " + message); });
        return video;
    }

    std::vector<std::string> notes_;
};

TEST_F(VideoPlayerTest, NotificationsFollowTheFilesLengthOnRealTime)
{
    engine::VideoPlayer& video = player(fileUrl("clip.mp4"), false);
    video.object().setActive(true); // plays on activation
    EXPECT_TRUE(notes_.empty()) << "never inside the call";
    // Scale 0 would stop game time, so the progress below shows that the player follows real time
    // by default.
    runtime().time().setTimeScale(0.0);
    frames(1);
    EXPECT_EQ(notes_, (std::vector<std::string>{"prepared", "started"}));
    EXPECT_EQ(video.width(), 32);
    EXPECT_EQ(video.height(), 18);
    EXPECT_DOUBLE_EQ(video.length(), 1.0);
    EXPECT_DOUBLE_EQ(video.frameRate(), 10.0);
    // Three steps of 0.25 bring it to 0.75; the fourth, below, reaches the clip's one second and
    // ends playback.
    frames(3);
    EXPECT_DOUBLE_EQ(video.time(), 0.75);
    EXPECT_TRUE(video.isPlaying());
    frames(1);
    EXPECT_EQ(notes_.back(), "end 1.000000");
    EXPECT_FALSE(video.isPlaying());
}

TEST_F(VideoPlayerTest, ALoopingVideoReportsEachEndAndGoesRoundAgain)
{
    engine::VideoPlayer& video = player(fileUrl("clip.mp4"), true);
    video.object().setActive(true);
    // One frame to start and nine of 0.25 make 2.25 seconds: two full rounds and 0.25 into the
    // third.
    frames(1 + 9);
    EXPECT_EQ(std::count(notes_.begin(), notes_.end(), "end 0.000000"), 2);
    EXPECT_DOUBLE_EQ(video.time(), 0.25);
    EXPECT_TRUE(video.isPlaying());
}

TEST_F(VideoPlayerTest, PauseHoldsTheTimeStopGoesBackToTheStartAndGameTimeStopsAtScaleZero)
{
    engine::VideoPlayer& video = player("../media/clip.mp4", false); // a content path
    video.setTimeMode(engine::VideoTimeMode::GameTime);
    video.object().setActive(true);
    // The first frame starts the video at 0 and the other two add 0.25 each.
    frames(3);
    EXPECT_DOUBLE_EQ(video.time(), 0.5);
    video.pause();
    frames(2);
    EXPECT_DOUBLE_EQ(video.time(), 0.5);
    EXPECT_TRUE(video.isPaused());
    // Resumes from the held 0.5, unlike play() after stop() below.
    video.play();
    runtime().time().setTimeScale(0.0);
    frames(2);
    EXPECT_DOUBLE_EQ(video.time(), 0.5) << "game time stands still at scale 0";
    runtime().time().setTimeScale(1.0);
    frames(1);
    EXPECT_DOUBLE_EQ(video.time(), 0.75);

    video.stop();
    EXPECT_DOUBLE_EQ(video.time(), 0.0);
    EXPECT_FALSE(video.isPrepared());
    notes_.clear();
    // Stopping also dropped the prepared state, so playing again goes through both notifications
    // once more.
    video.play();
    frames(1);
    EXPECT_EQ(notes_, (std::vector<std::string>{"prepared", "started"}));
}

TEST_F(VideoPlayerTest, AFileThatCannotBeOpenedRaisesTheErrorNamingIt)
{
    // A file that is no video, a content path with nothing behind it and a network address must
    // all end the same way.
    for (const std::string& source : {fileUrl("broken.mp4"), std::string("videos/none.mp4"),
                                      std::string("https://example.invalid/clip.mp4")}) {
        // Both records are emptied for each source, or the earlier errors would satisfy or spoil
        // the checks.
        notes_.clear();
        log_.clear();
        engine::VideoPlayer& video = player(source, false);
        video.object().setActive(true);
        frames(2);
        // Exactly one note over two frames: the error is not repeated, and neither "prepared" nor
        // "started" is raised.
        ASSERT_EQ(notes_.size(), 1U) << source;
        EXPECT_TRUE(notes_[0].starts_with("error ")) << notes_[0];
        // Takes what follows the last slash, so "videos/none.mp4" is looked for as "none.mp4".
        const std::string named = source.substr(source.rfind('/') + 1);
        EXPECT_NE(notes_[0].find(named), std::string::npos) << notes_[0];
        EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, named)) << source;
        EXPECT_FALSE(video.isPlaying());
        EXPECT_FALSE(video.isPrepared());
        world().destroy(video.object());
        frames(1);
    }
}

TEST_F(VideoPlayerTest, HeadlessNoFrameIsDecodedWhereFramesAreWantedTheyFollowTheClock)
{
    engine::Ref<engine::Object> screen = world().createObject("Image");
    engine::Ref<engine::RawImage> image = screen->addComponent<engine::RawImage>();
    engine::Ref<engine::MeshRenderer> cinema = screen->addComponent<engine::MeshRenderer>();
    engine::VideoPlayer& headless = player(fileUrl("clip.mp4"), false);
    headless.setTargetImage(image);
    headless.setTargetRenderer(cinema);
    headless.object().setActive(true);
    frames(2);
    ASSERT_TRUE(image->texture());
    // Image, renderer and player all hold the same texture object, which already has the clip's
    // size although no picture was drawn.
    EXPECT_EQ(image->texture(), headless.texture());
    EXPECT_EQ(cinema->texture(), headless.texture());
    EXPECT_EQ(image->texture()->width(), 32);
    EXPECT_FALSE(image->texture()->isCreated()) << "headless, the texture holds no pixels";

    // From here on frames are decoded, as they would be with something to show them.
    runtime().service<engine::VideoDecoding>().setFramesWanted(true);
    // The test owns and creates this texture, so its pixels can be read directly; pixel 16, 9 is
    // its centre.
    auto target = std::make_shared<engine::Texture>(32, 18);
    ASSERT_TRUE(target->create());
    engine::VideoPlayer& shown = player(fileUrl("clip.mp4"), false);
    shown.setTargetTexture(target);
    shown.object().setActive(true);
    frames(1);
    EXPECT_EQ(colourAt(*target, 16, 9), "red");
    // Two more steps reach 0.5, exactly where the clip turns from red to blue.
    frames(2);
    EXPECT_DOUBLE_EQ(shown.time(), 0.5);
    EXPECT_EQ(colourAt(*target, 16, 9), "blue");
}

} // namespace

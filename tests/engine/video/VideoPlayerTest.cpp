#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/video/Mp4Header.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/RuntimeTest.h"

namespace {

// Minimal MP4 files: the boxes a header reader looks at, big-endian.
std::string be(std::uint64_t value, int bytes)
{
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
    return out;
}

std::string box(const std::string& type, const std::string& body)
{
    return be(8 + body.size(), 4) + type + body;
}

std::string movie(std::uint32_t timescale, std::uint32_t duration, int width, int height)
{
    const std::string mvhd = box("mvhd", be(0, 4) + be(0, 4) + be(0, 4) + be(timescale, 4) + be(duration, 4) +
                                             std::string(80, '\0'));
    const std::string tkhd = box("tkhd", be(0, 4) + std::string(20, '\0') + std::string(8 + 8 + 36, '\0') +
                                             be(static_cast<std::uint64_t>(width) << 16, 4) +
                                             be(static_cast<std::uint64_t>(height) << 16, 4));
    return box("ftyp", "isom" + be(0, 4)) + box("moov", mvhd + box("trak", tkhd));
}

class VideoPlayerTest : public enginetest::RuntimeTest {
protected:
    VideoPlayerTest() : RuntimeTest("video") {}
    // The players' notifications write to notes_: the run ends first.
    void TearDown() override { endRun(); }

    std::string write(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path file = dataFolder() / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return "file://" + file.string();
    }

    engine::VideoPlayer& player(const std::string& source, bool looping)
    {
        engine::Ref<engine::Object> holder = world().createObject("Screen");
        holder->setActive(false);
        engine::VideoPlayer& video = *holder->addComponent<engine::VideoPlayer>();
        video.setSource(source);
        video.setLooping(looping);
        video.prepared.subscribe([this] { notes_.push_back("prepared"); });
        video.started.subscribe([this] { notes_.push_back("started"); });
        video.loopPointReached.subscribe(
            [this, &video] { notes_.push_back("end " + std::to_string(video.time())); });
        video.errorReceived.subscribe([this](const std::string&) { notes_.push_back("error"); });
        return video;
    }

    std::vector<std::string> notes_;
};

TEST(Mp4HeaderTest, ReadsDurationAndPictureSizeOrSaysWhyNot)
{
    const auto folder = std::filesystem::temp_directory_path();
    const auto good = folder / "mp4-header-good.mp4";
    const auto bad = folder / "mp4-header-bad.mp4";
    std::ofstream(good, std::ios::binary) << movie(1000, 2500, 640, 360);
    std::ofstream(bad, std::ios::binary) << box("ftyp", "isom") + "\x01\x02";
    const auto info = std::get<engine::VideoInfo>(engine::readMp4Header(good));
    EXPECT_DOUBLE_EQ(info.duration, 2.5);
    EXPECT_EQ(info.width, 640);
    EXPECT_EQ(info.height, 360);
    EXPECT_TRUE(std::holds_alternative<std::string>(engine::readMp4Header(bad)));
    EXPECT_TRUE(std::holds_alternative<std::string>(engine::readMp4Header(folder / "missing.mp4")));
    std::filesystem::remove(good);
    std::filesystem::remove(bad);
}

TEST_F(VideoPlayerTest, NotificationsFollowTheHeaderLengthOnRealTime)
{
    engine::VideoPlayer& video = player(write("logo.mp4", movie(1000, 1000, 16, 9)), false);
    video.object().setActive(true); // plays on activation
    EXPECT_TRUE(notes_.empty()) << "never inside the call";
    runtime().time().setTimeScale(0.0);
    frames(1);
    EXPECT_EQ(notes_, (std::vector<std::string>{"prepared", "started"}));
    frames(4);
    EXPECT_EQ(notes_.back(), "end 1.000000");
    EXPECT_FALSE(video.isPlaying());
    EXPECT_EQ(video.width(), 16);
}

TEST_F(VideoPlayerTest, ALoopingVideoReportsEachEnd)
{
    engine::VideoPlayer& video = player(write("loop.mp4", movie(4, 2, 16, 9)), true);
    video.object().setActive(true);
    frames(1 + 4);
    EXPECT_EQ(std::count(notes_.begin(), notes_.end(), "end 0.000000"), 2);
    EXPECT_TRUE(video.isPlaying());
}

TEST_F(VideoPlayerTest, AnUnreadableFileRaisesTheError)
{
    engine::VideoPlayer& video = player(write("broken.mp4", "not a movie"), false);
    video.object().setActive(true);
    frames(2);
    EXPECT_EQ(notes_, (std::vector<std::string>{"error"}));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "broken.mp4"));
    EXPECT_FALSE(video.isPlaying());
}

} // namespace

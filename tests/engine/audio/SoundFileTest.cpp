/*
 * Tests how long sound files last, first through SoundFile::length on fixture files and then
 * through AudioLibrary, which prefers the measured length to the one written in audio.json.
 * SoundFile::length gives either the seconds as a double or the reason for failure as a string, so
 * a test checks which one it holds before reading it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/SoundFile.h"
#include "engine/base/Log.h"

namespace {

// tests/fixtures/media: tone.wav (0.25 s), tone.ogg (0.4 s), broken.ogg.
std::filesystem::path media(const std::string& name)
{
    return std::filesystem::path(GAME_TEST_FIXTURES) / "media" / name;
}

TEST(SoundFileTest, TheLengthComesFromTheFileOrTheReasonNamesIt)
{
    const auto wave = engine::SoundFile::length(media("tone.wav"));
    // Has to stop the test on failure, since std::get throws for the alternative not held. The
    // message is built only on failure, when the string is the one held.
    ASSERT_TRUE(std::holds_alternative<double>(wave)) << std::get<std::string>(wave);
    EXPECT_DOUBLE_EQ(std::get<double>(wave), 0.25);
    const auto vorbis = engine::SoundFile::length(media("tone.ogg"));
    ASSERT_TRUE(std::holds_alternative<double>(vorbis)) << std::get<std::string>(vorbis);
    // The Ogg file's length is only nearly 0.4 s, so a hundredth of a second is allowed either
    // way.
    EXPECT_NEAR(std::get<double>(vorbis), 0.4, 0.01);

    // One file with a known ending but bad content, one that does not exist, and one of another
    // format. Each reason must also name its file.
    const struct {
        const char* file;
        const char* reason;
    } faults[] = {
        {"broken.ogg", "not a readable Ogg Vorbis file"},
        {"missing.wav", "cannot be opened"},
        {"quadrants.png", "neither WAV nor Ogg Vorbis"},
    };
    for (const auto& fault : faults) {
        const auto length = engine::SoundFile::length(media(fault.file));
        ASSERT_TRUE(std::holds_alternative<std::string>(length)) << fault.file;
        const std::string& reason = std::get<std::string>(length);
        EXPECT_NE(reason.find(fault.reason), std::string::npos) << reason;
        EXPECT_NE(reason.find(fault.file), std::string::npos) << reason;
    }
}

TEST(SoundFileTest, AWaveFileCutShortLastsAsLongAsTheSamplesItHolds)
{
    std::ifstream in(media("tone.wav"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Half the samples gone; the header still claims them all.
    const std::size_t header = bytes.find("data") + 8;
    const std::size_t samples = bytes.size() - header;
    // Half the samples of a 0.25 s tone last 0.125 s. The size field is left alone, so a reader
    // that believed it would still answer 0.25.
    bytes.resize(header + samples / 2);
    const auto file =
        std::filesystem::temp_directory_path() / ("cut-" + std::to_string(std::random_device()()) + ".wav");
    std::ofstream(file, std::ios::binary) << bytes;
    const auto length = engine::SoundFile::length(file);
    // Removed before the first assertion, so a failing test leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(std::holds_alternative<double>(length));
    EXPECT_DOUBLE_EQ(std::get<double>(length), 0.125);
}

TEST(AudioLibraryTest, ClipsLastAsLongAsTheirFilesAndTheAuthoredLengthStandsWithoutOne)
{
    const auto root =
        std::filesystem::temp_directory_path() / ("audio-library-" + std::to_string(std::random_device()()));
    // Opening a stream for writing does not create folders, so they must exist before the files
    // are put in.
    std::filesystem::create_directories(root / "sounds");
    std::filesystem::copy_file(media("tone.wav"), root / "sounds" / "tone.wav");
    std::filesystem::copy_file(media("tone.ogg"), root / "sounds" / "tone.ogg");
    std::filesystem::copy_file(media("broken.ogg"), root / "sounds" / "broken.ogg");
    // The four variations cover a good file with a wrong authored length, a good file without one,
    // a missing file and a broken file.
    std::ofstream(root / "audio.json") << R"({"groups": {"tones": {"variations": [
        {"file": "sounds/tone.wav", "length": 3}, {"file": "sounds/tone.ogg"},
        {"file": "sounds/missing.wav", "length": 2}, {"file": "sounds/broken.ogg", "length": 4}]}},
        "playlists": {"Menu": {"clips": [{"file": "sounds/tone.ogg", "length": 9}]}}})";
    engine::LogCapture log;
    const engine::AudioLibrary library = engine::AudioLibrary::load(root / "audio.json");
    // The files go as soon as the library is loaded, so the lengths below must have been measured
    // during the load.
    std::filesystem::remove_all(root);

    const engine::SoundGroup* tones = library.group("tones");
    ASSERT_TRUE(tones);
    // Stops the test here if the count is wrong, because the lines below index up to 3 unchecked.
    ASSERT_EQ(tones->variations.size(), 4U);
    EXPECT_DOUBLE_EQ(tones->variations[0].length, 0.25);
    EXPECT_NEAR(tones->variations[1].length, 0.4, 0.01);
    EXPECT_DOUBLE_EQ(tones->variations[2].length, 2.0) << "no file: the authored length";
    EXPECT_DOUBLE_EQ(tones->variations[3].length, 4.0) << "a broken file: the authored length";
    EXPECT_NEAR(library.playlist("Menu")->clips[0].length, 0.4, 0.01);
    // Only the broken file warns. A missing file and an authored length that differs from the
    // measured one, such as 3 against 0.25, pass silently.
    ASSERT_EQ(log.count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.containsAt(engine::LogLevel::Warning, "sounds/broken.ogg"));
}

} // namespace

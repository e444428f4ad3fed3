// The sound set's file: what a faulty one says and what becomes of numbers
// out of their range.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioLibrary.h"
#include "engine/base/Log.h"

namespace {

// A scratch folder for one audio.json, made on construction and removed on destruction, so each
// object starts without a file.
class AudioFile {
public:
    AudioFile()
    {
        // The random number in the name keeps test runs at the same time out of each other's
        // folders.
        std::random_device seed;
        folder_ = std::filesystem::temp_directory_path() / ("audio-library-test-" + std::to_string(seed()));
        std::filesystem::create_directories(folder_);
    }
    ~AudioFile()
    {
        // The overload with an error code reports failure without throwing a filesystem error,
        // which must not leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::filesystem::path write(const std::string& text) const
    {
        // The stream is a temporary that is closed at the end of this statement, so the text is on
        // disk before the path is returned.
        std::ofstream(path(), std::ios::binary) << text;
        return path();
    }
    std::filesystem::path path() const { return folder_ / "audio.json"; }

private:
    std::filesystem::path folder_;
};

TEST(AudioLibraryTest, AFaultyFileNamesTheFileAndWhatIsWrong)
{
    // Each case pairs a faulty text with the fragments its message must contain, all of them. The
    // last one names its group with an escaped control character, which JSON turns into a raw
    // escape byte; the message has to spell it out as \x1b.
    const struct {
        std::string text;
        std::vector<std::string> fragments;
    } cases[] = {
        {R"({"groups": )", {"invalid JSON"}},
        {R"([1, 2])", {"must be an object"}},
        {R"({"groups": 5})", {"\"groups\"", "must be an object of sound groups"}},
        {R"({"groups": {"step": 5}})", {"sound group 'step'", "must be an object"}},
        {R"({"groups": {"step": {"variations": {}}}})",
         {"sound group 'step'", "\"variations\" must be a list"}},
        {R"({"groups": {"step": {"variations": [{"length": 1}]}}})",
         {"sound group 'step'", "needs a \"file\""}},
        {R"({"groups": {"step": {"volume": "loud"}}})",
         {"sound group 'step'", "\"volume\" must be a number"}},
        {R"({"groups": {"step": {"pick": "first"}}})", {"sound group 'step'", "'first'"}},
        {R"({"groups": {"step": {"loop": 1}}})", {"sound group 'step'", "\"loop\" must be true or false"}},
        {R"({"playlists": {"menu": {"clips": [{"file": "a.ogg", "length": "long"}]}}})",
         {"playlist 'menu'", "clip 'a.ogg'", "\"length\" must be a number"}},
        {R"({"buses": {"music": "half"}})", {"bus 'music'", "must be a number"}},
        {"{\"groups\": {\"\\u001b[2J\": {\"pick\": 3}}}", {"sound group '\\x1b[2J'", "must be a text"}},
    };
    for (const auto& bad : cases) {
        AudioFile file;
        file.write(bad.text);
        try {
            // The load must throw. If it returns, the next line records a failure without ending
            // the test, so the remaining cases still run.
            engine::AudioLibrary::load(file.path());
            ADD_FAILURE() << bad.text << " was read";
        } catch (const std::exception& error) {
            const std::string message = error.what();
            // Whoever reads the message must learn which file is at fault, so the path is required
            // in each case.
            EXPECT_NE(message.find(file.path().string()), std::string::npos) << message;
            for (const std::string& fragment : bad.fragments) {
                EXPECT_NE(message.find(fragment), std::string::npos)
                    << message << " (missing " << fragment << ")";
            }
            EXPECT_EQ(message.find('\x1b'), std::string::npos) << "a raw escape byte in " << bad.text;
        }
    }
    // A missing file is no sound at all, and no fault.
    AudioFile none;
    // The folder exists but nothing was written into it, so the path names no file; load returns
    // normally and the lookup gives null.
    EXPECT_EQ(engine::AudioLibrary::load(none.path()).group("step"), nullptr);
}

TEST(AudioLibraryTest, ANumberOutOfItsRangeIsAWarningAndItsDefaultIsUsed)
{
    AudioFile file;
    // Set up before the load so that the warnings given while reading are caught.
    engine::LogCapture log;
    // Ten values here are out of range, among them 1e39 and 1e300, which are also too large for a
    // float. The group "door" is wholly in range and serves as the control.
    file.write(R"({
      "groups": {
        "step": {"volume": 1e39, "voiceLimit": -3, "nearDistance": -1, "farDistance": 1e300,
                 "variations": [{"file": "a.wav", "length": 0, "volume": -0.5}]},
        "door": {"volume": 0.5, "variations": [{"file": "b.wav", "length": 2}]}
      },
      "playlists": {"menu": {"crossFade": -2, "clips": [{"file": "m.ogg", "length": 1e308}]}},
      "buses": {"music": 7},
      "musicPlayers": 1000
    })");
    const engine::AudioLibrary library = engine::AudioLibrary::load(file.path());

    const engine::SoundGroup& step = *library.group("step");
    // Each bad value is replaced by its own default and not by the nearest limit: a musicPlayers
    // of 1000 becomes 1, although 16 is allowed.
    EXPECT_FLOAT_EQ(step.volume, 1.0f);
    EXPECT_EQ(step.voiceLimit, 0);
    EXPECT_FLOAT_EQ(step.nearDistance, 1.0f);
    EXPECT_FLOAT_EQ(step.farDistance, 50.0f);
    EXPECT_DOUBLE_EQ(step.variations.at(0).length, 1.0);
    EXPECT_FLOAT_EQ(step.variations.at(0).volume, 1.0f);
    const engine::Playlist& menu = *library.playlist("menu");
    EXPECT_DOUBLE_EQ(menu.crossFade, 1.0);
    EXPECT_DOUBLE_EQ(menu.clips.at(0).length, 1.0);
    EXPECT_FLOAT_EQ(library.busVolume("music"), 1.0f);
    EXPECT_EQ(library.musicPlayerCount(), 1);
    // Values within their ranges are kept.
    EXPECT_FLOAT_EQ(library.group("door")->volume, 0.5f);
    EXPECT_DOUBLE_EQ(library.group("door")->variations.at(0).length, 2.0);

    // One warning for each of the ten bad values. The count is exact, so the sound files, which do
    // not exist in the folder, must not add any.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 10);
    // Eight fragments stand for ten warnings, because a volume and a length are each wrong in two
    // places and only one of each is looked for.
    for (const char* named : {"\"volume\" is 1e+39, outside 0 to 1: using 1", "\"voiceLimit\"",
                              "\"nearDistance\"", "\"farDistance\"", "\"length\" is 0", "\"crossFade\"",
                              "\"music\" is 7", "\"musicPlayers\" is 1000, outside 1 to 16"}) {
        EXPECT_TRUE(log.containsAt(engine::LogLevel::Warning, named)) << named;
    }
    for (const engine::LogEntry& entry : log.entries()) {
        // Searching backwards from position 0 can only match at the very start, so this demands
        // that the context begins with the file's path.
        EXPECT_EQ(entry.context.rfind(file.path().string(), 0), 0u) << entry.context << ": " << entry.message;
    }
}

} // namespace

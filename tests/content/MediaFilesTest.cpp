/*
 * Tests the media of the content folder from two sides: the files its JSON names and the files
 * that lie in it. Both must come through mediaFault without a fault. Two further tests prove the
 * checks themselves, by building a small content folder with known mistakes and by spoiling copies
 * of shipped files. Those write to a TempFolder and only read from the shipped content.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/content/MediaCheck.h"
#include "tests/content/MediaReferences.h"
#include "tests/engine/data/TempFolder.h"

namespace contenttest {
namespace {

using engine::testing::TempFolder;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const std::filesystem::path content{GAME_CONTENT_DIR};

// Puts each item on its own indented line, so a failed expectation lists every fault under its
// message.
std::string lines(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items) {
        text += "\n  " + item;
    }
    return text;
}

std::vector<unsigned char> read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const std::filesystem::path& file, const std::vector<unsigned char>& bytes)
{
    // Makes the folders on the way first, as an output stream creates the file but not its
    // parents.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void write(const std::filesystem::path& file, const std::string& text)
{
    write(file, std::vector<unsigned char>(text.begin(), text.end()));
}

TEST(ContentMediaTest, EveryMediaFileTheContentNamesExistsAndDecodes)
{
    // A set, because several data files may name the same sound or picture.
    std::set<std::string> named;
    for (const MediaReference& reference : mediaReferences(content)) {
        named.insert(reference.media);
    }
    // The walk reaches the sound groups, the playlists, the item records and the logo scene.
    for (const char* expected :
         {"sounds/step-water.wav", "music/chase.ogg", "sprites/hand.png", "videos/logo.mp4"}) {
        // Guards against a walk that finds too little: with no names collected, the fault list
        // below would be empty and the test would pass without checking anything.
        EXPECT_TRUE(named.count(expected)) << expected << " is not found among the named media";
    }

    const std::vector<std::string> faults = namedMediaFaults(content);
    EXPECT_THAT(faults, IsEmpty()) << "named media that a player would miss:" << lines(faults);
}

TEST(ContentMediaTest, EveryShippedMediaFileDecodes)
{
    std::vector<std::string> faults;
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        // Files with other extensions, such as the JSON data, are passed over here; mediaFault
        // would report them as no media.
        if (!entry.is_regular_file() || !isMediaFileName(entry.path().filename().string())) {
            continue;
        }
        ++count;
        if (const auto fault = mediaFault(entry.path())) {
            // The path relative to the content folder, with forward slashes on every platform.
            faults.push_back(entry.path().lexically_relative(content).generic_string() + " " + *fault);
        }
    }
    // An empty folder would also give no faults, so at least one file must have been checked.
    EXPECT_GT(count, 0);
    EXPECT_THAT(faults, IsEmpty()) << lines(faults);
}

TEST(ContentMediaTest, NamesEveryNamedFileThatIsMissingBrokenOrOutsideTheContent)
{
    TempFolder folder;
    // A sound picture under a new name: the Item below names it, and it must not appear among the
    // faults.
    write(folder / "sprites/icon.png", read(content / "sprites/hand.png"));
    write(folder / "sounds/broken.wav", std::string("not a sound"));
    write(folder / "audio.json",
          std::string(R"({"groups": {"g": {"variations": [{"file": "sounds/broken.wav"}]}}})"));
    // Each field tries one rule. "splash" has no extension and counts only because its key is
    // "sprite"; the empty icon, the web address and the .json save must all be ignored;
    // "../outside.wav" counts by its extension although its key says nothing of media.
    write(folder / "scenes/level.json", std::string(R"({
        "objects": [{"components": [
            {"type": "Image", "fields": {"sprite": "splash"}},
            {"type": "VideoPlayer", "fields": {"source": "videos/none.mp4"}},
            {"type": "Item", "fields": {"interactSprite": "sprites/icon.png", "icon": ""}}]}],
        "addressOfAPicture": "https://example.com/picture.png",
        "save": "saves/slot.json",
        "escape": "../outside.wav"})"));

    // Exactly these four in any order: an extra line, such as one for the address or the save,
    // fails the test as a missing one does.
    EXPECT_THAT(namedMediaFaults(folder.path()),
                UnorderedElementsAre(
                    "'sounds/broken.wav' (named by audio.json) has no RIFF/WAVE header",
                    "'splash' (named by scenes/level.json) does not exist",
                    "'videos/none.mp4' (named by scenes/level.json) does not exist",
                    "'../outside.wav' (named by scenes/level.json) is not a path inside the content folder"));
}

// A shipped file spoiled in one way, and what the check must say of it.
struct Spoiled {
    const char* file;
    const char* how;
    // Changes the bytes in memory; the shipped file itself stays as it is.
    std::function<void(std::vector<unsigned char>&)> spoil;
    // A part of the expected message, not the whole of it.
    const char* fault;
};

void overwrite(std::vector<unsigned char>& bytes, std::size_t at, const std::string& with)
{
    // Replaces bytes in place and never lengthens the vector, so `at` plus the length of `with`
    // must lie within it. Sizes and offsets stored elsewhere in the file stay true.
    std::copy(with.begin(), with.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// Where `text` first comes after the first `after`.
std::size_t offsetOf(const std::vector<unsigned char>& bytes, const std::string& text,
                     const std::string& after = {})
{
    // An empty `after` matches at the very start, so the search then covers the whole file. If
    // `text` does not occur, the result is bytes.size().
    const auto from = std::search(bytes.begin(), bytes.end(), after.begin(), after.end());
    return static_cast<std::size_t>(std::search(from, bytes.end(), text.begin(), text.end()) - bytes.begin());
}

TEST(ContentMediaTest, TheCheckFindsWhatIsWrongWithASpoiledFile)
{
    // Returns a spoiler that keeps the first `size` bytes: 12 leaves just the RIFF/WAVE header, 0
    // leaves an empty file.
    const auto cut = [](std::size_t size) {
        return [size](std::vector<unsigned char>& b) { b.resize(size); };
    };
    const auto halve = [](std::vector<unsigned char>& b) { b.resize(b.size() / 2); };
    // The offsets follow the formats. In the WAV, 12 bytes of header, 8 of chunk header and 2 of
    // format tag put the channel count at 22. In the PNG, 8 of signature and 8 of chunk header put
    // the width at 16 to 19, so byte 18 changes it by 256. In the MP4, the first box's type
    // follows its four-byte size. "avc1" is sought after "stsd" because the ftyp box may list the
    // same four letters as a brand.
    const std::vector<Spoiled> cases{
        {"sounds/button.wav", "wrong magic", [](auto& b) { overwrite(b, 0, "RIFX"); }, "no RIFF/WAVE header"},
        {"sounds/button.wav", "no channels", [](auto& b) { b[22] = 0; }, "0 channels"},
        {"sounds/button.wav", "cut short", halve, "'data' chunk runs past the end"},
        {"sounds/button.wav", "header only", cut(12), "no fmt chunk"},
        {"music/menu.ogg", "cut short", halve, "cut short"},
        {"music/menu.ogg", "a changed byte", [](auto& b) { b[40] ^= 0x10; }, "page 0 fails its checksum"},
        {"music/menu.ogg", "not Ogg", [](auto& b) { overwrite(b, 0, "Oggs"); }, "no Ogg page header"},
        {"sprites/hand.png", "wrong signature", [](auto& b) { b[1] = 'X'; }, "no PNG signature"},
        {"sprites/hand.png", "a changed width", [](auto& b) { b[18] ^= 0x01; },
         "IHDR chunk fails its checksum"},
        {"sprites/hand.png", "cut short", halve, "runs past the end"},
        {"videos/logo.mp4", "cut short", halve, "do not fit in the file"},
        {"videos/logo.mp4", "no movie", [](auto& b) { overwrite(b, offsetOf(b, "moov"), "free"); },
         "no moov box"},
        {"videos/logo.mp4", "not H.264", [](auto& b) { overwrite(b, offsetOf(b, "avc1", "stsd"), "mp4v"); },
         "no H.264"},
        {"videos/logo.mp4", "no file type", [](auto& b) { overwrite(b, 4, "free"); }, "ftyp"},
        {"videos/logo.mp4", "empty", cut(0), "is empty"},
    };
    TempFolder folder;
    for (const Spoiled& spoiled : cases) {
        SCOPED_TRACE(std::string(spoiled.file) + ", " + spoiled.how);
        std::vector<unsigned char> bytes = read(content / spoiled.file);
        // The file must pass unspoiled, or the fault found below could have been there before.
        ASSERT_FALSE(mediaFault(content / spoiled.file).has_value());
        spoiled.spoil(bytes);
        // Keeps the file name, since its extension chooses the check.
        const auto file = folder / std::filesystem::path(spoiled.file).filename().string();
        // Cases on the same file write to the same path; opening the stream empties it first, so
        // nothing of a longer earlier case remains.
        write(file, bytes);
        const auto fault = mediaFault(file);
        // Stops here when nothing was found, as the next line reads the value.
        ASSERT_TRUE(fault.has_value());
        EXPECT_THAT(*fault, HasSubstr(spoiled.fault));
    }
}

} // namespace
} // namespace contenttest

/*
 * Writes JSON to real files and reads it back, checking layout, member order and the errors for
 * damaged input. Parse errors must give the file and position but never a piece of the text, which
 * may hold private values. A missing file has to arrive as a plain FileError, apart from bad JSON.
 * A value that cannot be serialised must leave the earlier file in place.
 */
#include "engine/data/Json.h"
#include "tests/engine/data/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace engine {
namespace {

using testing::TempFolder;

// Goes around the JSON writer, so that malformed text can be put on disk.
void writePlain(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

TEST(JsonTest, RoundTripKeepsMemberOrder)
{
    TempFolder folder;
    nlohmann::ordered_json json;
    // The keys are deliberately not alphabetical; a sorting container would put "apple" first.
    json["zebra"] = 1;
    json["apple"] = {{"nested", "ñ"}, {"list", {1, 2.5, true}}};
    json["middle"] = nullptr;

    writeJsonFileAtomic(folder / "pretty.json", json, true);
    writeJsonFileAtomic(folder / "compact.json", json, false);
    EXPECT_EQ(Files::readText(folder / "compact.json"),
              R"({"zebra":1,"apple":{"nested":"ñ","list":[1,2.5,true]},"middle":null})");
    // The first 16 characters show the indent of two spaces and the line break after a member.
    EXPECT_EQ(Files::readText(folder / "pretty.json").substr(0, 16), "{\n  \"zebra\": 1,\n");
    EXPECT_EQ(Files::readText(folder / "pretty.json").back(), '\n');

    const nlohmann::ordered_json back = readJsonFile(folder / "pretty.json");
    EXPECT_EQ(back, json);
    EXPECT_EQ(back.begin().key(), "zebra");
}

TEST(JsonTest, ParseErrorsNameTheFileAndPosition)
{
    TempFolder folder;
    struct Case {
        const char* text;
        const char* position;
    };
    // The fifth text has 21 characters, so its error lies at column 22, just past the end. In the
    // first the broken word stands on the third line.
    const Case cases[] = {
        {"{\n  \"a\": 1,\n  \"b\": tru, \"c\": 2\n}", "line 3"},
        {"", "line 1, column 1"},
        {"{\"a\": 1", "line 1"},
        {"{} trailing", "line 1"},
        {"{\"key\": \"QWERTYSECRET", "line 1, column 22"},
        {"{\"key\": \"QWERTY\\SECRET\"}", "line 1"},
    };
    for (const Case& c : cases) {
        const auto path = folder / "bad.json";
        writePlain(path, c.text);
        try {
            readJsonFile(path);
            ADD_FAILURE() << "parsed: " << c.text;
        } catch (const JsonFileError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(path.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.position), std::string::npos) << message;
            // The parser's own messages carry this prefix and quote the last text read, so passing
            // one on would leak content.
            EXPECT_EQ(message.find("json.exception"), std::string::npos) << message;
            EXPECT_EQ(message.find("QWERTY"), std::string::npos) << "the text is never quoted: " << message;
            EXPECT_EQ(message.find("tru"), std::string::npos) << "the text is never quoted: " << message;
            EXPECT_GT(error.byte(), 0u);
        }
    }
    // A missing file is a file error, not a JSON one.
    try {
        // The JsonFileError handler stands first, so it would win even if that type were also a
        // FileError.
        readJsonFile(folder / "missing.json");
        ADD_FAILURE() << "read a missing file";
    } catch (const JsonFileError&) {
        ADD_FAILURE() << "a missing file reported as bad JSON";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("missing.json"), std::string::npos);
    }
}

TEST(JsonTest, UnwritableValueLeavesTheFileAlone)
{
    TempFolder folder;
    const auto path = folder / "data.json";
    writeJsonFileAtomic(path, nlohmann::ordered_json{{"ok", 1}});
    // The bytes 0xFF and 0xFE never occur in UTF-8, so the value can be held in memory but not
    // serialised.
    nlohmann::ordered_json bad{{"text", std::string("\xFF\xFE")}};
    // The failure has to come before the file is replaced, which the next line confirms by reading
    // the old content.
    EXPECT_THROW(writeJsonFileAtomic(path, bad), JsonFileError);
    EXPECT_EQ(readJsonFile(path), (nlohmann::ordered_json{{"ok", 1}}));
}

} // namespace
} // namespace engine

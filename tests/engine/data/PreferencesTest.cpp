/*
 * Opens preference stores on real files and checks what survives a reload, a damaged file, an
 * obstacle or a killed writer. A second store opened on the same path usually stands for the next
 * run of the game, showing what really reached the disk. Damaged content is moved aside and the
 * store starts empty, while a file that cannot be read stays put and the store goes on in memory
 * only. Problems show up as logged errors rather than exceptions, so the tests count messages with
 * a LogCapture created before the store. The last test forks writers and kills them at varying
 * moments to show that the file is always a complete one.
 */
#include "engine/data/Preferences.h"
#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "tests/engine/data/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

using testing::TempFolder;

// Puts down raw text without the store, which could not produce damaged content itself.
void writePlain(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class PreferencesTest : public ::testing::Test {
protected:
    // Must stay declared before file_, which is built from it; members are initialised in order of
    // declaration.
    TempFolder folder_;
    std::filesystem::path file_ = folder_ / Preferences::kFileName;
};

TEST_F(PreferencesTest, ValuesAndTypesSurviveAReload)
{
    {
        // The inner block ends this store before the next one opens the file.
        Preferences writer(file_);
        writer.setInt("level", 3);
        writer.setInt("lowest", INT_MIN);
        writer.setInt("highest", INT_MAX);
        writer.setFloat("volume", 3.0f);
        writer.setFloat("tenth", 0.1f);
        writer.setFloat("tiny", -1.17549435e-38f);
        // JSON has no number for NaN or infinity, so these two need another form in the file.
        writer.setFloat("broken", std::numeric_limits<float>::quiet_NaN());
        writer.setFloat("far", -std::numeric_limits<float>::infinity());
        writer.setString("name", "Ana \"la\" Niña\n日本 😀");
        writer.setString("empty", "");
    }
    // A second store on the same file, as the next run of the game would open it.
    const Preferences reader(file_);
    EXPECT_EQ(reader.getInt("level"), 3);
    EXPECT_EQ(reader.getInt("lowest"), INT_MIN);
    EXPECT_EQ(reader.getInt("highest"), INT_MAX);
    EXPECT_EQ(reader.getFloat("volume"), 3.0f);
    // Reading a key as another type gives the caller's default; nothing is converted, even where
    // 3.0 would fit an int.
    EXPECT_EQ(reader.getInt("volume", -1), -1) << "a float 3.0 came back as an int";
    EXPECT_EQ(reader.getFloat("level", -1.0f), -1.0f) << "an int came back as a float";
    EXPECT_EQ(reader.getFloat("tenth"), 0.1f);
    EXPECT_EQ(reader.getFloat("tiny"), -1.17549435e-38f);
    // NaN is unequal even to itself, so an equality check could not pass.
    EXPECT_TRUE(std::isnan(reader.getFloat("broken")));
    EXPECT_EQ(reader.getFloat("far"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(reader.getString("name"), "Ana \"la\" Niña\n日本 😀");
    EXPECT_TRUE(reader.hasKey("empty"));
    EXPECT_EQ(reader.getString("empty", "default"), "");

    // The file stays readable: each key a typed record, floats in short form.
    const nlohmann::ordered_json json = readJsonFile(file_);
    EXPECT_EQ(json["level"], (nlohmann::ordered_json{{"int", 3}}));
    // Widened to a double, 0.1f would print as 0.10000000149011612; the file must hold the
    // shortest text that reads back as the same float.
    EXPECT_EQ(json["tenth"].dump(), R"({"float":0.1})");
    // The ".0" stays, so the number still looks like a float to a reader.
    EXPECT_EQ(json["volume"].dump(), R"({"float":3.0})");
}

TEST_F(PreferencesTest, KeyHoldsOneTypeAtATime)
{
    Preferences prefs(file_);
    EXPECT_FALSE(prefs.hasKey("score"));
    EXPECT_EQ(prefs.getInt("score", 7), 7);

    prefs.setInt("score", 10);
    EXPECT_EQ(prefs.getString("score", "none"), "none");
    EXPECT_EQ(prefs.getFloat("score", 1.5f), 1.5f);

    // Setting a key with another type replaces the old record, so the int is gone rather than kept
    // beside the string.
    prefs.setString("score", "ten");
    EXPECT_EQ(prefs.getInt("score", -1), -1);
    EXPECT_EQ(prefs.getString("score"), "ten");

    const Preferences reloaded(file_);
    EXPECT_EQ(reloaded.getString("score"), "ten");
    EXPECT_EQ(reloaded.getInt("score", -1), -1);
}

TEST_F(PreferencesTest, EveryChangeIsOnDiskBeforeTheCallReturns)
{
    Preferences prefs(file_);
    EXPECT_FALSE(Files::exists(file_)) << "an untouched store writes nothing";

    prefs.setInt("a", 1);
    prefs.setFloat("b", 2.5f);
    // The first store is still open here, so the value must have been written by setFloat itself
    // and not at destruction.
    EXPECT_EQ(Preferences(file_).getFloat("b"), 2.5f);

    prefs.deleteKey("a");
    EXPECT_FALSE(Preferences(file_).hasKey("a"));
    EXPECT_TRUE(Preferences(file_).hasKey("b"));

    prefs.deleteAll();
    EXPECT_FALSE(prefs.hasKey("b"));
    // Deleting everything leaves a file with an empty object; the file itself is not removed.
    EXPECT_EQ(readJsonFile(file_), nlohmann::ordered_json::object());
    EXPECT_EQ(Files::list(folder_.path(), ".*"), std::vector<std::string>{}) << "temporary left behind";
}

TEST_F(PreferencesTest, BrokenFileIsMovedAsideAndTheStoreStartsEmpty)
{
    // One bad entry condemns the whole file: in the last case the valid "good" is dropped along
    // with "a". Among the others, 9999999999 exceeds the int maximum of 2147483647, 1.5 is no int,
    // and a record with two types is ambiguous.
    const char* broken[] = {
        "not json at all",
        "",
        "[1, 2]",
        R"({"a": 3})",
        R"({"a": {"int": 1.5}})",
        R"({"a": {"int": 9999999999}})",
        R"({"a": {"int": 1, "float": 2}})",
        R"({"a": {"bool": true}})",
        R"({"a": {"string": 4}})",
        R"({"a": {"float": "many"}})",
        R"({"a": {"float": 1e300}})", // no float holds it: casting it was undefined
        R"({"a": {"float": 1e400}})", // no double holds it: the reader threw past its checks
        R"({"good": {"int": 1}, "a": {}})",
    };
    for (const char* text : broken) {
        // Hides the fixture's folder, so each case starts without files set aside by earlier ones.
        TempFolder folder;
        const auto file = folder / Preferences::kFileName;
        writePlain(file, text);
        // Has to exist before the store, since the error is logged while the store is being
        // opened.
        LogCapture capture;
        Preferences prefs(file);
        EXPECT_FALSE(prefs.hasKey("a")) << text;
        EXPECT_FALSE(prefs.hasKey("good")) << text;
        ASSERT_EQ(capture.count(LogLevel::Error), 1) << text;
        EXPECT_NE(capture.messages(LogLevel::Error)[0].find(file.string()), std::string::npos)
            << capture.messages(LogLevel::Error)[0];
        EXPECT_FALSE(Files::exists(file)) << text;
        auto aside = file;
        // Appends to the file name itself; the / operator would make a path below it.
        aside += ".broken";
        EXPECT_EQ(Files::readText(aside), text) << "the broken file was not kept as it was";

        // After the move the path is free again, and the store must be able to write there.
        prefs.setInt("after", 1);
        EXPECT_EQ(Preferences(file).getInt("after"), 1);
    }
}

TEST_F(PreferencesTest, ErrorsNameTheFileAndPositionButNeverQuoteIt)
{
    // An older version kept its save key here; a file cut off inside it must not put it in the log.
    const char* cutOff[] = {
        R"({"saveKey": {"string": "QWERTYSECRETabcdef)",
        "{\n  \"a\": {\"int\": 1},\n  \"saveKey\": {\"string\": \"QWERTYSECRET\"}, \"b\": {\"int\": 1QWERTY",
        R"({"saveKey": {"string": "QWERTY\SECRET"}})",
    };
    // Each text breaks off or goes wrong close to the secret, where a parser that quotes its last
    // token would reveal it.
    for (const char* text : cutOff) {
        TempFolder folder;
        const auto file = folder / Preferences::kFileName;
        writePlain(file, text);
        LogCapture capture;
        const Preferences prefs(file);
        ASSERT_EQ(capture.count(LogLevel::Error), 1) << text;
        const std::string message = capture.messages(LogLevel::Error)[0];
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find("line "), std::string::npos) << message;
        EXPECT_NE(message.find("column "), std::string::npos) << message;
        EXPECT_EQ(message.find("QWERTY"), std::string::npos) << message;
        auto aside = file;
        aside += ".broken";
        // The message hides the content, but the file set aside keeps it whole.
        EXPECT_EQ(Files::readText(aside), text) << "read and found damaged: set aside";
    }
}

// Stands where the preferences file should be, so that it cannot be read.
enum class Obstacle { Folder, Pipe, HugeFile };

// The ASSERT inside needs a function returning void. If it fails it leaves only this helper, not
// the test that called it.
void putObstacle(Obstacle obstacle, const std::filesystem::path& file)
{
    switch (obstacle) {
    case Obstacle::Folder:
        std::filesystem::create_directory(file);
        break;
    case Obstacle::Pipe:
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        break;
    case Obstacle::HugeFile:
        writePlain(file, "{}");
        // Valid JSON at the start and one byte over the limit, so that only the size can be the
        // reason for refusal.
        std::filesystem::resize_file(file, Files::kMaxReadBytes + 1);
        break;
    }
}

TEST_F(PreferencesTest, AFileThatCannotBeReadStaysAndIsNeverWrittenOver)
{
    // Running as root, a file without permissions still reads: these stand in
    // for a file that cannot be opened, a pipe (which must not hang the start)
    // and a file too large to be preferences.
    const std::pair<Obstacle, const char*> obstacles[] = {
        {Obstacle::Folder, "not a regular file"},
        {Obstacle::Pipe, "not a regular file"},
        {Obstacle::HugeFile, "larger than"},
    };
    for (const auto& [obstacle, reason] : obstacles) {
        TempFolder folder;
        const auto file = folder / Preferences::kFileName;
        // A healthy file kept under another name; at the end it takes the obstacle's place.
        const auto good = folder / "good.json";
        {
            Preferences(good).setInt("level", 5);
        }
        putObstacle(obstacle, file);
        LogCapture capture;
        Preferences prefs(file);
        EXPECT_FALSE(prefs.hasKey("level"));
        ASSERT_EQ(capture.count(LogLevel::Error), 1) << reason;
        const std::string message = capture.messages(LogLevel::Error)[0];
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(reason), std::string::npos) << message;

        // Two changes follow, but together they add just one error to the one from opening, which
        // makes two.
        prefs.setInt("level", 1);
        prefs.deleteAll();
        // The level was set to 1 and then deleted in memory, so the default of -1 comes back.
        EXPECT_EQ(prefs.getInt("level", -1), -1) << "the run goes on in memory";
        EXPECT_EQ(capture.count(LogLevel::Error), 2) << "one error says the changes are not written";
        // A file moved aside would be named preferences.json.broken and match this pattern.
        EXPECT_EQ(Files::list(folder.path(), "preferences.json.*"), std::vector<std::string>{})
            << "nothing set aside";
        EXPECT_TRUE(std::filesystem::exists(file)) << "left where it is";
        if (obstacle == Obstacle::HugeFile) {
            EXPECT_EQ(std::filesystem::file_size(file), Files::kMaxReadBytes + 1);
        }

        // Once the file can be read again, the settings come back.
        std::filesystem::remove(file);
        // Shows that the refusal belongs to one store only: a new one reads whatever now lies at
        // the path.
        std::filesystem::rename(good, file);
        EXPECT_EQ(Preferences(file).getInt("level"), 5);
    }
}

TEST_F(PreferencesTest, EarlierBrokenFilesAreNotOverwritten)
{
    for (const char* text : {"first broken", "second broken", "third broken"}) {
        // Opening the store moves the broken file away, so the path is free for the next text.
        // Later files get .1 and .2 after the name instead of replacing the first.
        writePlain(file_, text);
        LogCapture capture;
        const Preferences prefs(file_);
    }
    EXPECT_EQ(Files::readText(folder_ / "preferences.json.broken"), "first broken");
    EXPECT_EQ(Files::readText(folder_ / "preferences.json.broken.1"), "second broken");
    EXPECT_EQ(Files::readText(folder_ / "preferences.json.broken.2"), "third broken");
}

TEST_F(PreferencesTest, FailedWriteIsLoggedAndTheValueKept)
{
    writePlain(folder_ / "blocker", "a file where the data folder should be");
    const auto file = folder_ / "blocker/preferences.json";
    LogCapture capture;
    // Opening logs nothing, as the file is merely missing; the one error counted below comes from
    // the write.
    Preferences prefs(file);
    prefs.setInt("level", 4);
    // The value stays usable in memory although it could not be saved.
    EXPECT_EQ(prefs.getInt("level"), 4);
    ASSERT_EQ(capture.count(LogLevel::Error), 1);
    EXPECT_NE(capture.messages(LogLevel::Error)[0].find(file.string()), std::string::npos);
}

TEST_F(PreferencesTest, TextThatIsNotUtf8IsRefused)
{
    LogCapture capture;
    Preferences prefs(file_);
    prefs.setString("name", "Ana");
    // Refused before it enters the store, so "Ana" stays. Had it been accepted, it would sit in
    // the data and spoil later writes too.
    prefs.setString("name", "\xFF\xFE");
    // Keys are checked as well: 0xC3 opens a two-byte character whose second byte is absent.
    prefs.setInt("\xC3", 1);
    prefs.setInt("after", 2);
    EXPECT_EQ(capture.count(LogLevel::Error), 2);
    const Preferences reloaded(file_);
    EXPECT_EQ(reloaded.getString("name"), "Ana");
    EXPECT_EQ(reloaded.getInt("after"), 2);
}

// One write's worth of data that tells whether it arrived whole: its round,
// a run of one letter whose length depends on the round, and an end mark.
std::string payload(long round)
{
    // The length runs from 100000 to 460000 letters. Round 8, for example, has 8 % 7 = 1, so
    // 160000 letters, and 8 % 26 picks 'i'. Rounds must not be negative.
    const std::size_t length = 100000 + static_cast<std::size_t>(round % 7) * 60000;
    return "r=" + std::to_string(round) + ";" + std::string(length, static_cast<char>('a' + round % 26)) +
           ";end";
}

// Reads the round from the front, builds that round's payload again and compares all of it, so a
// cut or mixed text gives nothing. From "r=8;" the number is the one character between position 2
// and the semicolon.
std::optional<long> roundOf(const std::string& text)
{
    if (!text.starts_with("r=")) {
        return std::nullopt;
    }
    const std::size_t semicolon = text.find(';');
    if (semicolon == std::string::npos) {
        return std::nullopt;
    }
    const long round = std::stol(text.substr(2, semicolon - 2));
    return text == payload(round) ? std::optional<long>(round) : std::nullopt;
}

TEST_F(PreferencesTest, KilledWriterLeavesAnOldOrANewCompleteStore)
{
    {
        // A complete store must exist before the first kill, as a writer may die before it has
        // written anything.
        Preferences prefs(file_);
        prefs.setString("fixed", "kept through every write");
        prefs.setString("payload", payload(0));
    }
    // The fixed seed repeats the same waits on each run, though where the kill lands still depends
    // on scheduling.
    std::mt19937 timing(2024);
    long lastRound = 0;
    int interrupted = 0;
    for (int attempt = 1; attempt <= 25; ++attempt) {
        // Each writer gets its own range of a million rounds, so a round found later tells who
        // wrote it. Even the 25th range fits an int.
        const long firstRound = attempt * 1000000L;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // No test machinery in the child, and _exit so no exit handlers run.
            try {
                Preferences prefs(file_);
                // Has no end condition: only the kill or an exception stops it, and after an
                // exception the exit status gives it away.
                for (long round = firstRound;; ++round) {
                    prefs.setString("payload", payload(round));
                    // The kill may fall between the two writes, so "round" can lag behind the
                    // payload; the checks below use only the payload.
                    prefs.setInt("round", static_cast<int>(round));
                }
            } catch (...) {
            }
            ::_exit(1);
        }
        // Waits 500 to 15499 microseconds, so that kills can fall at different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + timing() % 15000));
        ::kill(child, SIGKILL);
        int status = 0;
        // The writer must be completely gone before its file is judged.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
        // Counted before the store is opened, because opening clears the temporaries that show an
        // interrupted write.
        interrupted += Files::list(folder_.path(), ".*").empty() ? 0 : 1;

        // The file parses, holds every key and a whole payload of the last
        // round before this writer or of one of its own.
        nlohmann::ordered_json json;
        // Parsed directly first: opening a store would move a damaged file aside and hide the
        // damage.
        ASSERT_NO_THROW(json = readJsonFile(file_)) << "attempt " << attempt;
        ASSERT_TRUE(json.is_object());
        LogCapture capture;
        const Preferences prefs(file_);
        // The message is evaluated only when the check fails, so the empty list is not indexed
        // otherwise.
        ASSERT_EQ(capture.count(LogLevel::Error), 0) << capture.messages(LogLevel::Error)[0];
        EXPECT_EQ(prefs.getString("fixed"), "kept through every write");
        const std::optional<long> round = roundOf(prefs.getString("payload"));
        ASSERT_TRUE(round.has_value()) << "attempt " << attempt << ": payload not whole";
        // Either this writer finished no write and the previous round is still there, or the round
        // is one of its own.
        EXPECT_TRUE(*round == lastRound || *round >= firstRound)
            << "attempt " << attempt << ": round " << *round;
        // What this writer left is the old state that the next one may leave untouched.
        lastRound = *round;
        // Opening the store cleared what the killed writer left behind.
        EXPECT_EQ(Files::list(folder_.path(), ".*"), std::vector<std::string>{});
    }
    // Reported but not checked, since the number of writes caught midway depends on the machine's
    // timing.
    RecordProperty("interruptedWrites", interrupted);
}

} // namespace
} // namespace engine

/*
 * Keeps typed key-value settings in memory and mirrors them in one JSON file. The constructor
 * loads the file; after that a change goes through store or a delete method, which calls
 * saveLocked to rewrite the whole file before it returns. One mutex covers the map and the save,
 * so the file follows the order of the changes. A damaged file is moved aside, while one that
 * cannot be read blocks saving for the run; either way the store starts empty.
 */
#include "engine/data/Preferences.h"

#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <system_error>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kIntRecord = "int";
constexpr const char* kFloatRecord = "float";
constexpr const char* kStringRecord = "string";

// Tries the very dump that saving will do, since the library throws on text that is not UTF-8. A
// different check could let through what the save refuses.
bool isUtf8(std::string_view text)
{
    try {
        static_cast<void>(Json(text).dump());
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

std::optional<int> intFromJson(const Json& json)
{
    // Tested first because is_number_integer() is true for unsigned numbers too:
    // 18446744073709551615 read as a signed 64-bit number would come out as -1 and pass the range
    // check.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        return value <= static_cast<std::uint64_t>(INT_MAX) ? std::optional<int>(static_cast<int>(value))
                                                            : std::nullopt;
    }
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        return value >= INT_MIN && value <= INT_MAX ? std::optional<int>(static_cast<int>(value))
                                                    : std::nullopt;
    }
    return std::nullopt;
}

// The value of one typed record ({"int": 3}); else why it is none.
std::optional<std::variant<int, float, std::string>> valueFromRecord(const Json& record, std::string& problem)
{
    if (!record.is_object() || record.size() != 1) {
        problem = "is not an int, float or string record";
        return std::nullopt;
    }
    const auto only = record.begin();
    const std::string& type = only.key();
    const Json& stored = only.value();
    if (type == kIntRecord) {
        if (const std::optional<int> number = intFromJson(stored)) {
            return *number;
        }
        // Reached for {"int": 2147483648}, one past the largest int, and for {"int": 3.0}, which
        // the library holds as a floating-point number.
        problem = "does not hold a 32-bit integer";
    } else if (type == kFloatRecord) {
        if (const std::optional<float> real = floatFromJson(stored)) {
            return *real;
        }
        problem = "does not hold a number";
    } else if (type == kStringRecord && stored.is_string()) {
        return stored.get<std::string>();
    } else {
        // Also where {"string": 3} ends up: the type is known but its value is not text.
        problem = "is not an int, float or string record";
    }
    return std::nullopt;
}

} // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file))
{
    load();
}

// A key stored under another type counts as missing: after setFloat("volume", 0.5f), getInt gives
// the default. The value is copied out before the lock is released, as another thread may replace
// it right after.
int Preferences::getInt(std::string_view key, int defaultValue) const
{
    const std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return defaultValue;
    }
    const int* value = std::get_if<int>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

float Preferences::getFloat(std::string_view key, float defaultValue) const
{
    const std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return defaultValue;
    }
    const float* value = std::get_if<float>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

std::string Preferences::getString(std::string_view key, std::string_view defaultValue) const
{
    const std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return std::string(defaultValue);
    }
    const std::string* value = std::get_if<std::string>(&found->second);
    return value != nullptr ? *value : std::string(defaultValue);
}

bool Preferences::hasKey(std::string_view key) const
{
    const std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void Preferences::setInt(std::string_view key, int value)
{
    store(key, value);
}

void Preferences::setFloat(std::string_view key, float value)
{
    store(key, value);
}

void Preferences::setString(std::string_view key, std::string_view value)
{
    // Checked here, as one value that cannot be written would block every later save.
    if (!isUtf8(value)) {
        Log::error("preference \"" + std::string(key) + "\" not set: its text is not UTF-8", file_.string());
        return;
    }
    store(key, std::string(value));
}

void Preferences::deleteKey(std::string_view key)
{
    const std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
    }
    saveLocked();
}

void Preferences::deleteAll()
{
    const std::lock_guard lock(mutex_);
    values_.clear();
    saveLocked();
}

void Preferences::store(std::string_view key, Value value)
{
    // The key is checked like the text in setString: once in the map it would make every later
    // save fail.
    if (!isUtf8(key)) {
        Log::error("preference not set: its key is not UTF-8", file_.string());
        return;
    }
    const std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    if (found != values_.end()) {
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    saveLocked();
}

// The caller must hold mutex_, as store and the delete methods do. A failed write is logged, not
// thrown: the change stays in memory and the next save writes the whole map again.
void Preferences::saveLocked()
{
    if (fileUnread_) {
        // Logged at the first attempt only, or each set would repeat it.
        if (!unreadReported_) {
            unreadReported_ = true;
            Log::error(
                "preferences not saved: '" + file_.string() +
                    "' could not be read at start and is left as it is; changes are kept for this run only",
                file_.string());
        }
        return;
    }
    // One record per line, in key order, each dumped on its own: building one
    // ordered document would search its members at every insertion.
    std::string text = "{";
    // The first record follows a line break, the later ones a comma and a line break. With a = 1
    // alone the text is "{", then an indented "a": {"int": 1} on its own line, then "}"; with no
    // values it is "{}".
    const char* separator = "\n  ";
    try {
        for (const auto& [key, value] : values_) {
            Json record;
            if (const int* number = std::get_if<int>(&value)) {
                record = Json{{kIntRecord, *number}};
            } else if (const float* real = std::get_if<float>(&value)) {
                // NaN and the infinities become text here, as JSON has no numbers for them.
                record = Json{{kFloatRecord, floatToJson(*real)}};
            } else {
                // Takes whatever is neither int nor float; a further type in Value would need its
                // own branch, or std::get throws here.
                record = Json{{kStringRecord, std::get<std::string>(value)}};
            }
            text += separator;
            text += Json(key).dump();
            text += ": ";
            text += record.dump();
            separator = ",\n  ";
        }
    } catch (const Json::exception& error) {
        // Keys and texts are checked when set, so this is not expected.
        Log::error(std::string("preferences not saved: a value cannot be written as JSON: ") + error.what(),
                   file_.string());
        return;
    }
    text += values_.empty() ? "}\n" : "\n}\n";
    try {
        Files::writeAtomic(file_, text);
    } catch (const FileError& error) {
        Log::error(std::string("preferences not saved: ") + error.what(), file_.string());
    }
}

void Preferences::load()
{
    // Cleared first, even when the file itself is missing, as a writer killed before its first
    // rename leaves only a temporary.
    Files::removeStaleTemporaries(file_);
    if (!Files::exists(file_)) {
        return;
    }
    std::string text;
    try {
        text = Files::readText(file_);
    } catch (const FileError& error) {
        // Not read is not damaged: once it can be read again it comes back.
        fileUnread_ = true;
        Log::error(std::string("preferences start empty: ") + error.what() +
                       "; the file is left as it is and not written in this run",
                   file_.string());
        return;
    }
    // A map-backed document: the file's order does not matter, as the store
    // keeps its keys sorted.
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        moveAside("invalid JSON in preferences file '" + file_.string() + "'" + describeParseError(error));
        return;
    } catch (const nlohmann::json::out_of_range&) {
        moveAside("invalid JSON in preferences file '" + file_.string() + "': " + kNumberOutOfRange);
        return;
    }
    const auto misshapen = [this](std::string_view problem) {
        moveAside("wrongly shaped preferences file '" + file_.string() + "': " + std::string(problem));
    };
    if (!json.is_object()) {
        misshapen("the top level is not an object");
        return;
    }
    // Filled apart from values_, so that a bad record halfway leaves the store empty rather than
    // half loaded.
    std::map<std::string, Value, std::less<>> loaded;
    for (const auto& [key, record] : json.items()) {
        std::string problem;
        std::optional<Value> value = valueFromRecord(Json(record), problem);
        if (!value) {
            // One bad record rejects the whole file. Skipping it alone would let the next save
            // write the file without it.
            misshapen("key \"" + key + "\" " + problem);
            return;
        }
        // The map-backed document yields its keys in sorted order, so the end is the right hint
        // and no search is needed.
        loaded.emplace_hint(loaded.end(), key, std::move(*value));
    }
    values_ = std::move(loaded);
}

void Preferences::moveAside(const std::string& why)
{
    // Never replaces an earlier broken file: each one is kept for whoever looks into it.
    std::filesystem::path aside = file_;
    aside += ".broken";
    for (int n = 1; Files::exists(aside) && n < 1000; ++n) {
        // Started over from file_, as += adds to the name: "prefs.json.broken" would otherwise
        // become "prefs.json.broken.broken.1".
        aside = file_;
        aside += ".broken." + std::to_string(n);
    }
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    if (error) {
        Log::error(why + "; it could not be moved aside (" + error.message() + "), preferences start empty",
                   file_.string());
        return;
    }
    Log::error(why + "; moved aside to '" + aside.string() + "', preferences start empty", file_.string());
}

} // namespace engine

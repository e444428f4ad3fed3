#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Stored preferences: int, float and string values by key, kept in one JSON
// file. Every change is on disk before the call returns, by atomic replace
// of the whole file, so a crash leaves the store before or after the change.
//
// The file is one object with a typed record per key, so an int and a float
// of the same number stay apart across a reload:
//   {"level": {"int": 3}, "volume": {"float": 0.5}, "name": {"string": "Ana"}}
// Floats are written as the shortest decimal that reads back to the same
// 32-bit value; non-finite ones as "NaN", "Infinity" or "-Infinity".
//
// A file that was read and is not such an object is logged as an error
// (naming the file, and the line and column of a JSON fault, never its
// text), moved aside to "<file>.broken" (or "<file>.broken.N" when that is
// taken) and the store starts empty. A file that cannot be read (no
// permission, not a regular file, too large) may be sound: it is logged as an
// error with the reason and left where it is, and the store starts empty and
// never writes over it in this run (changes stay in memory). A write that
// fails is logged as an error; the change is kept in memory and goes to disk
// with the next write that succeeds.
//
// Saving is linear in the number of keys; loading is n log n.
class Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";

    explicit Preferences(std::filesystem::path file);

    // A get of a missing key, or of a key holding another type, gives the default.
    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    bool hasKey(std::string_view key) const;

    // A set replaces whatever the key held, of any type. Keys and strings
    // must be UTF-8; others are refused with an error in the log.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;

    void load();
    void moveAside(const std::string& why);
    void store(std::string_view key, Value value);
    void saveLocked();

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::map<std::string, Value, std::less<>> values_;
    // The file on disk could not be read: it is never written over.
    bool fileUnread_ = false;
    bool unreadReported_ = false;
};

} // namespace engine

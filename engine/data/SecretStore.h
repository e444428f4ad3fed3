#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Protected storage for secrets (keys, tokens): text values by name in one
// JSON file that only the user can read (mode 0600, also while it is
// written). Secret values are never logged; messages name the file and the
// secret's name only.
//
// The file is an object of strings: {"saveKey": "..."}. A file that is not
// such an object is logged as an error (with the line and column of a JSON
// fault, never the text) and moved aside to "<file>.broken" (or
// "<file>.broken.N"), keeping its mode, and the store reads as empty. A file
// that cannot be read stays where it is.
// Every read goes to the file, so several stores over one file agree.
class SecretStore {
public:
    static constexpr const char* kFileName = "secrets.json";

    explicit SecretStore(std::filesystem::path file);

    // A file that exists but cannot be read throws FileError.
    std::optional<std::string> get(std::string_view name) const;
    bool has(std::string_view name) const { return get(name).has_value(); }

    // On disk before the call returns, by atomic replace. A write that fails
    // throws FileError: a secret must never be taken as kept when it is not.
    void set(std::string_view name, std::string_view value);
    // True when the name was there.
    bool remove(std::string_view name);

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    mutable std::mutex mutex_;
};

} // namespace engine

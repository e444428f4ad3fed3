/*
 * Keeps named text values in one JSON file and holds none of them in memory between calls. Each
 * operation reads the whole file into a sorted map; a change edits that map and replaces the file
 * from it. The store's mutex is held from the read to the write, so threads sharing one store
 * cannot lose each other's changes. Content of the wrong shape is moved aside and reads as empty,
 * while a failed read throws before anything is written.
 */
#include "engine/data/SecretStore.h"

#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"

#include <map>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;
using Secrets = std::map<std::string, std::string, std::less<>>;

// Tries ".broken" first, then ".broken.1", ".broken.2" and so on, so an earlier broken file is
// kept. A failed rename is only logged, and the caller goes on with no secrets either way.
void moveAside(const std::filesystem::path& file, const std::string& why)
{
    std::filesystem::path aside = file;
    aside += ".broken";
    for (int number = 1; Files::exists(aside); ++number) {
        aside = file;
        aside += ".broken." + std::to_string(number);
    }
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::error("Secret store '" + file.string() + "' " + why +
                       " and cannot be moved aside: " + error.message(),
                   file.string());
        return;
    }
    Log::error("Secret store '" + file.string() + "' " + why + "; moved aside to '" + aside.string() + "'",
               file.string());
}

// The secrets on disk; a broken file is moved aside and reads as none.
Secrets readSecrets(const std::filesystem::path& file)
{
    Secrets secrets;
    if (!Files::exists(file)) {
        return secrets;
    }
    std::string text;
    try {
        text = Files::readText(file);
    } catch (const FileError& error) {
        // Unreadable is not broken: the file may come back; never move it.
        Log::error(std::string("Secret store: ") + error.what(), file.string());
        // Going on with an empty map here would let set replace the whole file with its one new
        // entry.
        throw;
    }
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& error) {
        moveAside(file, "is not valid JSON" + describeParseError(error));
        return secrets;
    } catch (const Json::out_of_range&) {
        // A number too large for a double, such as 1e999, arrives as out_of_range and not as
        // parse_error. The library's own message would quote the number, so a fixed text is
        // logged.
        moveAside(file, std::string("is not valid JSON: ") + kNumberOutOfRange);
        return secrets;
    }
    if (!json.is_object()) {
        moveAside(file, "is not a JSON object");
        return secrets;
    }
    for (const auto& [name, value] : json.items()) {
        if (!value.is_string()) {
            moveAside(file, "holds a value that is not text under '" + name + "'");
            // Entries collected before the bad one are dropped too: a file counts whole or not at
            // all.
            return {};
        }
        secrets[name] = value.get<std::string>();
    }
    return secrets;
}

void writeSecrets(const std::filesystem::path& file, const Secrets& secrets)
{
    // An explicit object, because an empty default value would be written as null, which
    // readSecrets rejects; with no secrets left the file holds {}.
    Json json = Json::object();
    for (const auto& [name, value] : secrets) {
        json[name] = value;
    }
    // dump throws on text that is not UTF-8, and it runs before writeAtomic is entered, so the old
    // file is then untouched.
    Files::writeAtomic(file, json.dump(2) + "\n", FileAccess::UserOnly);
}

} // namespace

SecretStore::SecretStore(std::filesystem::path file) : file_(std::move(file)) {}

std::optional<std::string> SecretStore::get(std::string_view name) const
{
    std::lock_guard lock(mutex_);
    const Secrets secrets = readSecrets(file_);
    const auto found = secrets.find(name);
    if (found == secrets.end()) {
        return std::nullopt;
    }
    return found->second;
}

void SecretStore::set(std::string_view name, std::string_view value)
{
    std::lock_guard lock(mutex_);
    Secrets secrets = readSecrets(file_);
    secrets[std::string(name)] = std::string(value);
    try {
        // Only JSON errors are translated below; a FileError from reading or writing passes to the
        // caller as it is.
        writeSecrets(file_, secrets);
    } catch (const nlohmann::json::exception&) {
        throw FileError(file_, "cannot keep the secret '" + std::string(name) + "' in '" + file_.string() +
                                   "': the name or value is not UTF-8");
    }
}

bool SecretStore::remove(std::string_view name)
{
    std::lock_guard lock(mutex_);
    Secrets secrets = readSecrets(file_);
    const auto found = secrets.find(name);
    if (found == secrets.end()) {
        // An absent name leaves the file unwritten.
        return false;
    }
    secrets.erase(found);
    writeSecrets(file_, secrets);
    return true;
}

} // namespace engine

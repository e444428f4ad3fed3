/*
 * Settles on one id for the device at the first request and serves it from a cache afterwards. The
 * system's machine id comes first, then the id stored in the data folder, then a new random one.
 * What became of the stored file decides whether that random id is written: a missing or moved
 * file leaves room for it, while a file that must stay in place means the id lives only in memory.
 */
#include "engine/platform/DesktopDeviceIdentity.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <random>

#include "engine/base/Log.h"
#include "engine/data/Files.h"

namespace engine {
namespace {

std::string trimmed(const std::string& text)
{
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) {
        return {};
    }
    const auto end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

// The system's id, or empty when the file is missing or holds something
// else (an "uninitialized" machine id on a first boot).
std::string readMachineId(const std::filesystem::path& file)
{
    try {
        if (!Files::exists(file)) {
            return {};
        }
        const std::string id = trimmed(Files::readText(file));
        return DesktopDeviceIdentity::isValidId(id) ? id : std::string();
    } catch (const FileError&) {
        return {};
    }
}

// "<file>.broken", or "<file>.broken.N" when that is taken.
std::filesystem::path asideName(const std::filesystem::path& file)
{
    std::filesystem::path aside = file;
    aside += ".broken";
    // The name is rebuilt from `file` on each pass so that numbers do not pile up: with
    // "device-id.broken" taken, the next try is "device-id.broken.1".
    for (int number = 1; Files::exists(aside); ++number) {
        aside = file;
        aside += ".broken." + std::to_string(number);
    }
    return aside;
}

std::string randomId()
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device source;
    std::string id;
    for (int i = 0; i < 32; i += 8) {
        // Each draw gives eight digits, lowest four bits first: 0x1234ABCD becomes "dcba4321".
        // Four draws make the 32 digits that isValidId() asks for.
        std::uint32_t bits = source();
        for (int j = 0; j < 8; ++j) {
            id += kHex[bits & 0x0F];
            bits >>= 4;
        }
    }
    return id;
}

} // namespace

DesktopDeviceIdentity::DesktopDeviceIdentity(std::filesystem::path dataFolder,
                                             std::filesystem::path machineIdFile)
    : dataFolder_(std::move(dataFolder)), machineIdFile_(std::move(machineIdFile))
{
}

bool DesktopDeviceIdentity::isValidId(const std::string& id)
{
    // Digits of either case pass. The lambda takes unsigned char because isxdigit() is undefined
    // for negative values.
    return id.size() == 32 &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string DesktopDeviceIdentity::deviceUniqueIdentifier() const
{
    // Held through the file work as well, so threads asking at the same time wait for one id
    // instead of each making their own.
    std::lock_guard lock(mutex_);
    // Empty can stand for "not asked yet" because readOrMake() returns 32 digits on each of its
    // paths.
    if (cached_.empty()) {
        cached_ = readOrMake();
    }
    return cached_;
}

std::string DesktopDeviceIdentity::readOrMake() const
{
    if (std::string id = readMachineId(machineIdFile_); !id.empty()) {
        return id;
    }
    const std::filesystem::path stored = dataFolder_ / kStoredIdFile;
    if (Files::exists(stored)) {
        std::optional<std::string> id = readStored(stored);
        if (!id) {
            // It may come back once it can be read: this run alone has another id.
            return randomId();
        }
        // An empty text means the damaged file was moved aside, so the name is free for the new id
        // written below.
        if (!id->empty()) {
            return *id;
        }
    }
    std::string id = randomId();
    try {
        Files::writeAtomic(stored, id + "\n");
    } catch (const FileError& error) {
        // The id still serves this run; the next run makes another.
        Log::error(std::string("cannot keep the device id: ") + error.what(), stored.string());
    }
    return id;
}

std::optional<std::string> DesktopDeviceIdentity::readStored(const std::filesystem::path& stored)
{
    std::string text;
    try {
        text = Files::readText(stored);
    } catch (const FileError& error) {
        Log::error(std::string("the stored device id cannot be read: ") + error.what() +
                       "; it is left as it is and this run uses an id of its own",
                   stored.string());
        return std::nullopt;
    }
    // The file is written with a newline after the id; left on, it would make 33 characters and
    // fail the check.
    std::string id = trimmed(text);
    if (isValidId(id)) {
        return id;
    }
    const std::filesystem::path aside = asideName(stored);
    std::error_code error;
    // This overload reports failure through `error` instead of throwing. The nullopt returned then
    // keeps readOrMake() from overwriting the file.
    std::filesystem::rename(stored, aside, error);
    if (error) {
        Log::error("the stored device id in '" + stored.string() +
                       "' is not 32 hexadecimal digits and cannot be moved aside (" + error.message() +
                       "); it is left as it is and this run uses an id of its own",
                   stored.string());
        return std::nullopt;
    }
    Log::error("the stored device id in '" + stored.string() +
                   "' is not 32 hexadecimal digits; it was moved to '" + aside.string() +
                   "' and a new id is kept",
               stored.string());
    return std::string();
}

} // namespace engine

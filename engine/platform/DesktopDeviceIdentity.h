#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "engine/platform/IDeviceIdentity.h"

namespace engine {

// The machine id the system keeps (/etc/machine-id: 32 hexadecimal digits);
// where there is none, an id made once from random bytes and kept in the
// user data folder ("device-id"), so it stays the same across runs.
// A stored id that cannot be read is an error and stays where it is (this
// run uses an id of its own); one that is damaged is an error, moved aside to
// "device-id.broken" (or ".broken.N") and replaced. Read on first use.
// Thread-safe.
class DesktopDeviceIdentity final : public IDeviceIdentity {
public:
    static constexpr const char* kMachineIdFile = "/etc/machine-id";
    static constexpr const char* kStoredIdFile = "device-id";

    explicit DesktopDeviceIdentity(std::filesystem::path dataFolder,
                                   std::filesystem::path machineIdFile = kMachineIdFile);

    std::string deviceUniqueIdentifier() const override;

    // 32 hexadecimal digits, as the system's machine id and the stored id are.
    static bool isValidId(const std::string& id);

private:
    std::string readOrMake() const;
    // The stored id; empty when it was damaged and moved aside; none when it
    // is to be left alone. Errors are logged.
    static std::optional<std::string> readStored(const std::filesystem::path& stored);

    std::filesystem::path dataFolder_;
    std::filesystem::path machineIdFile_;
    mutable std::mutex mutex_;
    mutable std::string cached_;
};

} // namespace engine

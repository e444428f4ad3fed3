#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/platform/CloudDependencyStatus.h"

namespace engine {

// How the local cloud emulator answers. Read from the "settings.json" of its
// folder and changed by tests; times are seconds of real time.
struct CloudEmulatorSettings {
    static constexpr const char* kFileName = "settings.json";

    enum class SignInOutcome { Succeeds, Fails, Cancelled };

    std::string name = "LocalCloud";
    // True: completions come on a worker thread, as a real SDK's may.
    bool completesOnWorker = false;
    double dependencyDelay = 0.1;
    CloudDependencyStatus dependencyStatus = CloudDependencyStatus::Available;
    double signInDelay = 0.3;
    SignInOutcome signInOutcome = SignInOutcome::Succeeds;
    std::string signInError = "An internal error has occurred.";
    std::vector<std::string> signInInnerErrors;
    double fetchDelay = 0.3;
    bool fetchSucceeds = true;
    // What the server holds: the values a fetch brings.
    std::map<std::string, std::string> remoteValues;

    // The settings of <folder>/settings.json over the defaults; without the
    // file, the defaults. A file that cannot be read or is not a JSON object
    // is an error naming it, and the defaults are used; a value of the wrong
    // type or unknown is a warning naming its key, and its default is used.
    static CloudEmulatorSettings readFrom(const std::filesystem::path& folder);
    static CloudEmulatorSettings fromJson(const nlohmann::ordered_json& json, const std::string& where);
};

} // namespace engine

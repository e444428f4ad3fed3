/*
 * Moves configuration values through three sets: defaults, fetched values that wait, and activated
 * ones. fetch fills the waiting set, activate moves it into the activated set and saves the
 * result, and allValues lays the activated values over the defaults. The constructor reads the
 * saved state, so an earlier run's values count before the first fetch. One mutex guards the sets
 * and the record of the last fetch, because fetch and activate finish in later answers.
 */
#include "engine/platform/SimulatedCloudRemoteConfig.h"

#include <charconv>
#include <exception>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/data/Json.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// These words go into the state file and statusNamed reads them back, so the two functions must
// change together.
const char* statusName(CloudFetchStatus status)
{
    switch (status) {
    case CloudFetchStatus::Success:
        return "success";
    case CloudFetchStatus::Failure:
        return "failure";
    case CloudFetchStatus::Pending:
        break;
    }
    return "pending";
}

CloudFetchStatus statusNamed(const std::string& name)
{
    if (name == "success") {
        return CloudFetchStatus::Success;
    }
    // An unknown word reads as Pending rather than as an error.
    return name == "failure" ? CloudFetchStatus::Failure : CloudFetchStatus::Pending;
}

} // namespace

// The whole text must be a number: "1.5" gives 1.5, while "1.5s" stops before the end and gives 0.
// A number out of range gives 0 too. from_chars ignores the locale and takes no leading space or
// plus sign.
double CloudRemoteValue::asDouble() const
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0.0;
}

// Follows the same rule as asDouble: "42" gives 42, "4.2" stops at the point and gives 0, and a
// number beyond 64 bits gives 0 rather than the nearest limit.
std::int64_t CloudRemoteValue::asInt64() const
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

SimulatedCloudRemoteConfig::SimulatedCloudRemoteConfig(std::filesystem::path folder,
                                                       std::shared_ptr<CloudEmulatorSettings> settings,
                                                       std::shared_ptr<CloudEmulatorAnswers> answers)
    : folder_(std::move(folder)), settings_(std::move(settings)), answers_(std::move(answers))
{
    readState();
}

Task<bool> SimulatedCloudRemoteConfig::setDefaults(std::map<std::string, std::string> defaults)
{
    Log::info("cloud emulator: remote config defaults set (" + std::to_string(defaults.size()) + ")");
    {
        const std::lock_guard lock(mutex_);
        // Takes effect at the call, before the returned task is done, and replaces the earlier
        // defaults whole.
        defaults_ = std::move(defaults);
    }
    return answers_->after<bool>(0.0, [] { return true; });
}

Task<bool> SimulatedCloudRemoteConfig::fetch(std::chrono::seconds cacheAge)
{
    Log::info("cloud emulator: remote config fetch (cache age " + std::to_string(cacheAge.count()) + " s)");
    // Outcome and values are copied now, so settings changed during the delay reach the next fetch
    // and not this one. The cache age is only logged and does not hold a fetch back.
    const bool succeeds = settings_->fetchSucceeds;
    std::map<std::string, std::string> server = settings_->remoteValues;
    return answers_->after<bool>(settings_->fetchDelay,
                                 [this, succeeds, server] { return fetchNow(succeeds, server); });
}

CloudFetchInfo SimulatedCloudRemoteConfig::lastFetchInfo() const
{
    const std::lock_guard lock(mutex_);
    return lastFetch_;
}

Task<bool> SimulatedCloudRemoteConfig::activate()
{
    Log::info("cloud emulator: remote config activate");
    return answers_->after<bool>(0.0, [this] { return activateNow(); });
}

std::map<std::string, CloudRemoteValue> SimulatedCloudRemoteConfig::allValues() const
{
    const std::lock_guard lock(mutex_);
    std::map<std::string, CloudRemoteValue> values;
    for (const auto& [key, text] : defaults_) {
        values[key] = CloudRemoteValue{text};
    }
    // Must come after the defaults so that it overwrites them: defaults a=1, b=2 with activated
    // a=5 give a=5, b=2.
    for (const auto& [key, text] : activated_) {
        values[key] = CloudRemoteValue{text};
    }
    return values;
}

bool SimulatedCloudRemoteConfig::fetchNow(bool succeeds, const std::map<std::string, std::string>& server)
{
    const std::lock_guard lock(mutex_);
    lastFetch_.time = std::chrono::system_clock::now();
    lastFetch_.status = succeeds ? CloudFetchStatus::Success : CloudFetchStatus::Failure;
    Log::info(std::string("cloud emulator: remote config fetch ") + (succeeds ? "succeeded" : "failed"));
    // A failed fetch updates the time and status but leaves values from an earlier fetch waiting,
    // so activate can still succeed after it. The record reaches the disk only with the next
    // activation.
    if (succeeds) {
        fetched_ = server;
    }
    return succeeds;
}

bool SimulatedCloudRemoteConfig::activateNow()
{
    const std::lock_guard lock(mutex_);
    // Each fetch can be activated once: a second activation with no successful fetch between them
    // returns false. A fetched set with no values still counts, and empties the activated one.
    if (!fetched_) {
        return false;
    }
    // Replaces the set whole, so a key the server no longer sends falls back to its default.
    activated_ = std::move(*fetched_);
    // Moving the map out leaves the optional engaged, so it has to be reset for the test above to
    // work.
    fetched_.reset();
    writeState();
    Log::info("cloud emulator: remote config activated (" + std::to_string(activated_.size()) + " values)");
    return true;
}

void SimulatedCloudRemoteConfig::readState()
{
    const std::filesystem::path file = stateFile();
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        return;
    }
    try {
        const Json state = readJsonFile(file);
        // at() throws when the key is missing, so a file without it is handled as unreadable.
        const Json& values = state.at("activated");
        for (const auto& [key, value] : values.items()) {
            activated_[key] = value.get<std::string>();
        }
        lastFetch_.status = statusNamed(state.value("lastFetchStatus", std::string()));
        lastFetch_.time = std::chrono::system_clock::time_point(
            std::chrono::seconds(state.value("lastFetchTime", std::int64_t{0})));
    } catch (const std::exception& error) {
        Log::error(std::string("cloud emulator state unreadable, left as it is: ") + error.what(),
                   file.string());
        // The loop may have stored some keys before the throw. They are dropped, so a half-read
        // state is not used.
        activated_.clear();
        lastFetch_ = {};
        stateWritable_ = false;
    }
}

void SimulatedCloudRemoteConfig::writeState() const
{
    if (!stateWritable_) {
        return;
    }
    // Saved as whole seconds: a fetch at 12.7 s after the epoch is read back as 12 s.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(lastFetch_.time.time_since_epoch());
    Json state{{"activated", activated_},
               {"lastFetchStatus", statusName(lastFetch_.status)},
               {"lastFetchTime", seconds.count()}};
    // A failed write is only logged: the activation stands in memory and activateNow still returns
    // true.
    try {
        std::filesystem::create_directories(folder_);
        writeJsonFileAtomic(stateFile(), state);
    } catch (const std::exception& error) {
        Log::error(std::string("cloud emulator state not written: ") + error.what(), stateFile().string());
    }
}

} // namespace engine

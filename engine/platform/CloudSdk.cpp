/*
 * Assembles the simulated cloud backend and lets its parts be swapped. The constructor reads the
 * settings first, then makes the answers object, and then the five parts that build on them and on
 * the cloud folder. Each setter replaces one part and refuses null, which keeps the accessors free
 * to dereference without a check.
 */
#include "engine/platform/CloudSdk.h"

#include <stdexcept>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/data/SecretStore.h"
#include "engine/platform/SimulatedCloudAnalytics.h"
#include "engine/platform/SimulatedCloudApp.h"
#include "engine/platform/SimulatedCloudAuth.h"
#include "engine/platform/SimulatedCloudCrash.h"
#include "engine/platform/SimulatedCloudRemoteConfig.h"

namespace engine {
namespace {

// Passes the pointer through, or throws with the part's name. The throw comes before the setter's
// assignment, so the former part stays in place.
template <class Part>
std::shared_ptr<Part> required(std::shared_ptr<Part> part, const char* name)
{
    if (!part) {
        throw std::invalid_argument(std::string("cloud SDK: no ") + name + " given");
    }
    return part;
}

} // namespace

CloudSdk::CloudSdk(Runtime& runtime)
{
    const std::filesystem::path dataFolder = runtime.options().dataFolder;
    const std::filesystem::path folder = dataFolder / kFolder;
    // Held by shared pointer and handed to the parts, so emulatorSettings() edits the same object
    // they were given.
    settings_ = std::make_shared<CloudEmulatorSettings>(CloudEmulatorSettings::readFrom(folder));
    answers_ = std::make_shared<CloudEmulatorAnswers>();
    // This flag is copied, so a later edit of completesOnWorker in the settings does not by itself
    // reach the answers; setCompletesOnWorker() does.
    answers_->setCompletesOnWorker(settings_->completesOnWorker);
    app_ = std::make_shared<SimulatedCloudApp>(settings_, answers_);
    // The secret store's path lies directly in the data folder, not in the cloud folder.
    auth_ = std::make_shared<SimulatedCloudAuth>(folder, dataFolder / SecretStore::kFileName, settings_,
                                                 answers_);
    remoteConfig_ = std::make_shared<SimulatedCloudRemoteConfig>(folder, settings_, answers_);
    crash_ = std::make_shared<SimulatedCloudCrash>(folder);
    analytics_ = std::make_shared<SimulatedCloudAnalytics>(folder);
}

// Replacing a part releases the former one, so a reference taken from app() earlier must not be
// used afterwards unless something else still owns that part. The same holds for the other
// setters.
void CloudSdk::setApp(std::shared_ptr<ICloudAppSdk> app)
{
    app_ = required(std::move(app), "application");
}

void CloudSdk::setAuth(std::shared_ptr<ICloudAuthSdk> auth)
{
    auth_ = required(std::move(auth), "authentication");
}

void CloudSdk::setRemoteConfig(std::shared_ptr<ICloudRemoteConfigSdk> remoteConfig)
{
    remoteConfig_ = required(std::move(remoteConfig), "remote configuration");
}

void CloudSdk::setCrash(std::shared_ptr<ICloudCrashSdk> crash)
{
    crash_ = required(std::move(crash), "crash reporting");
}

void CloudSdk::setAnalytics(std::shared_ptr<ICloudAnalyticsSdk> analytics)
{
    analytics_ = required(std::move(analytics), "analytics");
}

} // namespace engine

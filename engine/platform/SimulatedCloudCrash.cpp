/*
 * Appends each exception reported by the engine to a JSON lines file while collection is on. The
 * registration in listening_ ties write to those reports, and assigning an empty one lets go of
 * it. One lock covers the append and the fatal flag, so reports from several threads do not mix.
 */
#include "engine/platform/SimulatedCloudCrash.h"

#include <fstream>

#include "engine/base/ExceptionReports.h"
#include "engine/data/Json.h"

namespace engine {

SimulatedCloudCrash::SimulatedCloudCrash(std::filesystem::path folder) : folder_(std::move(folder)) {}

void SimulatedCloudCrash::setCollectionEnabled(bool enabled)
{
    Log::info(std::string("cloud emulator: crash collection ") + (enabled ? "on" : "off"));
    // Switching on twice keeps the registration already held.
    if (enabled && !collecting_) {
        listening_ = ExceptionReports::listen(
            [this](std::string_view where, std::string_view what) { write(where, what); });
    } else if (!enabled) {
        listening_ = {};
    }
    collecting_ = enabled;
}

void SimulatedCloudCrash::setUncaughtExceptionsFatal(bool fatal)
{
    const std::lock_guard lock(mutex_);
    fatal_ = fatal;
}

void SimulatedCloudCrash::write(std::string_view where, std::string_view what)
{
    const std::lock_guard lock(mutex_);
    const nlohmann::ordered_json report{{"where", where}, {"exception", what}, {"fatal", fatal_}};
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    std::ofstream out(reportsFile(), std::ios::app);
    out << report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Logged rather than thrown, since this runs while another exception is being reported.
    if (!out) {
        Log::warning("crash report could not be written", reportsFile().string());
    }
}

} // namespace engine

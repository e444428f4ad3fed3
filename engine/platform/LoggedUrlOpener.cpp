/*
 * Turns each request into one info line in the log.
 */
#include "engine/platform/LoggedUrlOpener.h"

#include "engine/base/Log.h"

namespace engine {

void LoggedUrlOpener::open(const std::string& address)
{
    Log::info("open URL: " + address);
}

} // namespace engine

/*
 * Spawns one opener process per address and keeps its pid until waitpid has collected it, so that
 * finished children do not pile up as zombies.
 */
#include "engine/platform/SystemUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"

extern char** environ;

namespace engine {

SystemUrlOpener::~SystemUrlOpener()
{
    reapFinished();
}

void SystemUrlOpener::open(const std::string& address)
{
    reapFinished();
    std::string program = program_;
    std::string argument = address;
    // The argument array wants writable char pointers, hence the local copies of both strings.
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error number is the return value, not errno; a bare program name is looked up in PATH.
    const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
    if (failed != 0) {
        Log::error("cannot open " + address + ": " + program_ + " could not be started (" +
                   std::strerror(failed) + ")");
        return;
    }
    running_.push_back(child);
}

void SystemUrlOpener::reapFinished()
{
    // WNOHANG gives 0 for a child still running, which stays listed; its pid or -1 drops it.
    std::erase_if(running_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

} // namespace engine

/*
 * Defines write, fsync and rename for the whole process, so that a test can end it at a chosen
 * file step. While armed, calls are counted from zero, apart from those on descriptors 0 to 2; the
 * call whose number equals the target exits the process, and the others go on to the real
 * function.
 */
#include "tests/game/foundation/data/CrashPoints.h"

#include <atomic>
#include <cstdio>

#include <dlfcn.h>
#include <unistd.h>

namespace crashpoints {

namespace {

std::atomic<bool> armed{false};
std::atomic<int> target{-1};
std::atomic<int> taken{0};

// True when this step is the one to stop at. Standard output and error are
// not file writes of the game.
bool stopsHere(int descriptor)
{
    if (!armed.load() || (descriptor >= 0 && descriptor <= 2)) {
        return false;
    }
    // fetch_add returns the count before adding, so arm(2) lets steps 0 and 1 through and stops at
    // the third call.
    return taken.fetch_add(1) == target.load();
}

template <class Function>
Function next(const char* name)
{
    // RTLD_NEXT looks past this definition; an ordinary lookup could find the replacement again
    // and recurse without end.
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

void arm(int step)
{
    taken = 0;
    target = step;
    // Set last, so that no call is counted before the counter and target are in place.
    armed = true;
}

void disarm()
{
    armed = false;
}

} // namespace crashpoints

extern "C" ssize_t write(int descriptor, const void* buffer, size_t count)
{
    using Write = ssize_t (*)(int, const void*, size_t);
    static const Write real = crashpoints::next<Write>("write");
    if (crashpoints::stopsHere(descriptor)) {
        // Leaves a torn write behind: of 100 bytes, at most 50 reach the file. _exit then ends the
        // process without flushing stdio buffers or running exit handlers.
        real(descriptor, buffer, count / 2);
        ::_exit(crashpoints::kCrashedExitCode);
    }
    return real(descriptor, buffer, count);
}

extern "C" int fsync(int descriptor)
{
    using Fsync = int (*)(int);
    static const Fsync real = crashpoints::next<Fsync>("fsync");
    // Stops before the real fsync, so the data was written but never synced by this call.
    if (crashpoints::stopsHere(descriptor)) {
        ::_exit(crashpoints::kCrashedExitCode);
    }
    return real(descriptor);
}

extern "C" int rename(const char* from, const char* to)
{
    using Rename = int (*)(const char*, const char*);
    static const Rename real = crashpoints::next<Rename>("rename");
    // A rename has no descriptor; -1 lies outside 0 to 2, so it is counted. The exit comes before
    // the real call, leaving both paths as they were.
    if (crashpoints::stopsHere(-1)) {
        ::_exit(crashpoints::kCrashedExitCode);
    }
    return real(from, to);
}

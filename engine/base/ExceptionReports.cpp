/*
 * Keeps one process-wide list of listeners behind a mutex: listen adds an entry, the registration
 * it returns removes it, and report calls the entries.
 */
#include "engine/base/ExceptionReports.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Entry {
    std::uint64_t id = 0;
    std::shared_ptr<const ExceptionReports::Listener> listener;
};

std::mutex& listenersMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<Entry>& listeners()
{
    static std::vector<Entry> entries;
    return entries;
}

} // namespace

Log::Registration ExceptionReports::listen(Listener listener)
{
    static std::uint64_t nextId = 1;
    const std::lock_guard lock(listenersMutex());
    const std::uint64_t id = nextId++;
    listeners().push_back({id, std::make_shared<const Listener>(std::move(listener))});
    // Removal goes by id, since positions shift as other registrations end.
    return Log::Registration([id] {
        const std::lock_guard lock(listenersMutex());
        std::erase_if(listeners(), [id](const Entry& entry) { return entry.id == id; });
    });
}

void ExceptionReports::report(std::string_view where, std::string_view what)
{
    // Calling from a copy, outside the lock, lets a listener add or drop registrations without
    // deadlocking on the mutex, which is not recursive; one removed meanwhile is still called.
    std::vector<Entry> snapshot;
    {
        const std::lock_guard lock(listenersMutex());
        snapshot = listeners();
    }
    for (const Entry& entry : snapshot) {
        try {
            (*entry.listener)(where, what);
        } catch (...) {
            // A crash reporter that fails must not take the guard down with it.
        }
    }
}

} // namespace engine

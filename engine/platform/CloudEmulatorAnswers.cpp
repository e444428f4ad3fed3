/*
 * Keeps a thread for each piece of worker work until the destructor joins it, because destroying a
 * joinable std::thread ends the program.
 */
#include "engine/platform/CloudEmulatorAnswers.h"

namespace engine {

CloudEmulatorAnswers::~CloudEmulatorAnswers()
{
    const std::lock_guard lock(mutex_);
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

void CloudEmulatorAnswers::runOnWorker(std::function<void()> work)
{
    const std::lock_guard lock(mutex_);
    workers_.emplace_back(std::move(work));
}

} // namespace engine

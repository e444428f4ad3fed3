#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Time.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

namespace engine {

// How the local cloud emulator answers a call: after a delay of real time,
// never inside the call, with the outcome made on the main thread or, when
// the emulator is told to, on a worker thread (awaiters still resume on the
// main thread). Workers still running when it goes are joined.
class CloudEmulatorAnswers {
public:
    CloudEmulatorAnswers() = default;
    CloudEmulatorAnswers(const CloudEmulatorAnswers&) = delete;
    CloudEmulatorAnswers& operator=(const CloudEmulatorAnswers&) = delete;
    ~CloudEmulatorAnswers();

    void setCompletesOnWorker(bool onWorker) { onWorker_ = onWorker; }
    bool completesOnWorker() const { return onWorker_; }

    // Ends with what `outcome` gives, or fails with what it throws.
    template <class T>
    Task<T> after(double seconds, std::function<T()> outcome)
    {
        co_await delay(seconds, Clock::Unscaled);
        if (!onWorker_) {
            co_return outcome();
        }
        CompletionSource<T> done;
        runOnWorker([done, outcome]() mutable {
            try {
                done.setResult(outcome());
            } catch (...) {
                done.setException(std::current_exception());
            }
        });
        co_return co_await done.task();
    }

private:
    void runOnWorker(std::function<void()> work);

    bool onWorker_ = false;
    std::mutex mutex_;
    std::vector<std::thread> workers_;
};

} // namespace engine

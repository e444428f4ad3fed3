/*
 * Decides whether the internet answers by fetching addresses one after another, and shares the
 * result across the process. Check first tries to profit from a running check or a recent answer,
 * then walks the addresses through CheckIfOnline. Its outcome goes through record, which stores it
 * and wakes waiters, or through releaseWaiters when the check was cancelled. Settings, answer and
 * pending source live in one locked state, which is copied from before any wait.
 */
#include "game/foundation/utils/connectivity/InternetConnectionCheckerTool.h"

#include <chrono>
#include <exception>
#include <mutex>
#include <optional>

#include "engine/core/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/web/FetchBlocking.h"
#include "engine/web/WebClient.h"
#include "game/foundation/utils/connectivity/ConnectivitySettings.h"

namespace {

using Clock = std::chrono::steady_clock;

// The process-wide state of the tool. Validity is measured on a steady
// clock, so a change of the device's wall clock cannot stretch an answer.
struct ToolState {
    std::mutex mutex;
    int timeOut = 5000;
    float timeBetweenPositiveChecks = 5.0f;
    float timeBetweenNegativeChecks = 0.5f;
    bool cachedResponse = false;
    // Empty until a check records an answer; this tells "never checked" apart from a recorded
    // offline, since cachedResponse is false in both.
    std::optional<Clock::time_point> cachedLastTime;
    // Empty means not looked up yet, while a present but empty list means looked up or set with no
    // addresses, and is not read again.
    std::optional<std::vector<std::string>> testUrls;
    // Completed once per round of checking. Helpers copy it under the lock and complete the copy
    // outside, which still wakes those awaiting its task.
    std::optional<engine::CompletionSource<bool>> tcs;
};

ToolState& state()
{
    // A function-local static is built once, on first use, even when two threads arrive together.
    static ToolState shared;
    return shared;
}

// Under the lock. The settings are read from the content folder of the
// running engine the first time an address is needed.
const std::vector<std::string>& testUrlsLocked(ToolState& shared)
{
    if (!shared.testUrls) {
        engine::Runtime* runtime = engine::Runtime::current();
        // Without a running engine an empty list is stored, and it stays until SetTestUrls or
        // Reset replaces it.
        shared.testUrls = runtime ? ConnectivitySettings::read(runtime->content().root()).testUrls
                                  : std::vector<std::string>{};
    }
    return *shared.testUrls;
}

bool isSuccessStatus(const engine::WebResponse& response)
{
    // Only the status counts, not the body: 204 passes, while 302 and 404 do not.
    return response.result == engine::WebResult::Success && response.status >= 200 && response.status <= 299;
}

// Stores the answer and its time before completing the source, so a resumed waiter finds them in
// reusableAnswer.
void record(bool answer)
{
    std::optional<engine::CompletionSource<bool>> pending;
    {
        ToolState& shared = state();
        std::lock_guard lock(shared.mutex);
        shared.cachedResponse = answer;
        shared.cachedLastTime = Clock::now();
        pending = shared.tcs;
    }
    // Outside the lock: waiters on this thread resume inside the call and
    // may check again at once.
    if (pending) {
        // The "try" form matters: overlapping forced checks share one source, and the later one
        // finds it already completed.
        pending->trySetResult(answer);
    }
}

// A cancelled check learnt nothing: the waiters it holds up are released
// with the answer recorded last, which they judge for themselves.
void releaseWaiters()
{
    std::optional<engine::CompletionSource<bool>> pending;
    bool cached = false;
    {
        ToolState& shared = state();
        std::lock_guard lock(shared.mutex);
        pending = shared.tcs;
        cached = shared.cachedResponse;
    }
    if (pending) {
        pending->trySetResult(cached);
    }
}

// Gives the recorded answer while it is still valid, or nothing when there is none or it has
// expired.
std::optional<bool> reusableAnswer()
{
    ToolState& shared = state();
    std::lock_guard lock(shared.mutex);
    if (!shared.cachedLastTime) {
        return std::nullopt;
    }
    const float validity =
        shared.cachedResponse ? shared.timeBetweenPositiveChecks : shared.timeBetweenNegativeChecks;
    // With the defaults, an online answer recorded at 10 s is reused before 15 s and an offline
    // one before 10.5 s; at exactly the limit it has expired. The cast brings the fractional
    // seconds back to the clock's own tick type.
    const auto validUntil = *shared.cachedLastTime + std::chrono::duration_cast<Clock::duration>(
                                                         std::chrono::duration<double>(validity));
    if (Clock::now() < validUntil) {
        return shared.cachedResponse;
    }
    return std::nullopt;
}

} // namespace

engine::Task<bool> InternetConnectionCheckerTool::Check(engine::CancellationToken _ct, bool _forceCheck)
{
    if (!_forceCheck) {
        std::optional<engine::Task<bool>> inProgress;
        {
            ToolState& shared = state();
            std::lock_guard lock(shared.mutex);
            if (shared.tcs && !shared.tcs->isCompleted()) {
                // The task is only picked up here and awaited after the lock is released;
                // otherwise the running check could not take the lock to record its answer.
                inProgress = shared.tcs->task();
            }
        }
        if (inProgress) {
            try {
                co_await *inProgress;
            } catch (const std::exception&) {
                // A check dropped by Reset(); what was recorded decides below.
            }
        }
        // The awaited value is ignored on purpose: a cancelled check releases its waiters with an
        // old answer, and only this test of age tells whether it may be used. If not, this call
        // goes on to run its own check.
        if (const std::optional<bool> reused = reusableAnswer()) {
            co_return *reused;
        }
    }

    std::vector<std::string> urls;
    {
        ToolState& shared = state();
        std::lock_guard lock(shared.mutex);
        // A source still pending is kept, so that a forced check overlapping another does not
        // strand those already waiting on it.
        if (!shared.tcs || shared.tcs->isCompleted()) {
            shared.tcs.emplace();
        }
        // A copy, so the loop can wait without the lock and a SetTestUrls in the meantime affects
        // later checks only.
        urls = testUrlsLocked(shared);
    }
    for (const std::string& url : urls) {
        engine::Task<bool> trying = CheckIfOnline(url, _ct);
        const bool online = co_await std::move(trying);
        // Tested before the result, because CheckIfOnline gives false for a cancelled request as
        // well as for a failed one; recording that would turn a cancellation into an offline
        // answer.
        if (_ct.isCancellationRequested()) {
            releaseWaiters();
            co_return false;
        }
        if (online) {
            // The first success ends the walk; the remaining addresses are not contacted.
            record(true);
            co_return true;
        }
    }
    // Catches a cancelled token when the list is empty and the loop body never ran.
    if (_ct.isCancellationRequested()) {
        releaseWaiters();
        co_return false;
    }
    // Reached when no address answered, or when there was none to try.
    record(false);
    co_return false;
}

engine::Task<bool> InternetConnectionCheckerTool::CheckIfOnline(std::string _url,
                                                                engine::CancellationToken _ct)
{
    int timeOut = 0;
    {
        ToolState& shared = state();
        std::lock_guard lock(shared.mutex);
        // Read anew for each address, in milliseconds, so a changed time-out applies from the next
        // request on.
        timeOut = shared.timeOut;
    }
    // No redirect is followed: a network's sign-in portal answers every
    // address with one, and the page it leads to is not the internet.
    engine::WebRequest request = engine::WebRequest::get(std::move(_url));
    request.withTimeout(std::chrono::milliseconds(timeOut)).withMaxRedirects(0);
    try {
        engine::Runtime* runtime = engine::Runtime::current();
        // The web client is used only where a scheduler can resume this coroutine; otherwise the
        // request blocks the current thread.
        if (runtime && engine::TaskScheduler::current()) {
            engine::Task<engine::WebResponse> fetching =
                runtime->service<engine::WebClient>().fetch(std::move(request), _ct);
            const engine::WebResponse response = co_await std::move(fetching);
            co_return isSuccessStatus(response);
        }
        co_return isSuccessStatus(engine::fetchBlocking(request, _ct));
    } catch (const std::exception&) {
        co_return false;
    }
}

bool InternetConnectionCheckerTool::GetCachedValue()
{
    ToolState& shared = state();
    std::lock_guard lock(shared.mutex);
    // Ignores the answer's age, and gives false before the first check.
    return shared.cachedResponse;
}

void InternetConnectionCheckerTool::SetTimeOut(int _value)
{
    ToolState& shared = state();
    std::lock_guard lock(shared.mutex);
    shared.timeOut = _value;
}

void InternetConnectionCheckerTool::SetTimeBetweenNegativeChecks(float _value)
{
    ToolState& shared = state();
    std::lock_guard lock(shared.mutex);
    // Validity is worked out when an answer is looked up, so a new period also applies to the one
    // already recorded.
    shared.timeBetweenNegativeChecks = _value;
}

void InternetConnectionCheckerTool::SetTimeBetweenPositiveChecks(float _value)
{
    ToolState& shared = state();
    std::lock_guard lock(shared.mutex);
    shared.timeBetweenPositiveChecks = _value;
}

std::vector<std::string> InternetConnectionCheckerTool::TestUrls()
{
    ToolState& shared = state();
    std::lock_guard lock(shared.mutex);
    // The first call may read the settings file while holding the lock; the caller gets a copy.
    return testUrlsLocked(shared);
}

void InternetConnectionCheckerTool::SetTestUrls(std::vector<std::string> urls)
{
    ToolState& shared = state();
    std::lock_guard lock(shared.mutex);
    // Any list set here, even an empty one, prevents the read from the settings file.
    shared.testUrls = std::move(urls);
}

void InternetConnectionCheckerTool::Reset()
{
    ToolState& shared = state();
    std::lock_guard lock(shared.mutex);
    shared.timeOut = 5000;
    shared.timeBetweenPositiveChecks = 5.0f;
    shared.timeBetweenNegativeChecks = 0.5f;
    shared.cachedResponse = false;
    shared.cachedLastTime.reset();
    // Cleared rather than emptied, since an empty list would count as already looked up.
    shared.testUrls.reset();
    shared.tcs.reset();
}

/*
 * Runs suspended tasks frame by frame from two lists, one of waits checked in the tasks phase and
 * one of coroutines resumed at the end of the frame. Both phases move their list aside before
 * running anything, because a resumed coroutine may add new waits to the members. Posted work
 * comes in through the locked queue, while the two lists have no lock and belong to the frame
 * loop's thread.
 */
#include "engine/tasks/TaskScheduler.h"

#include <iterator>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

thread_local TaskScheduler* threadScheduler = nullptr;

} // namespace

TaskScheduler::TaskScheduler(const Time& time)
    : time_(time), thread_(std::this_thread::get_id()),
      queue_(std::make_shared<detail::ResumeQueue>(detail::ResumeQueue::Kind::MainThread))
{
    // Throwing before anything is installed leaves the thread's existing scheduler and queue
    // untouched, since the destructor does not run for a half-built object.
    if (threadScheduler != nullptr) {
        throw std::logic_error(
            "TaskScheduler: this thread already has a scheduler; one thread runs one frame loop");
    }
    threadScheduler = this;
    previousQueue_ = detail::ResumeQueue::install(queue_);
}

TaskScheduler::~TaskScheduler()
{
    if (threadScheduler == this) {
        threadScheduler = nullptr;
        detail::ResumeQueue::install(std::move(previousQueue_));
    }
    // Closed first: the frames ended below post their awaiters' resumptions,
    // which the closed queue refuses, so those awaiters end too.
    queue_->close();
    while (!polls_.empty() || !endOfFrame_.empty()) {
        std::vector<Poll> polls = std::move(polls_);
        std::vector<detail::OwnedCoroutine> endOfFrame = std::move(endOfFrame_);
        polls_.clear();
        endOfFrame_.clear();
    }
}

TaskScheduler* TaskScheduler::current()
{
    return threadScheduler;
}

void TaskScheduler::runTasksPhase()
{
    queue_->runPosted();
    runPolls();
}

void TaskScheduler::runPolls()
{
    const std::int64_t frame = time_.frameCount();
    std::vector<Poll> checking = std::move(polls_);
    polls_.clear();
    std::vector<Poll> waiting;
    waiting.reserve(checking.size());
    for (Poll& poll : checking) {
        // A wait made in this frame is first checked in the next one.
        if (poll.frame >= frame) {
            // A wait stamped 7 stays here while the count is 7 and is checked once it is 8.
            waiting.push_back(std::move(poll));
            continue;
        }
        PollResult result = PollResult::Pending;
        try {
            result = poll.check();
        } catch (...) {
            *poll.error = std::current_exception();
            // Any value but Pending would do to leave the wait: the awaiter looks at the error
            // first.
            result = PollResult::Ready;
        }
        if (result == PollResult::Pending) {
            waiting.push_back(std::move(poll));
            continue;
        }
        *poll.result = result;
        // Result and error point into the suspended frame, so they must be written before the
        // resume, which may free it.
        poll.check = nullptr;
        poll.coroutine.resume();
    }
    // Waits added while checking come after the ones still waiting.
    waiting.insert(waiting.end(), std::make_move_iterator(polls_.begin()),
                   std::make_move_iterator(polls_.end()));
    polls_ = std::move(waiting);
}

void TaskScheduler::runEndOfFrame()
{
    // Iterating the member itself would break when a resumed coroutine waits for the end of the
    // frame again and grows the vector.
    std::vector<detail::OwnedCoroutine> due = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (detail::OwnedCoroutine& coroutine : due) {
        coroutine.resume();
    }
}

void TaskScheduler::post(std::function<void()> work)
{
    queue_->post(std::move(work));
}

void TaskScheduler::addPoll(std::function<PollResult()> check, std::coroutine_handle<> coroutine,
                            PollResult* result, std::exception_ptr* error)
{
    polls_.push_back(
        Poll{std::move(check), detail::OwnedCoroutine(coroutine), result, error, time_.frameCount()});
}

void TaskScheduler::addEndOfFrame(std::coroutine_handle<> coroutine)
{
    endOfFrame_.emplace_back(coroutine);
}

} // namespace engine

/*
 * Settles a task's outcome once, under the lock, and hands the waiting coroutines on after the
 * lock is released, since they may use the same state again. Failures and cancellations pass
 * through finishWith into the shared finish step, where the first caller wins. Each awaiter is
 * stored with the queue of the thread it awaited on, and resumeAll uses that queue to choose where
 * it goes on.
 */
#include "engine/tasks/TaskState.h"

#include "engine/base/ExceptionReports.h"

#include "engine/base/ExceptionText.h"

#include "engine/base/Log.h"
#include "engine/tasks/OperationCancelled.h"

#include <string>

namespace engine::detail {

namespace {

// The type behind an exception_ptr shows only by rethrowing and catching it; classes derived from
// OperationCancelled count as cancellation too.
bool isCancellation(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const OperationCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

TaskStateBase::~TaskStateBase()
{
    if (status_ == TaskStatus::Failed && !observed_) {
        Log::error("Unobserved task failure: " + exceptionText(error_));
        ExceptionReports::report("unobserved task", exceptionText(error_));
    }
}

TaskStatus TaskStateBase::status() const
{
    std::lock_guard lock(mutex_);
    return status_;
}

bool TaskStateBase::addContinuation(std::coroutine_handle<> coroutine)
{
    // Check and registration share one lock with the step that ends the task, so an awaiter is
    // either in the list when it is taken or refused here, never lost between.
    std::lock_guard lock(mutex_);
    if (status_ != TaskStatus::Pending) {
        return false;
    }
    continuations_.push_back(Continuation{OwnedCoroutine(coroutine), ResumeQueue::current()});
    return true;
}

void TaskStateBase::rethrowIfUnsuccessful()
{
    std::exception_ptr error;
    {
        std::lock_guard lock(mutex_);
        if (status_ == TaskStatus::Failed) {
            observed_ = true;
        }
        // Copied, not moved: later awaiters and result() calls need the same error.
        error = error_;
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

bool TaskStateBase::tryFail(std::exception_ptr error)
{
    // A null error has to be caught here, because rethrowing it in isCancellation would be
    // undefined.
    if (!error) {
        return tryCancel();
    }
    const TaskStatus status = isCancellation(error) ? TaskStatus::Cancelled : TaskStatus::Failed;
    return finishWith(status, std::move(error));
}

bool TaskStateBase::tryCancel()
{
    return finishWith(TaskStatus::Cancelled, std::make_exception_ptr(OperationCancelled()));
}

bool TaskStateBase::finishWith(TaskStatus status, std::exception_ptr error)
{
    return finish(status, std::move(error), [] {});
}

void TaskStateBase::abandon()
{
    std::vector<Continuation> continuations;
    {
        std::lock_guard lock(mutex_);
        if (status_ != TaskStatus::Pending) {
            return;
        }
        status_ = TaskStatus::Cancelled;
        error_ =
            std::make_exception_ptr(OperationCancelled("the task's producer ended before completing it"));
        continuations.swap(continuations_);
    }
    resumeAll(std::move(continuations), false);
}

void TaskStateBase::resumeAll(std::vector<Continuation> continuations, bool inlineAllowed)
{
    for (Continuation& continuation : continuations) {
        if (!continuation.queue) {
            // Awaited on a thread that runs no queue: it goes on where the
            // task ends, or, when that is a destructor, ends with the frame.
            if (inlineAllowed) {
                continuation.coroutine.resume();
            }
        } else if (inlineAllowed && continuation.queue->runsOnThisThread()) {
            continuation.coroutine.resume();
        } else {
            // For example, a task awaited on the main thread but completed on a worker goes on in
            // the main queue's next run.
            continuation.queue->post(std::move(continuation.coroutine));
        }
    }
}

} // namespace engine::detail

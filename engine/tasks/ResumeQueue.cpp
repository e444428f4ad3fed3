#include "engine/tasks/ResumeQueue.h"

#include "engine/base/Log.h"

#include <exception>
#include <string>
#include <utility>

namespace engine::detail {

namespace {

thread_local std::shared_ptr<ResumeQueue> threadQueue;

} // namespace

ResumeQueue::ResumeQueue(Kind kind) : kind_(kind), thread_(std::this_thread::get_id()) {}

ResumeQueue::~ResumeQueue()
{
    close();
}

void ResumeQueue::post(std::function<void()> work)
{
    push(Item{std::move(work), {}});
}

void ResumeQueue::post(OwnedCoroutine coroutine)
{
    push(Item{{}, std::move(coroutine)});
}

void ResumeQueue::push(Item item)
{
    {
        std::lock_guard lock(mutex_);
        if (!closed_) {
            items_.push_back(std::move(item));
            posted_.notify_one();
            return;
        }
    }
    // Refused: the item is destroyed here, outside the lock, since ending a
    // coroutine frame may post again.
}

void ResumeQueue::runPosted()
{
    std::deque<Item> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(items_);
    }
    for (Item& item : batch) {
        // Posted work runs under the engine's callback guard: logged, and the
        // rest of the batch goes on.
        try {
            if (item.coroutine) {
                item.coroutine.resume();
            } else {
                item.work();
            }
        } catch (const std::exception& error) {
            Log::error(std::string("Posted task work failed: ") + error.what());
        } catch (...) {
            Log::error("Posted task work failed: unknown exception");
        }
        item.work = nullptr;
    }
}

void ResumeQueue::waitForWork()
{
    std::unique_lock lock(mutex_);
    posted_.wait(lock, [this] { return !items_.empty() || closed_; });
}

void ResumeQueue::close()
{
    std::deque<Item> dropped;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        dropped.swap(items_);
    }
    posted_.notify_all();
    // Ending the dropped frames may post to this queue again; those posts
    // are refused and end at once.
    dropped.clear();
}

std::size_t ResumeQueue::pendingCount() const
{
    std::lock_guard lock(mutex_);
    return items_.size();
}

std::shared_ptr<ResumeQueue> ResumeQueue::current()
{
    return threadQueue;
}

std::shared_ptr<ResumeQueue> ResumeQueue::install(std::shared_ptr<ResumeQueue> queue)
{
    return std::exchange(threadQueue, std::move(queue));
}

} // namespace engine::detail

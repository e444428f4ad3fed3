/*
 * Drives coroutines tied to components, one suspension at a time. Starting one files a record
 * under a fresh id and steps it at once; suspend then stores what it waits for, and the frame
 * phases step it again when that wait is over. A routine that ends or is stopped goes through
 * finish, which frees its frame and record and steps the routines waiting for it. Since a step can
 * start or stop other routines, the phases walk a copied list of ids and look each one up again
 * before using it.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/base/ExceptionReports.h"

#include <exception>

#include "engine/base/ExceptionText.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

thread_local RoutineScheduler* currentScheduler = nullptr;

} // namespace

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time), previous_(currentScheduler)
{
    currentScheduler = this;
}

RoutineScheduler::~RoutineScheduler()
{
    for (auto& [id, record] : records_) {
        if (record->handle) {
            record->handle.destroy();
        }
    }
    // A scheduler made later and still current keeps its place; only the current one hands back to
    // its predecessor.
    if (currentScheduler == this) {
        currentScheduler = previous_;
    }
}

RoutineScheduler* RoutineScheduler::current()
{
    return currentScheduler;
}

RoutineHandle RoutineScheduler::start(Component& host, Routine body, std::string name)
{
    if (!body.valid()) {
        return {};
    }
    if (!host.object().activeInHierarchy()) {
        Log::error("cannot start routine '" + name + "': the object is inactive", host.logName());
        return {};
    }
    if (host.destroyRequested()) {
        return {};
    }
    auto record = std::make_unique<RoutineRecord>();
    record->id = nextId_++;
    record->host = &host;
    record->hostLife = host.lifetime();
    record->name = std::move(name);
    // From here the record owns the frame, until finish or the destructor destroys it. The promise
    // gets a plain pointer, which holds because the map stores the record behind a unique_ptr.
    record->handle = body.release();
    record->handle.promise().record = record.get();
    RoutineRecord& started = *record;
    const std::uint64_t id = started.id;
    records_.emplace(id, std::move(record));
    // A routine that ends within its first step is gone after this.
    step(started);
    return RoutineHandle{id};
}

// The child takes over host and name, so stopByName and stopAll for the parent's host reach it as
// well.
RoutineHandle RoutineScheduler::startChild(RoutineRecord& parent, Routine body)
{
    return start(*parent.host, std::move(body), parent.name);
}

void RoutineScheduler::stop(RoutineHandle handle)
{
    if (RoutineRecord* record = find(handle.id())) {
        stopRecord(*record);
    }
}

void RoutineScheduler::stopByName(const Component& host, const std::string& name)
{
    // Ids are gathered first, as stopping erases from the map and can step waiters that change it
    // further.
    std::vector<std::uint64_t> matching;
    for (const auto& [id, record] : records_) {
        if (record->host == &host && record->name == name) {
            matching.push_back(id);
        }
    }
    for (std::uint64_t id : matching) {
        stop(RoutineHandle{id});
    }
}

void RoutineScheduler::stopAll(const Component& host)
{
    std::vector<std::uint64_t> matching;
    for (const auto& [id, record] : records_) {
        if (record->host == &host) {
            matching.push_back(id);
        }
    }
    for (std::uint64_t id : matching) {
        stop(RoutineHandle{id});
    }
}

bool RoutineScheduler::running(RoutineHandle handle) const
{
    // A routine stopped inside its own step stays in the map until that step returns, hence the
    // check of the flag.
    const RoutineRecord* record = find(handle.id());
    return record && !record->ended;
}

int RoutineScheduler::countFor(const Component& host) const
{
    int count = 0;
    for (const auto& [id, record] : records_) {
        count += (record->host == &host && !record->ended) ? 1 : 0;
    }
    return count;
}

void RoutineScheduler::runRoutinePhase()
{
    // The map is ordered by id, which gives start order. Routines started during the loop are not
    // in the list; they had their first step inside start.
    std::vector<std::uint64_t> ids;
    ids.reserve(records_.size());
    for (const auto& [id, record] : records_) {
        ids.push_back(id);
    }
    for (std::uint64_t id : ids) {
        RoutineRecord* record = find(id);
        if (!record || record->ended || record->running) {
            continue;
        }
        if (record->hostLife.ended()) {
            stopRecord(*record);
            continue;
        }
        // A wait begun in frame 10 is first looked at in frame 11, so even a wait of zero seconds
        // costs one frame.
        if (record->suspendedOnFrame >= time_.frameCount() || !waitIsOver(*record)) {
            continue;
        }
        step(*record);
    }
}

void RoutineScheduler::beginTasksPhase()
{
    inTasksPhase_ = true;
    for (const auto& [id, record] : records_) {
        RoutineWait& wait = record->wait;
        if (wait.kind == RoutineWait::Kind::Task && !record->ended && !record->running) {
            wait.pendingInTasksPhase = !wait.ready();
        }
    }
}

void RoutineScheduler::resumeAfterTasksPhase()
{
    // Cleared before any step, so a task wait begun by a routine resumed below is not marked and
    // is left to a later phase.
    inTasksPhase_ = false;
    std::vector<std::uint64_t> ids;
    for (const auto& [id, record] : records_) {
        if (record->wait.kind == RoutineWait::Kind::Task && record->wait.pendingInTasksPhase) {
            ids.push_back(id);
        }
    }
    for (std::uint64_t id : ids) {
        RoutineRecord* record = find(id);
        if (!record || record->ended || record->running || record->wait.kind != RoutineWait::Kind::Task ||
            !record->wait.pendingInTasksPhase) {
            continue;
        }
        record->wait.pendingInTasksPhase = false;
        if (record->hostLife.ended()) {
            stopRecord(*record);
            continue;
        }
        if (record->wait.ready()) {
            step(*record);
        }
    }
}

void RoutineScheduler::runEndOfFrame()
{
    // The frame of suspension is not compared here, so a wait begun earlier in this frame ends in
    // it. A routine that waits for the end of the frame again is listed once and so resumes in the
    // next frame.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, record] : records_) {
        if (record->wait.kind == RoutineWait::Kind::EndOfFrame && !record->running) {
            ids.push_back(id);
        }
    }
    for (std::uint64_t id : ids) {
        RoutineRecord* record = find(id);
        if (!record || record->ended || record->wait.kind != RoutineWait::Kind::EndOfFrame) {
            continue;
        }
        if (record->hostLife.ended()) {
            stopRecord(*record);
            continue;
        }
        step(*record);
    }
}

void RoutineScheduler::suspend(RoutineRecord& record, RoutineWait wait)
{
    // The start is read from the wait's own clock, the one waitIsOver uses: started at 2.0 with a
    // duration of 0.5, it is over at the first check that reads 2.5 or more.
    wait.startedAt = time_.now(wait.clock);
    if (wait.kind == RoutineWait::Kind::Task) {
        // A wait begun while the tasks phase runs came too late for beginTasksPhase, so it is
        // marked here.
        wait.pendingInTasksPhase = inTasksPhase_ && !wait.ready();
    }
    record.wait = std::move(wait);
    record.suspendedOnFrame = time_.frameCount();
}

bool RoutineScheduler::awaitRoutine(RoutineRecord& waiting, std::uint64_t childId)
{
    RoutineRecord* child = find(childId);
    if (!child || child->ended) {
        return false;
    }
    child->waiters.push_back(waiting.id);
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Routine;
    wait.routineId = childId;
    suspend(waiting, std::move(wait));
    return true;
}

RoutineRecord* RoutineScheduler::find(std::uint64_t id) const
{
    const auto found = records_.find(id);
    return found == records_.end() ? nullptr : found->second.get();
}

bool RoutineScheduler::waitIsOver(RoutineRecord& record)
{
    const RoutineWait& wait = record.wait;
    switch (wait.kind) {
    case RoutineWait::Kind::NextFrame:
        return true;
    case RoutineWait::Kind::Seconds:
        return time_.now(wait.clock) - wait.startedAt >= wait.duration;
    case RoutineWait::Kind::Until:
    case RoutineWait::Kind::Custom:
    case RoutineWait::Kind::Task:
        try {
            return wait.ready();
        } catch (const std::exception& error) {
            Log::error(std::string("routine '") + record.name + "' wait failed: " + error.what(),
                       record.host->logName());
            // A wait that throws ends its routine. The record may be freed by now, and returning
            // false keeps the caller from stepping it.
            stopRecord(record);
            return false;
        }
    case RoutineWait::Kind::EndOfFrame:
    // These are resumed elsewhere: by runEndOfFrame, and by finish of the awaited routine.
    case RoutineWait::Kind::Routine:
        return false;
    }
    return false;
}

// While running is set, the routine phase passes over this record and a stop only marks it. The
// record may be freed on return, so callers must not use it afterwards.
void RoutineScheduler::step(RoutineRecord& record)
{
    record.running = true;
    record.handle.resume();
    record.running = false;
    if (record.handle.done() || record.ended) {
        finish(record);
    }
}

void RoutineScheduler::stopRecord(RoutineRecord& record)
{
    // Destroying a stopped routine's frame can run destructors that ask for the same stop again;
    // this ends that recursion.
    if (record.ended && !record.running) {
        return;
    }
    record.ended = true;
    // A step that stops its own routine (or deactivates its host) runs on to
    // its next suspension; its frame is freed then, never under itself.
    if (!record.running) {
        finish(record);
    }
}

void RoutineScheduler::finish(RoutineRecord& record)
{
    // A failure is logged and reported but goes no further: waiters resume just as after a normal
    // end.
    if (std::exception_ptr failure = record.handle.promise().failure) {
        Log::error("routine '" + record.name + "' failed: " + exceptionText(failure), record.host->logName());
        ExceptionReports::report(record.host->logName(), exceptionText(failure));
    }
    // Moved out before the erase frees the record. Ids are kept rather than pointers because
    // stepping one waiter can end another.
    const std::vector<std::uint64_t> waiters = std::move(record.waiters);
    record.handle.destroy();
    records_.erase(record.id);
    for (std::uint64_t waiterId : waiters) {
        RoutineRecord* waiter = find(waiterId);
        if (waiter && !waiter->ended && !waiter->running && waiter->wait.kind == RoutineWait::Kind::Routine) {
            if (waiter->hostLife.ended()) {
                stopRecord(*waiter);
            } else {
                step(*waiter);
            }
        }
    }
}

} // namespace engine

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class Time;

struct RoutineRecord {
    std::uint64_t id = 0;
    Component* host = nullptr;
    Lifetime hostLife;
    std::string name;
    Routine::Handle handle;
    RoutineWait wait;
    std::int64_t suspendedOnFrame = 0;
    bool running = false;
    bool ended = false;
    std::vector<std::uint64_t> waiters;
};

// Runs the routines of every component: their first step inside the start
// call, later steps in the routine phase (or at the end of the frame) once
// their wait is over, in start order.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // The scheduler of the running frame loop, for handles and waits.
    static RoutineScheduler* current();

    RoutineHandle start(Component& host, Routine body, std::string name = {});
    void stop(RoutineHandle handle);
    void stopByName(const Component& host, const std::string& name);
    void stopAll(const Component& host);
    bool running(RoutineHandle handle) const;
    int countFor(const Component& host) const;

    // Frame loop phases. The tasks phase runs between beginTasksPhase and
    // resumeAfterTasksPhase, which resumes the routines whose task ended in it.
    void runRoutinePhase();
    void beginTasksPhase();
    void resumeAfterTasksPhase();
    void runEndOfFrame();

    // Used by the awaiters of Routine.h.
    void suspend(RoutineRecord& record, RoutineWait wait);
    // Makes `waiting` resume when routine `childId` ends; false when it
    // already has, so the waiter goes on at once.
    bool awaitRoutine(RoutineRecord& waiting, std::uint64_t childId);
    RoutineHandle startChild(RoutineRecord& parent, Routine body);

private:
    RoutineRecord* find(std::uint64_t id) const;
    void step(RoutineRecord& record);
    void finish(RoutineRecord& record);
    void stopRecord(RoutineRecord& record);
    bool waitIsOver(RoutineRecord& record);

    const Time& time_;
    std::map<std::uint64_t, std::unique_ptr<RoutineRecord>> records_;
    std::uint64_t nextId_ = 1;
    bool inTasksPhase_ = false;
    RoutineScheduler* previous_ = nullptr;
};

} // namespace engine

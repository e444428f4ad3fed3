#pragma once

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/tasks/TaskScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {

// A headless frame loop reduced to what tasks see: the clocks, the tasks
// phase and the end of frame, on a virtual clock stepped by exact deltas.
class TaskFixture : public ::testing::Test {
protected:
    // One frame: clocks advance, then phase 7 and phase 12.
    void frame(double delta = 0.25)
    {
        time_.beginFrame(delta);
        scheduler_.runTasksPhase();
        scheduler_.runEndOfFrame();
    }
    void frames(int count, double delta = 0.25)
    {
        for (int i = 0; i < count; ++i) {
            frame(delta);
        }
    }

    // Declared first so that tasks the scheduler ends at teardown may still
    // write to them.
    LogCapture log_;
    std::vector<std::string> trace_;
    Time time_;
    TaskScheduler scheduler_{time_};
};

} // namespace engine::test

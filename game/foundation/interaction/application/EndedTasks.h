#pragma once

#include <exception>

#include "engine/tasks/Task.h"

// Tasks that have ended when they are returned, for effects and
// interactions that finish inside their call.
engine::Task<void> SucceededTask();
engine::Task<void> FailedTask(std::exception_ptr error);

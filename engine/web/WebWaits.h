#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "engine/web/WebTransfer.h"

namespace engine::wait {

// A routine waiting for a request: `co_await engine::wait::webRequest(t)`.
// A request finished in a frame's platform phase resumes the routine in
// that frame's routine phase. The wait keeps the request alive.
Awaiter webRequest(std::shared_ptr<WebTransfer> transfer);

} // namespace engine::wait

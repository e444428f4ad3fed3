#pragma once

#include "engine/tasks/CancellationToken.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebResponse.h"

namespace engine {

// Runs `request` to its end on the calling thread, blocking it, without the
// main thread or the frame loop: for work inside runOnWorkerBlocking. Same
// rules and results as WebClient; a cancel of `token` aborts it (a
// connection error, "aborted"). Any thread.
WebResponse fetchBlocking(const WebRequest& request, const CancellationToken& token = {});

} // namespace engine

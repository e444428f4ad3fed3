#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Log.h"

namespace engine {

// Where the engine's guards tell about an exception they caught and logged
// (a failed callback, routine or unobserved task), for a crash reporter to
// keep. Listeners run on the reporting thread, in registration order, for as
// long as their registration lives; one that throws is skipped.
class ExceptionReports {
public:
    using Listener = std::function<void(std::string_view where, std::string_view what)>;

    static Log::Registration listen(Listener listener);
    static void report(std::string_view where, std::string_view what);
};

} // namespace engine

/*
 * Implements the shared journal and the recording components that write to it, so a test can check
 * which callbacks ran and in what order.
 */
#include "tests/engine/core/CoreFixture.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"

namespace enginetest {

// Created on first use and shared by the whole process, so lines stay until clear(), which the
// CoreTest constructor calls.
std::vector<std::string>& Journal::lines()
{
    static std::vector<std::string> journal;
    return journal;
}

std::vector<std::string> Journal::withPrefix(const std::string& prefix)
{
    std::vector<std::string> matching;
    for (const std::string& line : lines()) {
        // rfind with position 0 can match only at the start, so this is a "starts with" test.
        if (line.rfind(prefix, 0) == 0) {
            matching.push_back(line);
        }
    }
    return matching;
}

// Gives the place of the first exact match, or -1 if there is none.
int Journal::indexOf(const std::string& line)
{
    const auto found = std::find(lines().begin(), lines().end(), line);
    return found == lines().end() ? -1 : static_cast<int>(found - lines().begin());
}

void Recorder::describe(engine::TypeBuilder<Recorder>& type)
{
    type.field("label", &Recorder::label)
        .field("partner", &Recorder::partner)
        .method("Ping", &Recorder::Ping)
        .method("Pong", &Recorder::Pong)
        .method("Say", &Recorder::Say)
        .routine("Count", &Recorder::Count);
}

// Notes only the first update, so later frames do not fill the journal, but updates goes on
// counting them.
void Recorder::update()
{
    if (updates++ == 0) {
        note("update");
    }
}

engine::Routine Recorder::Count()
{
    // Has no end of its own: it notes "count 1", "count 2" and so on, one step each time it is
    // resumed.
    for (int step = 1;; ++step) {
        note("count " + std::to_string(step));
        co_await engine::wait::nextFrame();
    }
}

void EarlyRecorder::describe(engine::TypeBuilder<EarlyRecorder>& type)
{
    type.base<Recorder>("Recorder");
}

} // namespace enginetest

#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

class Runtime;

// A simulated service's answers, given later as a real one gives them:
// each in the platform phase of the first frame, after the one it was
// asked in, by which its seconds of real time have passed; answers due
// together come in the order they were asked for.
class LaterAnswers {
public:
    explicit LaterAnswers(Runtime& runtime);
    LaterAnswers(const LaterAnswers&) = delete;
    LaterAnswers& operator=(const LaterAnswers&) = delete;

    void after(double seconds, std::function<void()> answer);

private:
    struct Pending {
        double due = 0.0;
        std::int64_t madeInFrame = 0;
        std::uint64_t order = 0;
        std::function<void()> answer;
    };

    void deliverDue();

    Runtime& runtime_;
    std::vector<Pending> pending_;
    std::uint64_t nextOrder_ = 0;
    Log::Registration platformHook_;
};

} // namespace engine

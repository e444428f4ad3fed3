#pragma once

#include <functional>

namespace engine {

// A volume moving linearly to a target over real seconds.
class VolumeFade {
public:
    void start(float from, float to, double seconds, std::function<void()> onDone = {});
    void cancel() { active_ = false; }
    bool active() const { return active_; }
    // Advances by `delta` seconds and gives the volume now; calls onDone once
    // the target is reached.
    float advance(float current, double delta);

private:
    float from_ = 0.0f;
    float to_ = 0.0f;
    double duration_ = 0.0;
    double elapsed_ = 0.0;
    bool active_ = false;
    std::function<void()> onDone_;
};

} // namespace engine

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MethodArgument.h"

namespace engine {

// A timeline: a duration and named tracks. A director binds each track name
// to an object (activation) or a component (signals) of its scene.
struct ActivationClip {
    double start = 0.0;
    double end = 0.0;
};

struct SignalMarker {
    double time = 0.0;
    std::string method;
    MethodArgument argument;
};

struct TimelineTrack {
    enum class Kind { Activation, Signal };
    std::string name;
    Kind kind = Kind::Activation;
    std::vector<ActivationClip> clips;
    std::vector<SignalMarker> markers;
};

class TimelineAsset {
public:
    // Reads a timeline file ({"duration", "tracks": [...]}); errors name the
    // file and the track.
    static std::shared_ptr<const TimelineAsset> load(const std::filesystem::path& file);

    const std::string& name() const { return name_; }
    double duration() const { return duration_; }
    const std::vector<TimelineTrack>& tracks() const { return tracks_; }

private:
    std::string name_;
    double duration_ = 0.0;
    std::vector<TimelineTrack> tracks_;
};

} // namespace engine

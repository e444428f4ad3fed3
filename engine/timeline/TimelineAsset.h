#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/TransformCurve.h"
#include "engine/core/MethodArgument.h"

namespace engine {

// A timeline: a duration and named tracks. A director binds each track name
// to an object (activation, transform, camera) or a component (signals) of
// its scene; audio tracks play sound groups of the audio manager.
struct ActivationClip {
    double start = 0.0;
    double end = 0.0;
};

struct SignalMarker {
    double time = 0.0;
    std::string method;
    MethodArgument argument;
};

// A sound group played when playback crosses its time.
struct AudioCue {
    double time = 0.0;
    std::string sound;
    float volume = 1.0f;
};

// Activation tracks switch their object on during their clips, camera tracks
// its camera; transform tracks move their object along their curve (local
// to its parent); signal tracks call methods at their markers; audio tracks
// play their cues.
struct TimelineTrack {
    enum class Kind { Activation, Signal, Transform, Camera, Audio };
    std::string name;
    Kind kind = Kind::Activation;
    std::vector<ActivationClip> clips;
    std::vector<SignalMarker> markers;
    TransformCurve curve;
    std::vector<AudioCue> cues;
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

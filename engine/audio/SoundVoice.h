#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/VolumeFade.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioOutput;

// One playing variation of a sound group, as play() returns it. Its volume
// starts at the group's volume times the play volume; fades move it. A voice
// for an unknown group is born stopped, so callers need no null checks.
class SoundVoice {
public:
    bool isPlaying() const { return started_ && !stopped_; }
    bool isPending() const { return !started_ && !stopped_; }
    bool isPaused() const { return paused_; }
    float volume() const { return volume_; }
    void fadeTo(float volume, double seconds);
    void stop();

    const std::string& groupName() const { return group_.name; }
    int variationIndex() const { return variation_; }
    std::uint64_t id() const { return id_; }

private:
    friend class AudioManager;

    SoundVoice(std::uint64_t id, const SoundGroup& group, int variation, float playVolume,
               std::shared_ptr<AudioOutput> output);

    void advance(double realDelta, double scaledDelta, float gain, const std::optional<Vector3>& listener);
    void begin(float gain, const std::optional<Vector3>& listener);
    void setPaused(bool paused);
    float attenuation(const std::optional<Vector3>& listener) const;
    void send(float gain, const std::optional<Vector3>& listener);

    std::uint64_t id_;
    SoundGroup group_;
    int variation_;
    AudioClip clip_;
    float volume_;
    VolumeFade fade_;
    std::shared_ptr<AudioOutput> output_;
    double delay_ = 0.0;
    double elapsed_ = 0.0;
    bool started_ = false;
    bool stopped_ = false;
    bool paused_ = false;
    bool is3D_ = false;
    Vector3 position_{0.0f};
    Ref<Object> at_;
    bool follow_ = false;
    float sentVolume_ = -1.0f;
};

using PlayingSound = std::shared_ptr<SoundVoice>;

} // namespace engine

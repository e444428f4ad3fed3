#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Where the audio manager's voices sound: the window's mixer, or nothing.
// Volumes are final (every factor multiplied in), 0-1.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void voiceStarted(std::uint64_t voice, const std::string& file, float volume, bool loop) = 0;
    virtual void voiceVolume(std::uint64_t voice, float volume) = 0;
    virtual void voicePaused(std::uint64_t voice, bool paused) = 0;
    virtual void voiceStopped(std::uint64_t voice) = 0;
};

class NullAudioOutput final : public AudioOutput {
public:
    void voiceStarted(std::uint64_t, const std::string&, float, bool) override {}
    void voiceVolume(std::uint64_t, float) override {}
    void voicePaused(std::uint64_t, bool) override {}
    void voiceStopped(std::uint64_t) override {}
};

// Keeps what was played, for tests: "start 3 sounds/click.wav", "stop 3".
class RecordingAudioOutput final : public AudioOutput {
public:
    void voiceStarted(std::uint64_t voice, const std::string& file, float volume, bool loop) override;
    void voiceVolume(std::uint64_t voice, float volume) override;
    void voicePaused(std::uint64_t voice, bool paused) override;
    void voiceStopped(std::uint64_t voice) override;

    const std::vector<std::string>& events() const { return events_; }
    // The files started since the last clear, in order.
    std::vector<std::string> startedFiles() const;
    float lastVolume(std::uint64_t voice) const;
    // The last volume of the last voice started with that file; -1 if none was.
    float lastVolumeOf(const std::string& file) const;
    void clear()
    {
        events_.clear();
        started_.clear();
    }

private:
    std::vector<std::string> events_;
    std::vector<std::pair<std::uint64_t, std::string>> started_;
    std::vector<std::pair<std::uint64_t, float>> volumes_;
};

} // namespace engine

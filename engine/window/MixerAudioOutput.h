#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace engine {

// The audio manager's voices on SDL2_mixer. Files are read from the content
// folder the first time they are played and kept; a voice whose file is
// missing or unreadable stays silent (with one warning per file), and so
// does every voice when the device cannot be opened.
class MixerAudioOutput final : public AudioOutput {
public:
    explicit MixerAudioOutput(std::filesystem::path contentFolder);
    ~MixerAudioOutput() override;
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    // False when there is no audio device: every voice is silent.
    bool open() const { return open_; }
    // Stops every voice and gives the device back; later voices are silent.
    // The window calls it before it shuts SDL down, as the audio manager's
    // voices may keep this output alive longer.
    void close();

    void voiceStarted(std::uint64_t voice, const std::string& file, float volume, bool loop) override;
    void voiceVolume(std::uint64_t voice, float volume) override;
    void voicePaused(std::uint64_t voice, bool paused) override;
    void voiceStopped(std::uint64_t voice) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    Mix_Chunk* chunk(const std::string& file);
    // The mixer channel still playing the voice; -1 once it ended or its
    // channel went to another voice.
    int channelOf(std::uint64_t voice) const;

    std::filesystem::path contentFolder_;
    bool open_ = false;
    std::map<std::string, Chunk> chunks_;
    std::map<std::string, bool> missing_;
    std::map<std::uint64_t, int> channels_;
    std::map<int, std::uint64_t> voiceOnChannel_;
};

} // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/VolumeFade.h"

namespace engine {

class AudioOutput;

// A music player of the audio manager: plays a playlist clip after clip,
// cross-fading songs and looping the list, at its own volume (0-1) times the
// playlist master volume.
class MusicPlayer {
public:
    MusicPlayer(const AudioLibrary& library, std::shared_ptr<AudioOutput> output,
                std::function<std::uint64_t()> nextVoiceId, const float& masterVolume);

    // From the playlist's first clip, at once. Unknown names log a warning.
    void startPlaylist(const std::string& name);
    // From the new playlist's first clip, cross-faded from what plays.
    void changePlaylist(const std::string& name);
    void stop();
    void fadeTo(float volume, double seconds, std::function<void()> onDone = {});
    void pause();
    void resume();
    void mute();
    void unmute();

    float volume() const { return volume_; }
    void setVolume(float volume);
    bool isPlaying() const { return current_.has_value(); }
    bool isPaused() const { return paused_; }
    bool isMuted() const { return muted_; }
    const std::string& playlistName() const { return playlistName_; }
    int clipIndex() const { return current_ ? current_->index : -1; }

    // Real seconds of playback; the audio manager calls it every frame.
    void advance(double realDelta);

private:
    struct Song {
        std::uint64_t voice = 0;
        int index = 0;
        double elapsed = 0.0;
        float level = 1.0f; // the cross-fade's share
        float target = 1.0f;
        double fadeRate = 0.0;
    };

    const Playlist* find(const std::string& name) const;
    Song begin(int index, float level);
    void end(std::optional<Song>& song);
    float gainOf(const Song& song) const;
    void sendVolumes();

    const AudioLibrary& library_;
    std::shared_ptr<AudioOutput> output_;
    std::function<std::uint64_t()> nextVoiceId_;
    const float& masterVolume_;
    const Playlist* playlist_ = nullptr;
    std::string playlistName_;
    std::optional<Song> current_;
    std::optional<Song> leaving_;
    float volume_ = 1.0f;
    VolumeFade fade_;
    bool paused_ = false;
    bool muted_ = false;
    float leavingClipVolume_ = 1.0f;
};

} // namespace engine

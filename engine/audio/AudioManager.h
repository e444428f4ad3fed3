#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/SoundVoice.h"
#include "engine/base/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioOutput;
class Object;
class Runtime;

// The audio manager: sound groups by name (content/audio.json), 3D sounds,
// buses, global pause and volumes, and the music players. Audio runs on real
// time and ignores the time scale; delayed plays count scaled time.
// Volumes multiply: group x play x bus x master; music: playlist x master.
class AudioManager {
public:
    explicit AudioManager(Runtime& runtime);
    ~AudioManager();

    void setOutput(std::shared_ptr<AudioOutput> output);
    // The main camera's object: 3D sounds fade with the distance to it.
    void setListener(Ref<Object> listener) { listener_ = std::move(listener); }

    // Sounds
    PlayingSound play(const std::string& group, float volume = 1.0f, double delay = 0.0);
    PlayingSound play3D(const std::string& group, const Vector3& position, float volume = 1.0f,
                        double delay = 0.0);
    PlayingSound play3D(const std::string& group, Object& at, bool follow, float volume = 1.0f,
                        double delay = 0.0);
    void stop(const std::string& group);
    void stop(const std::string& group, const Object& at);
    void stopAt(const Object& at);
    void stopBus(const std::string& bus);
    void stopAll();
    bool isGroupPlaying(const std::string& group) const;
    // The configured volume of a group (1 for an unknown one).
    float groupVolume(const std::string& group) const;

    // Global pause: pauseAll pauses every sound and music player, resumeAll
    // resumes exactly those; sounds started while paused play.
    void pauseAll();
    void resumeAll();

    // Volumes
    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float volume);
    float playlistMasterVolume() const { return playlistMasterVolume_; }
    void setPlaylistMasterVolume(float volume);
    void setBusVolume(const std::string& bus, float volume);

    // Music players, the first being the main one.
    MusicPlayer& musicPlayer(std::size_t index = 0) { return *musicPlayers_.at(index); }
    std::size_t musicPlayerCount() const { return musicPlayers_.size(); }

    const std::vector<PlayingSound>& voices() const { return voices_; }

private:
    PlayingSound start(const std::string& group, float volume, double delay, const Vector3* position,
                       Object* at, bool follow);
    int pickVariation(const SoundGroup& group);
    void enforceVoiceLimit(const SoundGroup& group);
    float gainOf(const SoundGroup& group) const;
    void advance();
    std::optional<Vector3> listenerPosition() const;

    Runtime& runtime_;
    AudioLibrary library_;
    std::shared_ptr<AudioOutput> output_;
    std::vector<PlayingSound> voices_;
    std::vector<PlayingSound> pausedVoices_;
    std::vector<std::unique_ptr<MusicPlayer>> musicPlayers_;
    std::vector<MusicPlayer*> pausedPlayers_;
    std::vector<std::pair<std::string, int>> nextInTurn_;
    std::vector<std::pair<std::string, float>> busVolumes_;
    Ref<Object> listener_;
    float masterVolume_ = 1.0f;
    float playlistMasterVolume_ = 1.0f;
    std::uint64_t nextVoiceId_ = 1;
    Log::Registration hook_;
};

} // namespace engine

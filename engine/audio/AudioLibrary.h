#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

// One clip a group or playlist can play. Headless back ends keep time by
// `length` (seconds), so "is it playing" answers hold without decoding: the
// file's own length, or the authored "length" (1 by default) when the file
// is missing or cannot be read.
struct AudioClip {
    std::string file;
    double length = 1.0;
    float volume = 1.0f;
};

enum class PickMode { Random, InTurn };

// A named set of variations with its volume, pick mode, voice limit, bus and
// the distances between which a 3D sound fades out.
struct SoundGroup {
    std::string name;
    std::vector<AudioClip> variations;
    float volume = 1.0f;
    PickMode pick = PickMode::Random;
    int voiceLimit = 0; // 0: no limit
    std::string bus;
    float nearDistance = 1.0f;
    float farDistance = 50.0f;
    bool loop = false;
};

struct Playlist {
    std::string name;
    std::vector<AudioClip> clips;
    double crossFade = 1.0;
};

// The authored sound set: content/audio.json.
class AudioLibrary {
public:
    // A missing file is an empty library; a malformed one is an error naming
    // the file and the group or playlist. A number outside its range (volumes
    // 0 to 1, clip lengths above 0, ...) is a warning naming the same and the
    // key, and the key's default is used. Clip files are looked for beside
    // it (content paths): a clip's length is the file's own, and one that is
    // there but unreadable is a warning.
    static AudioLibrary load(const std::filesystem::path& file);

    const SoundGroup* group(const std::string& name) const;
    const Playlist* playlist(const std::string& name) const;
    float busVolume(const std::string& bus) const;
    int musicPlayerCount() const { return musicPlayers_; }

private:
    std::map<std::string, SoundGroup, std::less<>> groups_;
    std::map<std::string, Playlist, std::less<>> playlists_;
    std::map<std::string, float, std::less<>> buses_;
    int musicPlayers_ = 1;
};

} // namespace engine

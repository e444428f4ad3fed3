#include "engine/audio/AudioLibrary.h"

#include <stdexcept>

#include "engine/audio/SoundFile.h"
#include "engine/base/Log.h"
#include "engine/data/Json.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The file's own length when it is there; otherwise the authored one stands.
void measure(AudioClip& clip, const std::filesystem::path& contentRoot)
{
    const std::filesystem::path file = contentRoot / clip.file;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return;
    }
    auto length = SoundFile::length(file);
    if (const double* seconds = std::get_if<double>(&length)) {
        clip.length = *seconds;
    } else {
        Log::warning(std::get<std::string>(length) + "; its authored length of " +
                         std::to_string(clip.length) + " seconds stands",
                     clip.file);
    }
}

std::vector<AudioClip> readClips(const Json& list, const std::string& where,
                                 const std::filesystem::path& root)
{
    if (!list.is_array()) {
        throw std::runtime_error(where + ": the clips must be a list");
    }
    std::vector<AudioClip> clips;
    for (const Json& entry : list) {
        if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string()) {
            throw std::runtime_error(where + ": each clip needs a \"file\"");
        }
        AudioClip clip;
        clip.file = entry["file"].get<std::string>();
        clip.length = entry.value("length", 1.0);
        clip.volume = entry.value("volume", 1.0f);
        if (!(clip.length > 0.0)) {
            throw std::runtime_error(where + ": clip '" + clip.file + "' needs a length above 0");
        }
        measure(clip, root);
        clips.push_back(std::move(clip));
    }
    return clips;
}

SoundGroup readGroup(const std::string& name, const Json& entry, const std::string& where,
                     const std::filesystem::path& root)
{
    SoundGroup group;
    group.name = name;
    group.variations = readClips(entry.value("variations", Json::array()), where, root);
    group.volume = entry.value("volume", 1.0f);
    const std::string pick = entry.value("pick", std::string("random"));
    if (pick != "random" && pick != "inTurn") {
        throw std::runtime_error(where + ": \"pick\" is \"random\" or \"inTurn\", not \"" + pick + "\"");
    }
    group.pick = pick == "random" ? PickMode::Random : PickMode::InTurn;
    group.voiceLimit = entry.value("voiceLimit", 0);
    group.bus = entry.value("bus", std::string{});
    group.nearDistance = entry.value("nearDistance", 1.0f);
    group.farDistance = entry.value("farDistance", 50.0f);
    group.loop = entry.value("loop", false);
    return group;
}

} // namespace

AudioLibrary AudioLibrary::load(const std::filesystem::path& file)
{
    AudioLibrary library;
    if (!std::filesystem::exists(file)) {
        return library;
    }
    const Json document = readJsonFile(file);
    const std::string name = file.string();
    const std::filesystem::path root = file.parent_path();
    try {
        if (document.contains("groups")) {
            for (const auto& [group, entry] : document.at("groups").items()) {
                library.groups_[group] = readGroup(group, entry, "sound group '" + group + "'", root);
            }
        }
        if (document.contains("playlists")) {
            for (const auto& [playlist, entry] : document.at("playlists").items()) {
                const std::string where = "playlist '" + playlist + "'";
                Playlist read{playlist, readClips(entry.value("clips", Json::array()), where, root),
                              entry.value("crossFade", 1.0)};
                library.playlists_[playlist] = std::move(read);
            }
        }
        if (document.contains("buses")) {
            for (const auto& [bus, volume] : document.at("buses").items()) {
                library.buses_[bus] = volume.get<float>();
            }
        }
        library.musicPlayers_ = std::max(1, document.value("musicPlayers", 1));
    } catch (const std::exception& error) {
        throw std::runtime_error(name + ": " + error.what());
    }
    return library;
}

const SoundGroup* AudioLibrary::group(const std::string& name) const
{
    const auto found = groups_.find(name);
    return found == groups_.end() ? nullptr : &found->second;
}

const Playlist* AudioLibrary::playlist(const std::string& name) const
{
    const auto found = playlists_.find(name);
    return found == playlists_.end() ? nullptr : &found->second;
}

float AudioLibrary::busVolume(const std::string& bus) const
{
    const auto found = buses_.find(bus);
    return found == buses_.end() ? 1.0f : found->second;
}

} // namespace engine

/*
 * Reads the audio settings file into sound groups, playlists, bus volumes and a music player
 * count, and answers lookups by name. Wrong structure or a wrong type throws an error that names
 * the place, which the where text collects on its way down from file to group to clip. A number
 * out of range only costs a warning and becomes its default. Clip lengths come from the sound
 * files where these can be measured.
 */
#include "engine/audio/AudioLibrary.h"

#include <stdexcept>

#include "engine/audio/SoundFile.h"
#include "engine/base/Log.h"
#include "engine/base/NumberRange.h"
#include "engine/base/QuotedText.h"
#include "engine/data/Json.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// What the authored numbers may be; out of range, a number is a warning and
// its default is used.
constexpr NumberRange kVolume{0.0, 1.0};
// The lower limit is above 0, so an authored length of 0 is out of range and becomes the default.
constexpr NumberRange kClipLength{0.001, 86400.0};
constexpr NumberRange kDistance{0.0, 1e6};
constexpr NumberRange kVoiceLimit{0.0, 1000.0};
constexpr NumberRange kCrossFade{0.0, 60.0};
constexpr NumberRange kMusicPlayers{1.0, 16.0};

// The file's own length when it is there; otherwise the authored one stands.
void measure(AudioClip& clip, const std::filesystem::path& contentRoot)
{
    const std::filesystem::path file = contentRoot / clip.file;
    // With an error code the check does not throw; a file that is missing or cannot be examined
    // quietly keeps the authored length.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return;
    }
    auto length = SoundFile::length(file);
    // The result holds either the seconds or a text that says what went wrong.
    if (const double* seconds = std::get_if<double>(&length)) {
        clip.length = *seconds;
    } else {
        Log::warning(std::get<std::string>(length) + "; its authored length of " +
                         std::to_string(clip.length) + " seconds stands",
                     clip.file);
    }
}

// Marked as not returning, so the checks that call it need no return of their own.
[[noreturn]] void fail(const std::string& where, const std::string& problem)
{
    throw std::runtime_error(where + ": " + problem);
}

// Hands back the same object, not a copy, so that load() can loop over items() of the result: the
// entries still live in the document.
const Json& objectAt(const Json& value, const std::string& where, const char* what)
{
    if (!value.is_object()) {
        fail(where, std::string("must be an object of ") + what);
    }
    return value;
}

// Three outcomes: a missing key gives the fallback, a value that is not a number throws, and a
// number goes through the range check. A volume of 1.5 is thus warned about and read as 1.0. The
// fallback itself is not checked.
double number(const Json& entry, const char* key, double fallback, NumberRange range,
              const std::string& where)
{
    if (!entry.contains(key)) {
        return fallback;
    }
    // Indexing a constant JSON object requires that the key exists, which the test above ensures.
    const Json& value = entry[key];
    if (!value.is_number()) {
        fail(where, "\"" + std::string(key) + "\" must be a number");
    }
    return checkedNumber(value.get<double>(), range, fallback, key, where);
}

float volume(const Json& entry, const char* key, const std::string& where)
{
    return static_cast<float>(number(entry, key, 1.0, kVolume, where));
}

std::string text(const Json& entry, const char* key, const std::string& fallback, const std::string& where)
{
    if (!entry.contains(key)) {
        return fallback;
    }
    if (!entry[key].is_string()) {
        fail(where, "\"" + std::string(key) + "\" must be a text");
    }
    return entry[key].get<std::string>();
}

// A missing list is no error and gives no clips. One bad entry throws and so ends the whole load.
std::vector<AudioClip> readClips(const Json& owner, const char* key, const std::string& where,
                                 const std::filesystem::path& root)
{
    if (!owner.contains(key)) {
        return {};
    }
    const Json& list = owner[key];
    if (!list.is_array()) {
        fail(where, "\"" + std::string(key) + "\" must be a list of clips");
    }
    std::vector<AudioClip> clips;
    for (const Json& entry : list) {
        if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string()) {
            fail(where, "each clip needs a \"file\"");
        }
        AudioClip clip;
        clip.file = entry["file"].get<std::string>();
        const std::string clipWhere = where + ", clip " + quotedText(clip.file);
        clip.length = number(entry, "length", 1.0, kClipLength, clipWhere);
        clip.volume = volume(entry, "volume", clipWhere);
        // Comes after the authored length is read, since it overwrites it: with 2 authored and a
        // file of 3.4 seconds, the clip gets 3.4. If the file cannot be measured, the authored
        // value or the default of 1 remains.
        measure(clip, root);
        clips.push_back(std::move(clip));
    }
    return clips;
}

SoundGroup readGroup(const std::string& name, const Json& entry, const std::string& where,
                     const std::filesystem::path& root)
{
    objectAt(entry, where, "settings");
    SoundGroup group;
    group.name = name;
    group.variations = readClips(entry, "variations", where, root);
    group.volume = volume(entry, "volume", where);
    const std::string pick = text(entry, "pick", "random", where);
    // Checked against both words first, so the choice below can treat whatever is not random as in
    // turn.
    if (pick != "random" && pick != "inTurn") {
        fail(where, "\"pick\" is \"random\" or \"inTurn\", not " + quotedText(pick));
    }
    group.pick = pick == "random" ? PickMode::Random : PickMode::InTurn;
    // The cast drops a fraction: 2.9 becomes 2.
    group.voiceLimit = static_cast<int>(number(entry, "voiceLimit", 0.0, kVoiceLimit, where));
    group.bus = text(entry, "bus", {}, where);
    group.nearDistance = static_cast<float>(number(entry, "nearDistance", 1.0, kDistance, where));
    group.farDistance = static_cast<float>(number(entry, "farDistance", 50.0, kDistance, where));
    // Tested before value() reads it, so that a wrong type is reported with the group's name and
    // not as a bare JSON error.
    if (entry.contains("loop") && !entry["loop"].is_boolean()) {
        fail(where, "\"loop\" must be true or false");
    }
    group.loop = entry.value("loop", false);
    return group;
}

} // namespace

AudioLibrary AudioLibrary::load(const std::filesystem::path& file)
{
    AudioLibrary library;
    // A missing file is not an error: the library comes back without groups, playlists or buses.
    if (!std::filesystem::exists(file)) {
        return library;
    }
    const Json document = readJsonFile(file);
    const std::string name = file.string();
    // Clip paths are relative to the folder of the settings file.
    const std::filesystem::path root = file.parent_path();
    objectAt(document, name, "groups, playlists, buses and musicPlayers");
    if (document.contains("groups")) {
        for (const auto& [group, entry] :
             objectAt(document["groups"], name + ": \"groups\"", "sound groups").items()) {
            library.groups_[group] =
                readGroup(group, entry, name + ": sound group " + quotedText(group), root);
        }
    }
    if (document.contains("playlists")) {
        for (const auto& [playlist, entry] :
             objectAt(document["playlists"], name + ": \"playlists\"", "playlists").items()) {
            const std::string where = name + ": playlist " + quotedText(playlist);
            objectAt(entry, where, "settings");
            library.playlists_[playlist] = Playlist{playlist, readClips(entry, "clips", where, root),
                                                    number(entry, "crossFade", 1.0, kCrossFade, where)};
        }
    }
    if (document.contains("buses")) {
        for (const auto& [bus, level] :
             objectAt(document["buses"], name + ": \"buses\"", "bus volumes").items()) {
            const std::string where = name + ": bus " + quotedText(bus);
            // Bus entries are bare numbers, not objects with keys, so number() does not fit and
            // its type check is repeated here.
            if (!level.is_number()) {
                fail(where, "the volume must be a number");
            }
            library.buses_[bus] =
                static_cast<float>(checkedNumber(level.get<double>(), kVolume, 1.0, bus, where));
        }
    }
    // Read from the top level of the document; without the key it is 1.
    library.musicPlayers_ = static_cast<int>(number(document, "musicPlayers", 1.0, kMusicPlayers, name));
    return library;
}

// Gives null for an unknown name. The pointer leads into the library's own map, so it must not
// outlive the library.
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

// A bus without an authored volume counts as full volume, so callers need not tell unknown buses
// apart.
float AudioLibrary::busVolume(const std::string& bus) const
{
    const auto found = buses_.find(bus);
    return found == buses_.end() ? 1.0f : found->second;
}

} // namespace engine

/*
 * Turns a timeline JSON document into an immutable asset. load reads the file, then hands each
 * track entry to readTrack, which picks the members to read by the entry's kind. The readers
 * simply throw on missing or mistyped members; load catches that in one place and adds the file
 * and the position reached.
 */
#include "engine/timeline/TimelineAsset.h"

#include <stdexcept>

#include "engine/core/MethodArgumentJson.h"
#include "engine/data/Json.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Each clip is a [start, end] pair, so [[0, 2.5], [4, 6]] gives two clips, kept in the file's
// order.
std::vector<ActivationClip> readClips(const Json& entry)
{
    std::vector<ActivationClip> clips;
    for (const Json& clip : entry.at("clips")) {
        clips.push_back({clip.at(0).get<double>(), clip.at(1).get<double>()});
    }
    return clips;
}

TimelineTrack readTrack(const Json& entry)
{
    // Only the members that belong to the kind are filled; the others keep their defaults.
    TimelineTrack track;
    track.name = entry.at("name").get<std::string>();
    const std::string kind = entry.at("kind").get<std::string>();
    if (kind == "activation") {
        track.kind = TimelineTrack::Kind::Activation;
        track.clips = readClips(entry);
    } else if (kind == "camera") {
        track.kind = TimelineTrack::Kind::Camera;
        track.clips = readClips(entry);
    } else if (kind == "transform") {
        track.kind = TimelineTrack::Kind::Transform;
        track.curve = TransformCurve::fromJson(entry.at("curves"));
    } else if (kind == "audio") {
        track.kind = TimelineTrack::Kind::Audio;
        for (const Json& cue : entry.at("cues")) {
            track.cues.push_back({cue.at("time").get<double>(), cue.at("sound").get<std::string>(),
                                  cue.value("volume", 1.0f)});
        }
    } else if (kind == "signal") {
        track.kind = TimelineTrack::Kind::Signal;
        // A marker without an argument hands a null JSON value to methodArgumentFromJson.
        for (const Json& marker : entry.at("markers")) {
            track.markers.push_back({marker.at("time").get<double>(), marker.at("method").get<std::string>(),
                                     methodArgumentFromJson(marker.value("argument", Json()))});
        }
    } else {
        throw std::runtime_error("unknown track kind \"" + kind +
                                 "\" (one of activation, camera, transform, signal, audio)");
    }
    return track;
}

} // namespace

std::shared_ptr<const TimelineAsset> TimelineAsset::load(const std::filesystem::path& file)
{
    const Json document = readJsonFile(file);
    auto asset = std::make_shared<TimelineAsset>();
    asset->name_ = file.stem().string();
    // Follows the reading position for the error text: a missing duration is reported at "the
    // document", a bad track named Door at "track Door".
    std::string at = "the document";
    try {
        asset->duration_ = document.at("duration").get<double>();
        const Json tracks = document.value("tracks", Json::array());
        for (const Json& entry : tracks) {
            at = "track " + entry.value("name", std::string("?"));
            asset->tracks_.push_back(readTrack(entry));
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ", " + at + ": " + error.what());
    }
    return asset;
}

} // namespace engine

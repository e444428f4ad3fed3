/*
 * Records each call as text in events_ and keeps volumes and started files in lists of their own,
 * which the queries search from the newest entry back.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/base/Numbers.h"

namespace engine {

void RecordingAudioOutput::voiceStarted(std::uint64_t voice, const std::string& file, float volume, bool loop)
{
    events_.push_back("start " + std::to_string(voice) + " " + file + (loop ? " loop" : ""));
    volumes_.emplace_back(voice, volume);
    started_.emplace_back(voice, file);
}

void RecordingAudioOutput::voiceVolume(std::uint64_t voice, float volume)
{
    // Adds no event, so the volumes a music player sends on each advance do not crowd the event
    // list.
    volumes_.emplace_back(voice, volume);
}

void RecordingAudioOutput::voicePaused(std::uint64_t voice, bool paused)
{
    events_.push_back((paused ? "pause " : "resume ") + std::to_string(voice));
}

void RecordingAudioOutput::voiceStopped(std::uint64_t voice)
{
    events_.push_back("stop " + std::to_string(voice));
}

float RecordingAudioOutput::lastVolume(std::uint64_t voice) const
{
    // After 0.5 and then 0.2 for voice 3, this gives 0.2. clear() keeps the volumes, so a voice
    // from before it still has an answer.
    for (auto it = volumes_.rbegin(); it != volumes_.rend(); ++it) {
        if (it->first == voice) {
            return it->second;
        }
    }
    return -1.0f;
}

std::vector<std::string> RecordingAudioOutput::startedFiles() const
{
    std::vector<std::string> files;
    files.reserve(started_.size());
    for (const auto& voiceAndFile : started_) {
        files.push_back(voiceAndFile.second);
    }
    return files;
}

float RecordingAudioOutput::lastVolumeOf(const std::string& file) const
{
    // A file played twice has two voices, and the later one decides.
    for (auto it = started_.rbegin(); it != started_.rend(); ++it) {
        if (it->second == file) {
            return lastVolume(it->first);
        }
    }
    return -1.0f;
}

} // namespace engine

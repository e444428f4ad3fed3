/*
 * Plays numbered voices on a fixed set of mixer channels. voiceStarted() loads the file through
 * chunk(), takes a free channel and records the pair in two maps, one for each direction; the
 * other voice calls go through channelOf() to reach the channel. Channels are reused once a sound
 * ends, so the maps are mended when a new voice takes one over. open_ guards the calls into the
 * mixer, before the device is open and after close().
 */
#include "engine/window/MixerAudioOutput.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr int kChannels = 32;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64; values outside are clamped first.
int mixerVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

void MixerAudioOutput::ChunkDeleter::operator()(Mix_Chunk* chunk) const
{
    Mix_FreeChunk(chunk);
}

MixerAudioOutput::MixerAudioOutput(std::filesystem::path contentFolder)
    : contentFolder_(std::move(contentFolder))
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("no audio device, the game is silent: ") + SDL_GetError());
        return;
    }
    // The result is not checked: a format that fails to initialise shows up later, when chunk()
    // cannot load a file.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::warning(std::string("no audio device, the game is silent: ") + Mix_GetError());
        // Undoes the steps taken so far, as close() does nothing while open_ is false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

MixerAudioOutput::~MixerAudioOutput()
{
    close();
}

void MixerAudioOutput::close()
{
    if (!open_) {
        return;
    }
    open_ = false;
    // Playing stops before the chunks are freed, and they are freed while the mixer is still open.
    // The rest undoes the constructor in reverse order.
    Mix_HaltChannel(-1);
    chunks_.clear();
    channels_.clear();
    voiceOnChannel_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioOutput::voiceStarted(std::uint64_t voice, const std::string& file, float volume, bool loop)
{
    if (!open_) {
        return;
    }
    Mix_Chunk* sound = chunk(file);
    if (!sound) {
        return;
    }
    // Channel -1 asks for the first free one; a loop count of -1 repeats without end and 0 plays
    // once.
    const int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy: this voice is not heard.
        return;
    }
    // The voice that had this channel has ended. If voice 5 played on channel 3 and voice 9 now
    // gets it, 5 is forgotten here, so a late stop of 5 does not silence 9.
    if (auto previous = voiceOnChannel_.find(channel); previous != voiceOnChannel_.end()) {
        channels_.erase(previous->second);
    }
    Mix_Volume(channel, mixerVolume(volume));
    channels_[voice] = channel;
    voiceOnChannel_[channel] = voice;
}

void MixerAudioOutput::voiceVolume(std::uint64_t voice, float volume)
{
    if (const int channel = channelOf(voice); channel >= 0) {
        Mix_Volume(channel, mixerVolume(volume));
    }
}

void MixerAudioOutput::voicePaused(std::uint64_t voice, bool paused)
{
    if (const int channel = channelOf(voice); channel >= 0) {
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

void MixerAudioOutput::voiceStopped(std::uint64_t voice)
{
    if (const int channel = channelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
    }
    // Runs for a voice that ended by itself too, whose records would otherwise stay.
    if (auto found = channels_.find(voice); found != channels_.end()) {
        voiceOnChannel_.erase(found->second);
        channels_.erase(found);
    }
}

Mix_Chunk* MixerAudioOutput::chunk(const std::string& file)
{
    if (auto found = chunks_.find(file); found != chunks_.end()) {
        return found->second.get();
    }
    if (missing_.contains(file)) {
        return nullptr;
    }
    const std::filesystem::path path = contentFolder_ / file;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::warning("sound file is missing; its sounds are silent", path.string());
        missing_[file] = true;
        return nullptr;
    }
    Mix_Chunk* loaded = Mix_LoadWAV(path.c_str());
    if (!loaded) {
        Log::warning(std::string("sound file cannot be read; its sounds are silent: ") + Mix_GetError(),
                     path.string());
        // Remembered for this object's lifetime: a file that appears later is not tried again.
        missing_[file] = true;
        return nullptr;
    }
    return chunks_.emplace(file, Chunk(loaded)).first->second.get();
}

int MixerAudioOutput::channelOf(std::uint64_t voice) const
{
    if (!open_) {
        return -1;
    }
    const auto found = channels_.find(voice);
    if (found == channels_.end()) {
        return -1;
    }
    const int channel = found->second;
    // A finished sound leaves its record behind, so the mixer is asked whether the channel is
    // still in use.
    return Mix_Playing(channel) || Mix_Paused(channel) ? channel : -1;
}

} // namespace engine

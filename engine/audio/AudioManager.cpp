/*
 * Turns play requests by group name into voices, then moves the voices and the music players on
 * from a hook on the Animation phase. Each play and play3D goes through start(), which looks the
 * group up, makes room under its voice limit, picks a variation and adds the voice to voices_. The
 * stop methods leave stopped voices in that list, and advance() removes them. Sounds and music
 * draw ids from one counter, so an id stands for one voice at the output. Volume setters here just
 * store a value, which later volume calculations read.
 */
#include "engine/audio/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioOutput.h"
#include "engine/base/Random.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

AudioManager::AudioManager(Runtime& runtime)
    : runtime_(runtime), library_(AudioLibrary::load(runtime.content().root() / "audio.json")),
      output_(std::make_shared<NullAudioOutput>())
{
    // Each player gets a callback that captures this and a reference to playlistMasterVolume_, so
    // the manager must stay at one address for as long as its players live.
    for (int i = 0; i < library_.musicPlayerCount(); ++i) {
        musicPlayers_.push_back(std::make_unique<MusicPlayer>(
            library_, output_, [this] { return nextVoiceId_++; }, playlistMasterVolume_));
    }
    // hook_ is the last member declared, so it is destroyed before the voices and players that
    // advance() works on.
    hook_ = runtime.addPhaseHook(FramePhase::Animation, [this] { advance(); });
}

AudioManager::~AudioManager() = default;

void AudioManager::setOutput(std::shared_ptr<AudioOutput> output)
{
    // A player keeps the output it was built with, so the players are rebuilt to use the new one.
    // The new players start with no playlist, full volume, and neither paused nor muted.
    output_ = std::move(output);
    musicPlayers_.clear();
    for (int i = 0; i < library_.musicPlayerCount(); ++i) {
        musicPlayers_.push_back(std::make_unique<MusicPlayer>(
            library_, output_, [this] { return nextVoiceId_++; }, playlistMasterVolume_));
    }
}

float AudioManager::gainOf(const SoundGroup& group) const
{
    // A volume set at run time replaces the authored bus volume rather than scaling it: authored
    // 0.5, set to 0.8, with a master of 0.5 gives 0.8 x 0.5 = 0.4. The group's own volume is not
    // part of this factor.
    float bus = library_.busVolume(group.bus);
    for (const auto& [name, volume] : busVolumes_) {
        if (name == group.bus) {
            bus = volume;
        }
    }
    return bus * masterVolume_;
}

std::optional<Vector3> AudioManager::listenerPosition() const
{
    if (Object* listener = listener_.get()) {
        return listener->transform().position();
    }
    return std::nullopt;
}

int AudioManager::pickVariation(const SoundGroup& group)
{
    // The count must not be 0, since the in-turn branch divides by it; start() turns away groups
    // without variations before calling this.
    const int count = static_cast<int>(group.variations.size());
    if (group.pick == PickMode::Random) {
        return runtime_.random().range(0, count);
    }
    for (auto& [name, next] : nextInTurn_) {
        if (name == group.name) {
            const int picked = next % count;
            next = (picked + 1) % count;
            return picked;
        }
    }
    // The first in-turn pick is 0, so the stored next one is 1, or 0 when there is a single
    // variation. With three variations the picks run 0, 1, 2, 0.
    nextInTurn_.emplace_back(group.name, 1 % count);
    return 0;
}

void AudioManager::enforceVoiceLimit(const SoundGroup& group)
{
    if (group.voiceLimit <= 0) {
        return;
    }
    int playing = 0;
    // Walks from the newest voice to the oldest and runs before the new voice is added, so it
    // leaves one place free. With a limit of 3, the two newest voices stay and older ones stop,
    // and the new voice makes three. Voices still waiting out their delay count too, as they are
    // already in voices_.
    for (auto it = voices_.rbegin(); it != voices_.rend(); ++it) {
        if ((*it)->groupName() == group.name && !(*it)->stopped_ && ++playing >= group.voiceLimit) {
            // The oldest voices give way to the new one.
            (*it)->stop();
        }
    }
}

PlayingSound AudioManager::start(const std::string& groupName, float volume, double delay,
                                 const Vector3* position, Object* at, bool follow)
{
    const SoundGroup* group = library_.group(groupName);
    if (!group || group->variations.empty()) {
        Log::warning("no sound group '" + groupName + "' with variations in the sound set");
        // The caller gets a voice even on failure, so it can use the result without a null check.
        // That voice has variation -1 and is neither begun nor added to voices_. The empty group
        // is static so that it outlives this call.
        static const SoundGroup none;
        return PlayingSound(new SoundVoice(nextVoiceId_++, group ? *group : none, -1, volume, output_));
    }
    enforceVoiceLimit(*group);
    PlayingSound voice(new SoundVoice(nextVoiceId_++, *group, pickVariation(*group), volume, output_));
    if (position) {
        voice->is3D_ = true;
        voice->position_ = *position;
    }
    if (at) {
        voice->is3D_ = true;
        voice->position_ = at->transform().position();
        voice->at_ = at->ref();
        voice->follow_ = follow;
    }
    voice->delay_ = delay;
    // A delayed voice is stored without being begun; its time runs down through the scaled delta
    // that advance() hands it.
    if (delay <= 0.0) {
        voice->begin(gainOf(*group), listenerPosition());
    }
    voices_.push_back(voice);
    return voice;
}

PlayingSound AudioManager::play(const std::string& group, float volume, double delay)
{
    return start(group, volume, delay, nullptr, nullptr, false);
}

PlayingSound AudioManager::play3D(const std::string& group, const Vector3& position, float volume,
                                  double delay)
{
    return start(group, volume, delay, &position, nullptr, false);
}

PlayingSound AudioManager::play3D(const std::string& group, Object& at, bool follow, float volume,
                                  double delay)
{
    return start(group, volume, delay, nullptr, &at, follow);
}

void AudioManager::stop(const std::string& group)
{
    for (const PlayingSound& voice : voices_) {
        if (voice->groupName() == group) {
            voice->stop();
        }
    }
}

void AudioManager::stop(const std::string& group, const Object& at)
{
    for (const PlayingSound& voice : voices_) {
        if (voice->groupName() == group && voice->at_.get() == &at) {
            voice->stop();
        }
    }
}

void AudioManager::stopAt(const Object& at)
{
    // Matches the object a voice was started at, whether or not the voice follows it.
    for (const PlayingSound& voice : voices_) {
        if (voice->at_.get() == &at) {
            voice->stop();
        }
    }
}

void AudioManager::stopBus(const std::string& bus)
{
    for (const PlayingSound& voice : voices_) {
        if (voice->group_.bus == bus) {
            voice->stop();
        }
    }
}

void AudioManager::stopAll()
{
    for (const PlayingSound& voice : voices_) {
        voice->stop();
    }
}

bool AudioManager::isGroupPlaying(const std::string& group) const
{
    return std::any_of(voices_.begin(), voices_.end(), [&](const PlayingSound& voice) {
        return voice->groupName() == group && voice->isPlaying();
    });
}

float AudioManager::groupVolume(const std::string& group) const
{
    const SoundGroup* found = library_.group(group);
    return found ? found->volume : 1.0f;
}

void AudioManager::pauseAll()
{
    for (const PlayingSound& voice : voices_) {
        // Voices that are already paused are not recorded, so resumeAll() leaves them paused. A
        // second pauseAll() adds just what began playing since the first.
        if (!voice->paused_ && !voice->stopped_) {
            voice->setPaused(true);
            pausedVoices_.push_back(voice);
        }
    }
    for (const auto& player : musicPlayers_) {
        if (!player->isPaused()) {
            player->pause();
            pausedPlayers_.push_back(player.get());
        }
    }
}

void AudioManager::resumeAll()
{
    for (const PlayingSound& voice : pausedVoices_) {
        voice->setPaused(false);
    }
    pausedVoices_.clear();
    for (MusicPlayer* player : pausedPlayers_) {
        player->resume();
    }
    pausedPlayers_.clear();
}

void AudioManager::setMasterVolume(float volume)
{
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioManager::setPlaylistMasterVolume(float volume)
{
    playlistMasterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioManager::setBusVolume(const std::string& bus, float volume)
{
    for (auto& [name, level] : busVolumes_) {
        if (name == bus) {
            level = std::clamp(volume, 0.0f, 1.0f);
            return;
        }
    }
    busVolumes_.emplace_back(bus, std::clamp(volume, 0.0f, 1.0f));
}

void AudioManager::advance()
{
    const double realDelta = runtime_.time().unscaledDelta();
    const double scaledDelta = runtime_.time().delta();
    const std::optional<Vector3> listener = listenerPosition();
    // The loop walks a copy, so a sound started while a voice advances can grow voices_ without
    // breaking the iteration. The gain is worked out anew for each voice, which is how changed bus
    // and master volumes reach sounds already playing.
    for (const PlayingSound& voice : std::vector<PlayingSound>(voices_)) {
        voice->advance(realDelta, scaledDelta, gainOf(voice->group_), listener);
    }
    std::erase_if(voices_, [](const PlayingSound& voice) { return voice->stopped_; });
    // Stopped voices leave this list as well; otherwise it would hold on to them until the next
    // resumeAll().
    std::erase_if(pausedVoices_, [](const PlayingSound& voice) { return voice->stopped_; });
    for (const auto& player : musicPlayers_) {
        player->advance(realDelta);
    }
}

} // namespace engine

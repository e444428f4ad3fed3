/*
 * Plays a playlist through at most two voices: current_, which is coming in or at full level, and
 * leaving_, which is fading out. advance() moves the levels, starts the next clip when the current
 * one nears its end, and sends the resulting volumes. Clip ends are judged from elapsed time and
 * the clip's length, as the output never reports back. Song indexes refer to playlist_, so that
 * pointer must be set before begin() runs.
 */
#include "engine/audio/MusicPlayer.h"

#include <algorithm>

#include "engine/audio/AudioOutput.h"
#include "engine/base/Log.h"

namespace engine {

MusicPlayer::MusicPlayer(const AudioLibrary& library, std::shared_ptr<AudioOutput> output,
                         std::function<std::uint64_t()> nextVoiceId, const float& masterVolume)
    : library_(library), output_(std::move(output)), nextVoiceId_(std::move(nextVoiceId)),
      masterVolume_(masterVolume)
{
}

const Playlist* MusicPlayer::find(const std::string& name) const
{
    const Playlist* found = library_.playlist(name);
    if (!found || found->clips.empty()) {
        Log::warning("no playlist '" + name + "' with clips in the sound set");
    }
    return found && !found->clips.empty() ? found : nullptr;
}

float MusicPlayer::gainOf(const Song& song) const
{
    // Looks the clip up in the present playlist_, so it fits current_ but not a song left over
    // from another list. A level of 0.5, clip volume 0.8, player volume 1 and master 0.5 give 0.2.
    const AudioClip& clip = playlist_->clips[static_cast<std::size_t>(song.index)];
    return muted_ ? 0.0f : std::clamp(song.level * clip.volume * volume_ * masterVolume_, 0.0f, 1.0f);
}

MusicPlayer::Song MusicPlayer::begin(int index, float level)
{
    Song song;
    song.voice = nextVoiceId_();
    song.index = index;
    song.level = level;
    const AudioClip& clip = playlist_->clips[static_cast<std::size_t>(index)];
    output_->voiceStarted(song.voice, clip.file, gainOf(song), false);
    // A song begun while the player is paused is paused at once, so it waits for resume() like the
    // rest.
    if (paused_) {
        output_->voicePaused(song.voice, true);
    }
    return song;
}

void MusicPlayer::end(std::optional<Song>& song)
{
    if (song) {
        output_->voiceStopped(song->voice);
        song.reset();
    }
}

void MusicPlayer::startPlaylist(const std::string& name)
{
    const Playlist* playlist = find(name);
    // An unknown or empty playlist leaves the present music playing.
    if (!playlist) {
        return;
    }
    end(leaving_);
    end(current_);
    playlist_ = playlist;
    playlistName_ = name;
    current_ = begin(0, 1.0f);
}

void MusicPlayer::changePlaylist(const std::string& name)
{
    const Playlist* playlist = find(name);
    if (!playlist) {
        return;
    }
    if (!current_) {
        startPlaylist(name);
        return;
    }
    // There is one slot for a leaving song, so one still fading out from an earlier change is cut
    // off here.
    end(leaving_);
    // The floor keeps the divisions below finite when the playlist has no cross-fade.
    const double seconds = std::max(playlist->crossFade, 1e-6);
    leaving_ = current_;
    leaving_->target = 0.0f;
    // The rate is taken from the level reached so far, so a song that was still coming in also
    // needs the whole time to go out: level 0.5 over 2 seconds falls by 0.25 a second.
    leaving_->fadeRate = leaving_->level / seconds;
    // The leaving song keeps its old playlist's clip data for its volume.
    leavingClipVolume_ = playlist_->clips[static_cast<std::size_t>(leaving_->index)].volume;
    // This has to come after the old clip's volume is read, because the leaving index belongs to
    // the old list, and before begin(), which reads the new one.
    playlist_ = playlist;
    playlistName_ = name;
    current_ = begin(0, 0.0f);
    current_->target = 1.0f;
    current_->fadeRate = 1.0 / seconds;
}

void MusicPlayer::stop()
{
    end(leaving_);
    end(current_);
    fade_.cancel();
}

void MusicPlayer::fadeTo(float volume, double seconds, std::function<void()> onDone)
{
    // The fade starts from the volume reached so far and moves on in advance(), so it holds while
    // the player is paused or has no song.
    fade_.start(volume_, std::clamp(volume, 0.0f, 1.0f), seconds, std::move(onDone));
}

void MusicPlayer::setVolume(float volume)
{
    // A running fade would overwrite the new volume at the next advance().
    fade_.cancel();
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    sendVolumes();
}

void MusicPlayer::pause()
{
    if (paused_) {
        return;
    }
    paused_ = true;
    for (const auto* song : {&current_, &leaving_}) {
        if (*song) {
            output_->voicePaused((*song)->voice, true);
        }
    }
}

void MusicPlayer::resume()
{
    if (!paused_) {
        return;
    }
    paused_ = false;
    for (const auto* song : {&current_, &leaving_}) {
        if (*song) {
            output_->voicePaused((*song)->voice, false);
        }
    }
}

void MusicPlayer::mute()
{
    // Muting affects just the volumes sent: songs go on counting time and changing, so unmute()
    // comes back in at a later point in the music.
    muted_ = true;
    sendVolumes();
}

void MusicPlayer::unmute()
{
    muted_ = false;
    sendVolumes();
}

void MusicPlayer::sendVolumes()
{
    if (current_) {
        output_->voiceVolume(current_->voice, gainOf(*current_));
    }
    if (leaving_) {
        output_->voiceVolume(leaving_->voice,
                             muted_ ? 0.0f : leaving_->level * leavingClipVolume_ * volume_ * masterVolume_);
    }
}

void MusicPlayer::advance(double realDelta)
{
    // Fades count real time and hold while paused.
    if (paused_ || !current_) {
        return;
    }
    volume_ = fade_.advance(volume_, realDelta);
    for (auto* song : {&current_, &leaving_}) {
        if (*song && (*song)->level != (*song)->target) {
            // The step is cut at the target, so a level never overshoots: 0.9 plus a step of 0.2
            // stops at 1.
            const float step = static_cast<float>((*song)->fadeRate * realDelta);
            (*song)->level = (*song)->level < (*song)->target
                                 ? std::min((*song)->level + step, (*song)->target)
                                 : std::max((*song)->level - step, (*song)->target);
        }
    }
    if (leaving_ && leaving_->level <= 0.0f) {
        end(leaving_);
    }
    // Checked again because a fade's onDone that stops the player would leave no current song.
    if (!current_) {
        return;
    }
    current_->elapsed += realDelta;
    const AudioClip& clip = playlist_->clips[static_cast<std::size_t>(current_->index)];
    const double crossFade = std::min(playlist_->crossFade, clip.length);
    // A 60 second clip with a 2 second cross-fade hands over at 58 seconds. A list of one clip
    // gives next = 0 and fades the clip into itself.
    if (current_->elapsed >= clip.length - crossFade) {
        // The next song (the list loops) comes in as this one goes out.
        const int next = (current_->index + 1) % static_cast<int>(playlist_->clips.size());
        end(leaving_);
        leaving_ = current_;
        leavingClipVolume_ = clip.volume;
        const double seconds = std::max(crossFade, 1e-6);
        leaving_->target = 0.0f;
        leaving_->fadeRate = leaving_->level / seconds;
        // Without a cross-fade the next song enters at full level instead of rising from 0.
        current_ = begin(next, crossFade > 0.0 ? 0.0f : 1.0f);
        current_->target = 1.0f;
        current_->fadeRate = 1.0 / seconds;
    }
    sendVolumes();
}

} // namespace engine

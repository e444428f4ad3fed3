/*
 * Runs one voice from creation to its end. The constructor picks the clip; repeated advance calls
 * then count down the delay, let begin hand the clip to the output, and from there on move the
 * fade and send changed volumes. The voice ends through stop, called from outside or by advance
 * when a clip that does not loop runs out. No code here clears stopped_, so an ended voice stays
 * ended.
 */
#include "engine/audio/SoundVoice.h"

#include <algorithm>

#include "engine/audio/AudioOutput.h"

namespace engine {

SoundVoice::SoundVoice(std::uint64_t id, const SoundGroup& group, int variation, float playVolume,
                       std::shared_ptr<AudioOutput> output)
    : id_(id), group_(group), variation_(variation), volume_(group.volume * playVolume),
      output_(std::move(output))
{
    // An index outside the group's variations leaves the voice stopped but never started, so the
    // output hears nothing of it.
    if (variation >= 0 && static_cast<std::size_t>(variation) < group.variations.size()) {
        clip_ = group.variations[static_cast<std::size_t>(variation)];
    } else {
        stopped_ = true;
    }
}

void SoundVoice::fadeTo(float volume, double seconds)
{
    if (!stopped_) {
        fade_.start(volume_, volume, seconds);
    }
}

void SoundVoice::stop()
{
    if (stopped_) {
        return;
    }
    stopped_ = true;
    if (started_) {
        output_->voiceStopped(id_);
    }
}

void SoundVoice::setPaused(bool paused)
{
    if (paused_ == paused) {
        return;
    }
    paused_ = paused;
    if (started_ && !stopped_) {
        output_->voicePaused(id_, paused);
    }
}

float SoundVoice::attenuation(const std::optional<Vector3>& listener) const
{
    if (!is3D_ || !listener) {
        return 1.0f;
    }
    const float distance = glm::length(position_ - *listener);
    if (distance <= group_.nearDistance) {
        return 1.0f;
    }
    // The second test keeps the division below from meeting a zero or negative span.
    if (distance >= group_.farDistance || group_.farDistance <= group_.nearDistance) {
        return 0.0f;
    }
    // Falls linearly between the two distances: near 2, far 10 and distance 4 give 1 - 2 / 8 =
    // 0.75.
    return 1.0f - (distance - group_.nearDistance) / (group_.farDistance - group_.nearDistance);
}

void SoundVoice::begin(float gain, const std::optional<Vector3>& listener)
{
    started_ = true;
    sentVolume_ = std::clamp(volume_ * clip_.volume * gain * attenuation(listener), 0.0f, 1.0f);
    output_->voiceStarted(id_, clip_.file, sentVolume_, group_.loop);
}

void SoundVoice::send(float gain, const std::optional<Vector3>& listener)
{
    const float level = std::clamp(volume_ * clip_.volume * gain * attenuation(listener), 0.0f, 1.0f);
    if (level != sentVolume_) {
        sentVolume_ = level;
        output_->voiceVolume(id_, level);
    }
}

void SoundVoice::advance(double realDelta, double scaledDelta, float gain,
                         const std::optional<Vector3>& listener)
{
    if (stopped_ || paused_) {
        return;
    }
    if (follow_) {
        if (Object* target = at_.get()) {
            position_ = target->transform().position();
        }
    }
    if (!started_) {
        // Delayed plays count scaled time, so a pause holds them back.
        delay_ -= scaledDelta;
        if (delay_ <= 0.0) {
            begin(gain, listener);
        }
        // Also taken by the call that begins the voice, so elapsed time and the fade start with
        // the next one.
        return;
    }
    elapsed_ += realDelta;
    if (!group_.loop && elapsed_ >= clip_.length) {
        stop();
        return;
    }
    volume_ = fade_.advance(volume_, realDelta);
    send(gain, listener);
}

} // namespace engine

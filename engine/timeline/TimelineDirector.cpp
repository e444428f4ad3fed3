/*
 * Moves a playhead along a timeline and drives bound scene objects from it. A hook set in awake
 * calls advance in the animation phase, which steps the time, fires the markers and cues crossed,
 * poses the tracks and detects the end. Tracks find their targets by name through the bindings.
 * Beside the playhead, signalsFiredTo_ records how far markers have been handled, so that a step
 * fires only new ones.
 */
#include "engine/timeline/TimelineDirector.h"

#include <algorithm>

#include "engine/audio/AudioManager.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace engine {

// Only the track name is required; an absent key leaves that member of the target as it was.
void FieldCodec<TrackBinding>::assign(TrackBinding& target, const Json& value, FieldReader& reader)
{
    if (!value.is_object() || !value.contains("track")) {
        reader.fail("a track binding is {\"track\": name, \"object\": ref, \"component\": ref}");
    }
    for (const auto& [key, member] : value.items()) {
        if (key == "track") {
            FieldCodec<std::string>::assign(target.track, member, reader);
        } else if (key == "object") {
            FieldCodec<Ref<Object>>::assign(target.object, member, reader);
        } else if (key == "component") {
            FieldCodec<Ref<Component>>::assign(target.component, member, reader);
        } else {
            reader.fail("unknown track binding key \"" + key + "\"");
        }
    }
}

void TimelineDirector::describe(TypeBuilder<TimelineDirector>& type)
{
    // play is overloaded, so the cast is needed to pick the version without arguments.
    type.field("timeline", &TimelineDirector::timelinePath_)
        .field("bindings", &TimelineDirector::bindings_)
        .field("playOnAwake", &TimelineDirector::playOnAwake_)
        .field("updateMode", &TimelineDirector::updateMode_)
        .field("initialTime", &TimelineDirector::initialTime_)
        .method("Play", static_cast<void (TimelineDirector::*)()>(&TimelineDirector::play))
        .method("Pause", &TimelineDirector::pause)
        .method("Stop", &TimelineDirector::stop);
}

void TimelineDirector::awake()
{
    loadAuthoredTimeline();
    // The hook stays in place while the director is stopped or paused; advance returns early then.
    hook_ = Runtime::current()->addPhaseHook(FramePhase::Animation, [this] {
        if (!destroyRequested()) {
            advance();
        }
    });
}

void TimelineDirector::loadAuthoredTimeline()
{
    if (timelinePath_.empty()) {
        return;
    }
    // A failed load is logged, not passed on. asset_ stays as it was, and while it is null play()
    // does nothing.
    try {
        asset_ = TimelineAsset::load(Runtime::current()->content().root() / timelinePath_);
    } catch (const std::exception& error) {
        Log::error(std::string("cannot load timeline: ") + error.what(), logName());
    }
}

void TimelineDirector::onEnable()
{
    if (playOnAwake_) {
        state_ = State::Stopped;
        play();
    }
}

void TimelineDirector::onDisable()
{
    stop();
}

void TimelineDirector::play(std::shared_ptr<const TimelineAsset> timeline)
{
    // Without the stop, play() would return early while playing, or resume at the old time when
    // paused.
    stop();
    asset_ = std::move(timeline);
    play();
}

void TimelineDirector::play()
{
    if (!asset_ || state_ == State::Playing) {
        return;
    }
    // Resuming from a pause skips this block, so the time and the fired position carry on.
    if (state_ == State::Stopped) {
        time_ = initialTime_;
        // A signal at the start fires on the first update.
        signalsFiredTo_ = time_ - 1e-9;
        applyTracks(time_);
    }
    state_ = State::Playing;
}

void TimelineDirector::pause()
{
    if (state_ == State::Playing) {
        state_ = State::Paused;
    }
}

void TimelineDirector::stop()
{
    state_ = State::Stopped;
}

void TimelineDirector::setTime(double time)
{
    // Without an asset the duration is 0, so the time becomes 0. The tracks are not posed here;
    // evaluate() or the next advance does that.
    time_ = std::clamp(time, 0.0, duration());
    // The fired range is open at its start, so a marker exactly at the new time does not fire
    // either.
    signalsFiredTo_ = time_;
}

void TimelineDirector::evaluate()
{
    applyTracks(time_);
}

const TrackBinding* TimelineDirector::bindingFor(const std::string& track) const
{
    for (const TrackBinding& binding : bindings_) {
        if (binding.track == track) {
            return &binding;
        }
    }
    return nullptr;
}

namespace {

// A clip covers its start but not its end: of [0, 2] and [2, 4] only the second is on at 2. At the
// timeline's end a clip's end counts too, so with a duration of 4 the second stays on at 4.
bool onDuring(const std::vector<ActivationClip>& clips, double at, bool atEnd)
{
    return std::any_of(clips.begin(), clips.end(), [&](const ActivationClip& clip) {
        return clip.start <= at && (at < clip.end || (atEnd && at <= clip.end));
    });
}

} // namespace

void TimelineDirector::applyTracks(double at)
{
    if (!asset_) {
        return;
    }
    const bool atEnd = at >= duration();
    for (const TimelineTrack& track : asset_->tracks()) {
        const TrackBinding* binding = bindingFor(track.name);
        Object* target = binding ? binding->object.get() : nullptr;
        if (!target) {
            continue;
        }
        switch (track.kind) {
        case TimelineTrack::Kind::Activation:
            target->setActive(onDuring(track.clips, at, atEnd));
            break;
        case TimelineTrack::Kind::Camera:
            if (Ref<Camera> camera = target->getComponent<Camera>()) {
                camera->setEnabled(onDuring(track.clips, at, atEnd));
            } else {
                Log::warning("camera track '" + track.name + "' is bound to an object without a camera",
                             logName());
            }
            break;
        case TimelineTrack::Kind::Transform:
            track.curve.apply(target->transform(), at);
            break;
        case TimelineTrack::Kind::Signal:
        case TimelineTrack::Kind::Audio:
            break;
        }
    }
}

void TimelineDirector::fireMarkers(double from, double to)
{
    // A step from 1.0 to 1.5 fires a marker at 1.5 but not one at 1.0, so a time on the border of
    // two steps fires once.
    const auto crossed = [from, to](double at) { return from < at && at <= to; };
    // Firing follows track order, then list order, not time: within one step a marker at 2.0 on
    // the first track comes before one at 1.9 on the second.
    for (const TimelineTrack& track : asset_->tracks()) {
        if (track.kind == TimelineTrack::Kind::Audio) {
            for (const AudioCue& cue : track.cues) {
                if (crossed(cue.time)) {
                    Runtime::current()->service<AudioManager>().play(cue.sound, cue.volume);
                }
            }
            continue;
        }
        if (track.kind != TimelineTrack::Kind::Signal) {
            continue;
        }
        const TrackBinding* binding = bindingFor(track.name);
        for (const SignalMarker& marker : track.markers) {
            if (!crossed(marker.time)) {
                continue;
            }
            if (Component* receiver = binding ? binding->component.get() : nullptr) {
                receiver->invokeMethodGuarded(marker.method, marker.argument);
            } else {
                Log::warning("signal '" + marker.method + "' of track '" + track.name + "' has no receiver",
                             logName());
            }
        }
    }
}

void TimelineDirector::advance()
{
    if (state_ != State::Playing || !asset_) {
        return;
    }
    const Time& clock = Runtime::current()->time();
    const double delta = updateMode_ == DirectorUpdateMode::Scaled ? clock.delta() : clock.unscaledDelta();
    // With a duration of 5, a step of 0.02 from 4.99 lands on 5, not 5.01, so the tracks are posed
    // at the exact end.
    time_ = std::min(time_ + delta, duration());
    const double from = signalsFiredTo_;
    // Stored before firing, because a receiver may call setTime() or play(), whose new position
    // must not be overwritten.
    signalsFiredTo_ = time_;
    fireMarkers(from, time_);
    if (state_ != State::Playing) {
        return; // a signal stopped or paused it
    }
    applyTracks(time_);
    if (time_ >= duration()) {
        // Set before raising, so a handler that calls play() restarts from the initial time and
        // stays playing.
        state_ = State::Stopped;
        ended.raiseGuarded();
    }
}

} // namespace engine

/*
 * Loads the authored clips when it awakes, then moves one of them along in each animation phase.
 * play() poses the object and fires the events at time 0 at once; advance() covers the time after
 * that up to the clip's end. The playing clip is a raw pointer whose owner is clips_. Event
 * methods run in the middle of both and may call play() or stop(), so playing_ can change during
 * fireEvents().
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

#include "engine/core/ContentLibrary.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void ClipPlayer::describe(TypeBuilder<ClipPlayer>& type)
{
    type.field("clips", &ClipPlayer::clipPaths_)
        .method("Play", static_cast<void (ClipPlayer::*)()>(&ClipPlayer::play))
        .method("Stop", &ClipPlayer::stop);
}

void ClipPlayer::awake()
{
    for (const std::string& path : clipPaths_) {
        // Caught per clip, so one that fails to load is logged and the rest are still added.
        try {
            addClip(AnimationClip::load(Runtime::current()->content().root() / path));
        } catch (const std::exception& error) {
            Log::error(std::string("cannot load animation clip: ") + error.what(), logName());
        }
    }
    Runtime& runtime = *Runtime::current();
    hook_ = runtime.addPhaseHook(FramePhase::Animation, [this, &runtime] {
        if (!destroyRequested() && isActiveAndEnabled()) {
            advance(runtime.time().delta());
        }
    });
}

void ClipPlayer::addClip(std::shared_ptr<const AnimationClip> clip)
{
    clips_.push_back(std::move(clip));
}

// The first clip wins when two share a name. The pointer stays valid when clips_ grows, because
// the vector holds shared pointers and the clips themselves do not move.
const AnimationClip* ClipPlayer::clip(const std::string& name) const
{
    const auto found =
        std::find_if(clips_.begin(), clips_.end(),
                     [&](const std::shared_ptr<const AnimationClip>& c) { return c->name() == name; });
    return found == clips_.end() ? nullptr : found->get();
}

void ClipPlayer::play()
{
    if (clips_.empty()) {
        Log::warning("no clip to play", logName());
        return;
    }
    play(clips_.front()->name());
}

// An unknown name returns before playing_ is touched, so a clip already running carries on.
// Playing the current clip again restarts it.
void ClipPlayer::play(const std::string& name)
{
    const AnimationClip* found = clip(name);
    if (!found) {
        Log::warning("no animation clip '" + name + "' to play", logName());
        return;
    }
    playing_ = found;
    time_ = 0.0;
    // A pose at once, so the clip starts where its curves begin.
    playing_->curve().apply(object().transform(), 0.0);
    // Starting below 0 includes events at time 0. Later windows leave out their start, so these do
    // not fire twice.
    fireEvents(-1.0, 0.0);
}

void ClipPlayer::stop()
{
    // The object keeps the pose it has.
    playing_ = nullptr;
}

bool ClipPlayer::isPlaying(const std::string& name) const
{
    return playing_ && playing_->name() == name;
}

double ClipPlayer::length(const std::string& name) const
{
    if (const AnimationClip* found = clip(name)) {
        return found->length();
    }
    Log::warning("no animation clip '" + name + "' to measure", logName());
    return 0.0;
}

void ClipPlayer::fireEvents(double from, double to)
{
    // Needs a playing clip on entry. The list is bound once, so the remaining events of this clip
    // still fire after a method stops it or starts another.
    for (const AnimationEvent& event : playing_->events()) {
        if (!(from < event.time && event.time <= to)) {
            continue;
        }
        bool received = false;
        for (std::size_t i = 0; i < object().componentCount(); ++i) {
            Component& receiver = object().componentAt(i);
            if (receiver.type().findMethod(event.method)) {
                receiver.invokeMethodGuarded(event.method, event.argument);
                received = true;
            }
        }
        if (!received) {
            Log::warning("animation event '" + event.method + "' has no receiver", logName());
        }
    }
}

void ClipPlayer::advance(double delta)
{
    if (!playing_) {
        return;
    }
    const AnimationClip* clip = playing_;
    const double from = time_;
    // With length 1, a step of 0.1 from 0.95 stops at 1: the last pose is set and events in the
    // remaining 0.05 fire.
    time_ = std::min(time_ + delta, clip->length());
    clip->curve().apply(object().transform(), time_);
    fireEvents(from, time_);
    // Ends playback only if the events left this clip at its end; one started or restarted by a
    // method keeps playing.
    if (playing_ == clip && time_ >= clip->length()) {
        playing_ = nullptr;
    }
}

} // namespace engine

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/core/Component.h"
#include "engine/timeline/TimelineAsset.h"

namespace engine {

// Which scene object or component a track of the timeline drives.
struct TrackBinding {
    std::string track;
    Ref<Object> object;
    Ref<Component> component;
};

template <>
struct FieldCodec<TrackBinding> {
    static void assign(TrackBinding& target, const Json& value, FieldReader& reader);
};

enum class DirectorUpdateMode { Scaled, Unscaled };

template <>
struct EnumNames<DirectorUpdateMode> {
    static constexpr EnumName<DirectorUpdateMode> names[]{
        {DirectorUpdateMode::Scaled, "Scaled"},
        {DirectorUpdateMode::Unscaled, "Unscaled"},
    };
};

// Plays a timeline: activation tracks keep their objects on during their
// clips and off outside, camera tracks their object's camera; transform
// tracks pose their object at the current time; signals call methods by
// name on their component and audio cues play their sound, once each, when
// playback crosses them. At the end the time holds at the duration, the
// tracks keep their end state and `ended` is raised. It advances on scaled
// or unscaled time (switchable while it plays).
class TimelineDirector : public Component {
public:
    enum class State { Stopped, Playing, Paused };

    static void describe(TypeBuilder<TimelineDirector>& type);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // From the initial time when stopped; resumes when paused.
    void play();
    void play(std::shared_ptr<const TimelineAsset> timeline);
    void pause();
    void stop();
    // Applies the current time to the tracks at once.
    void evaluate();

    double time() const { return time_; }
    // Moves the playhead; signals in between do not fire.
    void setTime(double time);
    double initialTime() const { return initialTime_; }
    void setInitialTime(double time) { initialTime_ = time; }
    double duration() const { return asset_ ? asset_->duration() : 0.0; }
    State state() const { return state_; }
    bool isPlaying() const { return state_ == State::Playing; }
    // Whether the director plays from its initial time when it is enabled.
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    DirectorUpdateMode updateMode() const { return updateMode_; }
    void setUpdateMode(DirectorUpdateMode mode) { updateMode_ = mode; }
    const std::shared_ptr<const TimelineAsset>& timeline() const { return asset_; }

    Event<> ended;

private:
    void advance();
    // The pose and switches of every track at that time.
    void applyTracks(double at);
    // The signals and audio cues in (from, to].
    void fireMarkers(double from, double to);
    const TrackBinding* bindingFor(const std::string& track) const;
    void loadAuthoredTimeline();

    std::string timelinePath_;
    std::vector<TrackBinding> bindings_;
    bool playOnAwake_ = true;
    DirectorUpdateMode updateMode_ = DirectorUpdateMode::Scaled;
    double initialTime_ = 0.0;

    std::shared_ptr<const TimelineAsset> asset_;
    State state_ = State::Stopped;
    double time_ = 0.0;
    double signalsFiredTo_ = 0.0;
    Log::Registration hook_;
};

} // namespace engine

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one clip at a time on its object: the clip's transform curves move
// the object (local to its parent) and its events call methods by name on
// the object's components, once each, as playback crosses them. A clip plays
// once from its start and holds its last pose; runs on scaled time, in the
// animation phase, while the object is active.
class ClipPlayer : public Component {
public:
    static void describe(TypeBuilder<ClipPlayer>& type);

    void awake() override;

    // The default clip (the first authored), or the clip of that name; an
    // unknown name is a warning naming it, and nothing plays.
    void play();
    void play(const std::string& clip);
    void stop();
    bool isPlaying() const { return playing_ != nullptr; }
    bool isPlaying(const std::string& clip) const;
    // Seconds of the named clip; 0 (and a warning) for an unknown one.
    double length(const std::string& clip) const;
    const AnimationClip* clip(const std::string& name) const;
    void addClip(std::shared_ptr<const AnimationClip> clip);

private:
    void advance(double delta);
    void fireEvents(double from, double to);

    std::vector<std::string> clipPaths_;

    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    const AnimationClip* playing_ = nullptr;
    double time_ = 0.0;
    Log::Registration hook_;
};

} // namespace engine

#pragma once

#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/video/Mp4Header.h"

namespace engine {

// Plays a video file on real time. Headless, nothing is decoded: the length
// and picture size come from the file's header and the notifications follow
// at those times; an unreadable file raises the error notification. Every
// notification comes in a later platform phase, never inside the call.
class VideoPlayer : public Component {
public:
    static void describe(TypeBuilder<VideoPlayer>& type);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // A content path ("videos/logo.mp4") or a file URL ("file:///...").
    const std::string& source() const { return source_; }
    void setSource(std::string source);
    bool isLooping() const { return looping_; }
    void setLooping(bool looping) { looping_ = looping; }

    void prepare();
    void play();
    void pause();
    // Ends playback and releases the video: time back to 0, prepared again
    // on the next play.
    void stop();

    bool isPrepared() const { return state_ == State::Prepared; }
    bool isPlaying() const { return playing_ && !paused_; }
    double time() const { return time_; }
    double length() const { return info_.duration; }
    int width() const { return info_.width; }
    int height() const { return info_.height; }

    Event<> prepared;
    Event<const std::string&> errorReceived;
    Event<> started;
    // Each time playback reaches the end, looping or not.
    Event<> loopPointReached;

private:
    enum class State { Idle, Preparing, Prepared, Failed };

    void advance(double realDelta);
    void readHeader();

    std::string source_;
    bool looping_ = false;
    bool playOnAwake_ = true;

    State state_ = State::Idle;
    bool noticePending_ = false;
    std::string error_;
    VideoInfo info_;
    bool playRequested_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool startPending_ = false;
    double time_ = 0.0;
    Log::Registration hook_;
};

} // namespace engine

#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Ref.h"
#include "engine/video/VideoAspectMode.h"
#include "engine/video/VideoInfo.h"

namespace engine {

class MeshRenderer;
class RawImage;
class Texture;
class VideoFile;

// The clock a video plays on: real time (it goes on while the game is
// paused) or the game's scaled time.
enum class VideoTimeMode { RealTime, GameTime };

template <>
struct EnumNames<VideoTimeMode> {
    static constexpr EnumName<VideoTimeMode> names[]{
        {VideoTimeMode::RealTime, "RealTime"},
        {VideoTimeMode::GameTime, "GameTime"},
    };
};

// Plays a video file through FFmpeg. Preparing opens the container, which
// gives the length, picture size and frame rate; playing follows the clock
// (paused, back to the start on stop, round again when looping), and where
// frames are wanted (VideoDecoding: the window) each frame due is decoded
// into the texture: the target texture set at run time, else one of the
// video's own size, which the authored raw image and mesh renderer are
// given when the video is prepared. Headless, the same clock raises the
// same notifications without a frame decoded. A file FFmpeg cannot open
// takes the error path. Every notification comes in a later platform phase,
// never inside the call.
class VideoPlayer : public Component {
public:
    static void describe(TypeBuilder<VideoPlayer>& type);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    ~VideoPlayer() override;

    // Source
    // A content path ("videos/logo.mp4") or a file URL ("file:///...").
    const std::string& source() const { return source_; }
    void setSource(std::string source);
    bool isLooping() const { return looping_; }
    void setLooping(bool looping) { looping_ = looping; }
    VideoTimeMode timeMode() const { return timeMode_; }
    void setTimeMode(VideoTimeMode mode) { timeMode_ = mode; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Output
    // Where frames go: the target texture, else the video's own texture
    // (made when prepared; null before).
    std::shared_ptr<const Texture> texture() const;
    const std::shared_ptr<Texture>& targetTexture() const { return targetTexture_; }
    // A render texture to draw into, the picture placed by the aspect mode.
    void setTargetTexture(std::shared_ptr<Texture> target);
    VideoAspectMode aspectMode() const { return aspectMode_; }
    void setAspectMode(VideoAspectMode mode) { aspectMode_ = mode; }
    void setTargetImage(Ref<RawImage> image) { targetImage_ = std::move(image); }
    void setTargetRenderer(Ref<MeshRenderer> renderer) { targetRenderer_ = std::move(renderer); }

    // Control
    void prepare();
    void play();
    void pause();
    // Ends playback and releases the video: time back to 0, prepared again
    // on the next play.
    void stop();

    // State
    bool isPrepared() const { return state_ == State::Prepared; }
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    double time() const { return time_; }
    double length() const { return info_.duration; }
    int width() const { return info_.width; }
    int height() const { return info_.height; }
    double frameRate() const { return info_.frameRate; }

    // Notifications
    Event<> prepared;
    Event<const std::string&> errorReceived;
    Event<> started;
    // Each time playback reaches the end, looping or not.
    Event<> loopPointReached;

private:
    enum class State { Idle, Preparing, Prepared, Failed };

    void advance();
    void openSource();
    void finishPreparing();
    void drawFrame();
    Texture* frameTarget() const;

    // Authored
    std::string source_;
    bool looping_ = false;
    bool playOnAwake_ = true;
    VideoTimeMode timeMode_ = VideoTimeMode::RealTime;
    VideoAspectMode aspectMode_ = VideoAspectMode::FitInside;
    Ref<RawImage> targetImage_;
    Ref<MeshRenderer> targetRenderer_;

    // Playback
    State state_ = State::Idle;
    bool noticePending_ = false;
    std::string error_;
    VideoInfo info_;
    std::unique_ptr<VideoFile> file_;
    bool playRequested_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool startPending_ = false;
    double time_ = 0.0;

    // Frames
    std::shared_ptr<Texture> targetTexture_;
    std::shared_ptr<Texture> ownTexture_;
    bool decodeFailed_ = false;
    Log::Registration hook_;
};

} // namespace engine

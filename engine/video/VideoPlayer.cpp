/*
 * Plays a video source into a texture, driven by a hook in the platform phase of the frame. The
 * source is opened as soon as it is prepared, but the outcome, ready or failed, is held back until
 * the next advance, which raises the events. A play asked for before then is remembered and begins
 * once preparing is done. From there advance moves the clock, loops or ends at the video's length,
 * and draws the frame that is due.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>
#include <filesystem>

#include "engine/core/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoDecoding.h"
#include "engine/video/VideoFile.h"

namespace engine {

void VideoPlayer::describe(TypeBuilder<VideoPlayer>& type)
{
    type.field("source", &VideoPlayer::source_)
        .field("looping", &VideoPlayer::looping_)
        .field("playOnAwake", &VideoPlayer::playOnAwake_)
        .field("timeMode", &VideoPlayer::timeMode_)
        .field("aspectMode", &VideoPlayer::aspectMode_)
        .field("targetImage", &VideoPlayer::targetImage_)
        .field("targetRenderer", &VideoPlayer::targetRenderer_)
        .method("Play", &VideoPlayer::play)
        .method("Pause", &VideoPlayer::pause)
        .method("Stop", &VideoPlayer::stop)
        .method("Prepare", &VideoPlayer::prepare);
}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::awake()
{
    // After a stop, advance finds neither a notice nor playback and returns at once, so a disabled
    // player can keep its hook.
    hook_ = Runtime::current()->addPhaseHook(FramePhase::Platform, [this] {
        if (!destroyRequested()) {
            advance();
        }
    });
}

void VideoPlayer::onEnable()
{
    if (playOnAwake_) {
        play();
    }
}

void VideoPlayer::onDisable()
{
    stop();
}

void VideoPlayer::setSource(std::string source)
{
    // Stopping closes the old file and goes back to Idle, the only state from which prepare opens
    // a source. Playback does not resume by itself.
    stop();
    source_ = std::move(source);
}

std::shared_ptr<const Texture> VideoPlayer::texture() const
{
    return targetTexture_ ? targetTexture_ : ownTexture_;
}

void VideoPlayer::setTargetTexture(std::shared_ptr<Texture> target)
{
    targetTexture_ = std::move(target);
}

// A failure here only fills error_. The state stays Preparing until advance reports it, so
// listeners added right after the call still hear of it.
void VideoPlayer::openSource()
{
    state_ = State::Preparing;
    noticePending_ = true;
    error_.clear();
    const std::string fileUrl = "file://";
    if (source_.empty()) {
        error_ = "no video source";
        return;
    }
    if (source_.rfind("http://", 0) == 0 || source_.rfind("https://", 0) == 0) {
        error_ = "a video is played from a file, not streamed: " + source_;
        return;
    }
    const std::filesystem::path file = source_.rfind(fileUrl, 0) == 0
                                           ? std::filesystem::path(source_.substr(fileUrl.size()))
                                           : Runtime::current()->content().root() / source_;
    auto opened = VideoFile::open(file);
    if (auto* problem = std::get_if<std::string>(&opened)) {
        error_ = *problem;
        return;
    }
    file_ = std::move(std::get<std::unique_ptr<VideoFile>>(opened));
    info_ = file_->info();
    decodeFailed_ = false;
}

void VideoPlayer::prepare()
{
    if (state_ == State::Idle) {
        openSource();
    }
}

void VideoPlayer::play()
{
    paused_ = false;
    // A paused player is still playing, so clearing paused_ was all it took to go on from the same
    // time.
    if (playing_) {
        return;
    }
    playRequested_ = true;
    prepare();
    if (state_ == State::Prepared) {
        playing_ = true;
        startPending_ = true;
    }
}

void VideoPlayer::pause()
{
    if (playing_) {
        paused_ = true;
    }
}

void VideoPlayer::stop()
{
    playing_ = false;
    paused_ = false;
    playRequested_ = false;
    startPending_ = false;
    noticePending_ = false;
    time_ = 0.0;
    state_ = State::Idle;
    // Closes the decoder with the file. ownTexture_ stays, and a later video of the same size uses
    // it again.
    file_.reset();
}

void VideoPlayer::finishPreparing()
{
    state_ = State::Prepared;
    // Without a target, frames go to a texture of the video's own size; it
    // gets its pixels only where frames are wanted.
    if (!targetTexture_ &&
        (!ownTexture_ || ownTexture_->width() != info_.width || ownTexture_->height() != info_.height)) {
        ownTexture_ = std::make_shared<Texture>(info_.width, info_.height);
    }
    if (targetImage_) {
        targetImage_->setTexture(texture());
    }
    if (targetRenderer_) {
        targetRenderer_->setTexture(texture());
    }
    // A listener may call play or stop here. The check below then neither starts playback a second
    // time nor starts it after a stop.
    prepared.raiseGuarded();
    if (playRequested_ && !playing_) {
        playing_ = true;
        startPending_ = true;
    }
}

void VideoPlayer::advance()
{
    if (noticePending_) {
        // Cleared before the events, since a listener may stop and prepare again, and that new
        // notice must last until the next frame.
        noticePending_ = false;
        if (!error_.empty()) {
            state_ = State::Failed;
            playRequested_ = false;
            Log::warning("video: " + error_, logName());
            errorReceived.raiseGuarded(error_);
            return;
        }
        finishPreparing();
    }
    if (!playing_ || paused_) {
        return;
    }
    if (startPending_) {
        // Playback begins in this frame, on the first picture; its time
        // counts from the next one.
        startPending_ = false;
        drawFrame();
        started.raiseGuarded();
        return;
    }
    const Time& clock = Runtime::current()->time();
    time_ += timeMode_ == VideoTimeMode::RealTime ? clock.unscaledDelta() : clock.delta();
    // The slack lets a sum of frame times that falls just short through rounding still count as
    // the end.
    const bool ended = time_ + 1e-9 >= info_.duration;
    if (ended && looping_ && info_.duration > 0.0) {
        // The overshoot is kept, so loops do not drift: 10.02 in a 10 second video goes on at
        // 0.02.
        time_ = std::fmod(time_, info_.duration);
    } else if (ended) {
        time_ = info_.duration;
        playing_ = false;
        playRequested_ = false;
    }
    drawFrame();
    if (ended) {
        // Raised at each loop and at the final end, after time and state are settled and the frame
        // is drawn, so a listener can stop the player here.
        loopPointReached.raiseGuarded();
    }
}

Texture* VideoPlayer::frameTarget() const
{
    return targetTexture_ ? targetTexture_.get() : ownTexture_.get();
}

void VideoPlayer::drawFrame()
{
    Texture* target = frameTarget();
    // decodeFailed_ keeps a broken video from being tried, and warned about, in each frame;
    // opening the source again clears it.
    if (!file_ || decodeFailed_ || !target || !Runtime::current()->service<VideoDecoding>().framesWanted()) {
        return;
    }
    if (target == ownTexture_.get() && !ownTexture_->create()) {
        return;
    }
    try {
        file_->drawFrameAt(time_, *target, aspectMode_);
    } catch (const std::exception& error) {
        // The clock and its notifications go on; the picture stays.
        decodeFailed_ = true;
        Log::warning(std::string("video: ") + error.what() + "; its picture stops", logName());
    }
}

} // namespace engine

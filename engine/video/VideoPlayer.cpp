#include "engine/video/VideoPlayer.h"

#include <cmath>

#include "engine/core/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void VideoPlayer::describe(TypeBuilder<VideoPlayer>& type)
{
    type.field("source", &VideoPlayer::source_)
        .field("looping", &VideoPlayer::looping_)
        .field("playOnAwake", &VideoPlayer::playOnAwake_)
        .method("Play", &VideoPlayer::play)
        .method("Pause", &VideoPlayer::pause)
        .method("Stop", &VideoPlayer::stop)
        .method("Prepare", &VideoPlayer::prepare);
}

void VideoPlayer::awake()
{
    Runtime& runtime = *Runtime::current();
    hook_ = runtime.addPhaseHook(FramePhase::Platform, [this, &runtime] {
        if (!destroyRequested()) {
            advance(runtime.time().unscaledDelta());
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
    stop();
    source_ = std::move(source);
}

void VideoPlayer::readHeader()
{
    state_ = State::Preparing;
    noticePending_ = true;
    const std::string fileUrl = "file://";
    if (source_.empty()) {
        error_ = "no video source";
        return;
    }
    if (source_.rfind("http://", 0) == 0 || source_.rfind("https://", 0) == 0) {
        error_ = "a streamed video cannot be read without a window: " + source_;
        return;
    }
    const std::filesystem::path file = source_.rfind(fileUrl, 0) == 0
                                           ? std::filesystem::path(source_.substr(fileUrl.size()))
                                           : Runtime::current()->content().root() / source_;
    auto header = readMp4Header(file);
    if (auto* problem = std::get_if<std::string>(&header)) {
        error_ = *problem;
    } else {
        info_ = std::get<VideoInfo>(header);
        error_.clear();
    }
}

void VideoPlayer::prepare()
{
    if (state_ == State::Idle) {
        readHeader();
    }
}

void VideoPlayer::play()
{
    paused_ = false;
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
}

void VideoPlayer::advance(double realDelta)
{
    if (noticePending_) {
        noticePending_ = false;
        if (!error_.empty()) {
            state_ = State::Failed;
            playRequested_ = false;
            Log::warning("video: " + error_, logName());
            errorReceived.raiseGuarded(error_);
            return;
        }
        state_ = State::Prepared;
        prepared.raiseGuarded();
        if (playRequested_ && !playing_) {
            playing_ = true;
            startPending_ = true;
        }
    }
    if (!playing_ || paused_) {
        return;
    }
    if (startPending_) {
        // Playback begins in this frame; its time counts from the next one.
        startPending_ = false;
        started.raiseGuarded();
        return;
    }
    time_ += realDelta;
    if (time_ + 1e-9 < info_.duration) {
        return;
    }
    if (looping_ && info_.duration > 0.0) {
        time_ = std::fmod(time_, info_.duration);
    } else {
        time_ = info_.duration;
        playing_ = false;
        playRequested_ = false;
    }
    loopPointReached.raiseGuarded();
}

ENGINE_COMPONENT(VideoPlayer)

} // namespace engine

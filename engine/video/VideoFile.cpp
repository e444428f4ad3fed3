/*
 * Opens a video through FFmpeg and draws the frame due at a given time into a texture. Opening
 * finds the picture stream and its facts; the codec, the packet and the frames are made by the
 * first draw. Drawing works with two frames, the one shown and the next one decoded ahead, and
 * moves the second into the first when its time has come. A record of the last draw spares
 * repeating it. A jump back in time goes through rewind, after which decoding runs forward again
 * from the start.
 */
#include "engine/video/VideoFile.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libswscale/swscale.h>
}

#include "engine/render/Texture.h"

namespace engine {

namespace {

// The FFmpeg call takes the pointer's address and clears it, which here touches only the
// parameter. The next three deleters work the same way.
struct FormatCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecFreer {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScalerFreer {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

using FormatHandle = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecHandle = std::unique_ptr<AVCodecContext, CodecFreer>;
using FrameHandle = std::unique_ptr<AVFrame, FrameFreer>;
using PacketHandle = std::unique_ptr<AVPacket, PacketFreer>;

std::string errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// FFmpeg writes its own lines to stderr; the player reports what failed
// itself, naming the file.
void quietLibraries()
{
    // The log level holds for the whole process, so it is set at the first open only, even when
    // several threads open files together.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

FrameHandle newFrame()
{
    FrameHandle frame(av_frame_alloc());
    if (!frame) {
        throw std::bad_alloc();
    }
    return frame;
}

// The picture stream: the best video stream that is not a still (such as
// the cover of a music file); -1 when there is none.
int pictureStream(AVFormatContext& format)
{
    const int best = av_find_best_stream(&format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (best < 0 || (format.streams[best]->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0) {
        return -1;
    }
    return best;
}

VideoInfo infoOf(AVFormatContext& format, int stream)
{
    const AVStream& picture = *format.streams[stream];
    VideoInfo info;
    info.width = picture.codecpar->width;
    info.height = picture.codecpar->height;
    // The stream's own length comes first, as other streams may run longer. It counts in the
    // stream's time base: 450000 ticks of 1/90000 s are 5 seconds. The container's length, the
    // fallback, counts in microseconds.
    if (picture.duration != AV_NOPTS_VALUE && picture.duration > 0) {
        info.duration = static_cast<double>(picture.duration) * av_q2d(picture.time_base);
    } else if (format.duration != AV_NOPTS_VALUE && format.duration > 0) {
        info.duration = static_cast<double>(format.duration) / AV_TIME_BASE;
    }
    const AVRational rate = av_guess_frame_rate(&format, format.streams[stream], nullptr);
    info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
    return info;
}

// A missing frame rate makes open look at the packets as well, but unlike a missing size or length
// it does not fail the open afterwards.
bool complete(const VideoInfo& info)
{
    return info.width > 0 && info.height > 0 && info.duration > 0.0 && info.frameRate > 0.0;
}

} // namespace

// The FFmpeg state, kept out of the header so that users of the class need none of its includes.
// The codec is null until the first draw, and packet, shown and next are usable only once it is
// set.
struct VideoFile::Impl {
    FormatHandle format;
    int stream = -1;
    CodecHandle codec;
    PacketHandle packet;
    FrameHandle shown;
    FrameHandle next;
    bool haveShown = false;
    bool haveNext = false;
    // Set when the decoder has been told that no more packets come; rewind clears it.
    bool flushed = false;
    double shownAt = 0.0;
    double nextAt = 0.0;
    // The texture, revision and placement the shown frame was last drawn
    // with.
    const Texture* drawnInto = nullptr;
    std::uint64_t drawnRevision = 0;
    VideoAspectMode drawnMode = VideoAspectMode::Stretch;
    std::unique_ptr<SwsContext, ScalerFreer> scaler;
    std::vector<std::uint8_t> scratch;
    // Not reset by rewind, so a looping video adds its frames again on each round.
    long decoded = 0;

    const AVStream& picture() const { return *format->streams[stream]; }
    void openDecoder(const std::filesystem::path& path);
    bool decodeNext(const std::filesystem::path& path);
    double secondsOf(const AVFrame& frame) const;
    void draw(const AVFrame& frame, Texture& target, VideoAspectMode mode);
    void scale(const AVFrame& frame, std::uint8_t* pixels, int width, int height, int stride);
};

std::variant<std::unique_ptr<VideoFile>, std::string> VideoFile::open(const std::filesystem::path& file)
{
    quietLibraries();
    // Local files only: the "file:" prefix keeps a colon in the name from
    // reading as a protocol, and the white list keeps the container from
    // pulling in other protocols (network streams, playlists of other files).
    const std::string url = "file:" + file.string();
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* opened = nullptr;
    const int result = avformat_open_input(&opened, url.c_str(), nullptr, &options);
    // FFmpeg leaves the options it did not use in the dictionary, and the caller must free them
    // whether or not the open worked.
    av_dict_free(&options);
    if (result < 0) {
        return "the video " + file.string() + " cannot be opened: " + errorText(result);
    }
    auto impl = std::make_unique<Impl>();
    // From here on the handle closes the file on each early return below.
    impl->format.reset(opened);
    impl->stream = pictureStream(*opened);
    VideoInfo info = impl->stream >= 0 ? infoOf(*opened, impl->stream) : VideoInfo{};
    // Most containers say everything in their header; the rest need a look
    // at their first packets.
    if (!complete(info)) {
        // The packets may reveal streams or values the header lacked, so both the stream and its
        // facts are worked out anew. If this look fails, the header's values stand and are judged
        // below.
        if (avformat_find_stream_info(opened, nullptr) >= 0) {
            impl->stream = pictureStream(*opened);
            info = impl->stream >= 0 ? infoOf(*opened, impl->stream) : VideoInfo{};
        }
    }
    if (impl->stream < 0) {
        return "the file " + file.string() + " holds no video picture";
    }
    if (info.width <= 0 || info.height <= 0) {
        return "the video " + file.string() + " has no picture size";
    }
    if (info.duration <= 0.0) {
        return "the video " + file.string() + " has no length";
    }
    return std::unique_ptr<VideoFile>(new VideoFile(file, std::move(impl), info));
}

VideoFile::VideoFile(std::filesystem::path path, std::unique_ptr<Impl> impl, VideoInfo info)
    : path_(std::move(path)), impl_(std::move(impl)), info_(info)
{
}

VideoFile::~VideoFile() = default;

long VideoFile::framesDecoded() const
{
    return impl_->decoded;
}

// Sets codec last, since drawFrameAt takes a set codec to mean that the packet and both frames
// exist too. A throw on the way leaves it null, and the next draw starts over.
void VideoFile::Impl::openDecoder(const std::filesystem::path& path)
{
    const AVCodecParameters& parameters = *picture().codecpar;
    const AVCodec* decoder = avcodec_find_decoder(parameters.codec_id);
    if (!decoder) {
        throw std::runtime_error("the video " + path.string() + " is in a format that cannot be decoded (" +
                                 avcodec_get_name(parameters.codec_id) + ")");
    }
    CodecHandle context(avcodec_alloc_context3(decoder));
    if (!context) {
        throw std::bad_alloc();
    }
    int result = avcodec_parameters_to_context(context.get(), &parameters);
    if (result >= 0) {
        // One core: the frame loop decodes between its other work.
        context->thread_count = 1;
        context->pkt_timebase = picture().time_base;
        result = avcodec_open2(context.get(), decoder, nullptr);
    }
    if (result < 0) {
        throw std::runtime_error("the video " + path.string() + " cannot be decoded: " + errorText(result));
    }
    packet.reset(av_packet_alloc());
    if (!packet) {
        throw std::bad_alloc();
    }
    shown = newFrame();
    next = newFrame();
    codec = std::move(context);
}

// Fills next with the stream's following picture, or returns false at the end. A decoder may need
// several packets for one picture or hold several pictures back, so the loop first takes what is
// ready and reads another packet only when the decoder asks for input.
bool VideoFile::Impl::decodeNext(const std::filesystem::path& path)
{
    for (;;) {
        int result = avcodec_receive_frame(codec.get(), next.get());
        if (result == 0) {
            ++decoded;
            return true;
        }
        // After the flush there is no input left to give, so a decoder that still asks for some
        // counts as finished; otherwise the loop would go on reading at the end of the file.
        if (result == AVERROR_EOF || (result == AVERROR(EAGAIN) && flushed)) {
            return false;
        }
        if (result != AVERROR(EAGAIN)) {
            throw std::runtime_error("the video " + path.string() +
                                     " cannot be decoded: " + errorText(result));
        }
        result = av_read_frame(format.get(), packet.get());
        if (result < 0) {
            // The end of the file (or of what can be read of it): what the
            // decoder still holds comes out, then the last frame stays.
            avcodec_send_packet(codec.get(), nullptr);
            flushed = true;
            continue;
        }
        // Packets of other streams, such as sound, are dropped; result then still holds the
        // successful read and passes the check below.
        if (packet->stream_index == stream) {
            result = avcodec_send_packet(codec.get(), packet.get());
        }
        // The one packet is reused for each read, so its data is let go here whether or not the
        // decoder took it.
        av_packet_unref(packet.get());
        // Invalid data costs only the packet that held it: the loop reads on, and the picture
        // before it stays until a later one decodes.
        if (result < 0 && result != AVERROR(EAGAIN) && result != AVERROR_INVALIDDATA) {
            throw std::runtime_error("the video " + path.string() +
                                     " cannot be decoded: " + errorText(result));
        }
    }
}

double VideoFile::Impl::secondsOf(const AVFrame& frame) const
{
    std::int64_t stamp =
        frame.best_effort_timestamp != AV_NOPTS_VALUE ? frame.best_effort_timestamp : frame.pts;
    if (stamp == AV_NOPTS_VALUE) {
        // A frame without a stamp gets the shown frame's time, so it is due at once and takes that
        // frame's place.
        return haveShown ? shownAt : 0.0;
    }
    // Stamps need not begin at 0. With a start of 3000 and a time base of 1/30000, the stamp 6000
    // is 0.1 seconds.
    const std::int64_t start = picture().start_time != AV_NOPTS_VALUE ? picture().start_time : 0;
    return static_cast<double>(stamp - start) * av_q2d(picture().time_base);
}

void VideoFile::drawFrameAt(double seconds, Texture& target, VideoAspectMode mode)
{
    Impl& impl = *impl_;
    if (!target.isCreated()) {
        return;
    }
    if (!impl.codec) {
        impl.openDecoder(path_);
    }
    // Callers add up times that can miss a stamp by a rounding error. A microsecond of slack shows
    // the frame due at 0.04 when asked for 0.0399999999, and keeps such a step back from causing a
    // rewind.
    constexpr double kSlack = 1e-6;
    if (impl.haveShown && seconds + kSlack < impl.shownAt) {
        rewind();
    }
    // Frames due by now replace one another; the first one shows from the
    // start, whatever its own time.
    for (;;) {
        if (!impl.haveNext) {
            if (!impl.decodeNext(path_)) {
                break;
            }
            impl.haveNext = true;
            impl.nextAt = impl.secondsOf(*impl.next);
        }
        // With frames at 0, 0.04 and 0.08, a call for 0.05 moves the first two through shown and
        // stops here. The third waits in next, already decoded, for a later call.
        if (impl.haveShown && impl.nextAt > seconds + kSlack) {
            break;
        }
        // av_frame_move_ref does not release what its target holds, so shown is emptied first. The
        // move leaves next blank for the decoder.
        av_frame_unref(impl.shown.get());
        av_frame_move_ref(impl.shown.get(), impl.next.get());
        impl.haveShown = true;
        impl.haveNext = false;
        impl.shownAt = impl.nextAt;
        // The new picture is in no texture yet, so this forces the draw below. Frames passed over
        // in one call are decoded but not scaled.
        impl.drawnInto = nullptr;
    }
    if (impl.haveShown &&
        (impl.drawnInto != &target || impl.drawnRevision != target.revision() || impl.drawnMode != mode)) {
        impl.draw(*impl.shown, target, mode);
    }
}

void VideoFile::rewind()
{
    Impl& impl = *impl_;
    // With haveShown off, the next draw takes the first frame it decodes, whatever its time.
    impl.haveShown = false;
    impl.haveNext = false;
    impl.drawnInto = nullptr;
    if (!impl.codec) {
        return;
    }
    const std::int64_t start = impl.picture().start_time != AV_NOPTS_VALUE ? impl.picture().start_time : 0;
    // The flag picks a keyframe at or before the start, as decoding cannot begin between
    // keyframes.
    const int result = av_seek_frame(impl.format.get(), impl.stream, start, AVSEEK_FLAG_BACKWARD);
    if (result < 0) {
        throw std::runtime_error("the video " + path_.string() +
                                 " cannot go back to its start: " + errorText(result));
    }
    // The decoder may still hold pictures from before the seek, and once flushed at the end it
    // takes no packets until it is reset.
    avcodec_flush_buffers(impl.codec.get());
    impl.flushed = false;
}

void VideoFile::Impl::draw(const AVFrame& frame, Texture& target, VideoAspectMode mode)
{
    const int targetWidth = target.width();
    const int targetHeight = target.height();
    const VideoPlacement place = placeVideo(mode, frame.width, frame.height, targetWidth, targetHeight);
    Picture& pixels = target.pixelsToWrite();
    const int stride = targetWidth * 4;
    // A picture that covers the target exactly is scaled straight into its pixels, without the
    // extra copy.
    if (place == VideoPlacement{0, 0, targetWidth, targetHeight}) {
        scale(frame, pixels.rgba.data(), targetWidth, targetHeight, stride);
    } else {
        // Scaled apart, then the part inside the target copied over black.
        scratch.resize(static_cast<std::size_t>(place.width) * static_cast<std::size_t>(place.height) * 4);
        scale(frame, scratch.data(), place.width, place.height, place.width * 4);
        for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
            pixels.rgba[i] = pixels.rgba[i + 1] = pixels.rgba[i + 2] = 0;
            pixels.rgba[i + 3] = 255;
        }
        // Clips the picture to the target. One 1422 wide at x -311 in a target 800 wide gives left
        // 0 and right 800, and each row is read from 311 pixels into the scratch row.
        const int left = std::max(place.x, 0);
        const int right = std::min(place.x + place.width, targetWidth);
        const int top = std::max(place.y, 0);
        const int bottom = std::min(place.y + place.height, targetHeight);
        for (int y = top; y < bottom && left < right; ++y) {
            const std::uint8_t* from =
                scratch.data() + (static_cast<std::size_t>(y - place.y) * place.width + (left - place.x)) * 4;
            std::memcpy(pixels.rgba.data() + (static_cast<std::size_t>(y) * targetWidth + left) * 4, from,
                        static_cast<std::size_t>(right - left) * 4);
        }
    }
    // The address is kept for comparison only and is not followed. The revision is read after the
    // pixels were asked for, so that a change made by this draw does not count as someone else's.
    drawnInto = &target;
    drawnRevision = target.revision();
    drawnMode = mode;
}

void VideoFile::Impl::scale(const AVFrame& frame, std::uint8_t* pixels, int width, int height, int stride)
{
    // The call either reuses the context it is given or frees it and makes another, so the handle
    // must give it up first or it would be freed twice.
    scaler.reset(sws_getCachedContext(scaler.release(), frame.width, frame.height,
                                      static_cast<AVPixelFormat>(frame.format), width, height,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) {
        throw std::runtime_error("video frames of " + std::to_string(frame.width) + " x " +
                                 std::to_string(frame.height) + " cannot be scaled to " +
                                 std::to_string(width) + " x " + std::to_string(height));
    }
    // RGBA keeps its four channels together in the first plane, so the others stay empty.
    std::uint8_t* const planes[4] = {pixels, nullptr, nullptr, nullptr};
    const int strides[4] = {stride, 0, 0, 0};
    sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
}

} // namespace engine

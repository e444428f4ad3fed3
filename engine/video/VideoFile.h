#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "engine/video/VideoAspectMode.h"
#include "engine/video/VideoInfo.h"

namespace engine {

class Texture;

// One video file read through FFmpeg (libavformat, libavcodec, libswscale).
// Opening reads the container only: length, picture size and frame rate,
// with no frame decoded. The decoder opens on the first frame asked for and
// then reads forward, so playing on from frame to frame decodes each frame
// once; asking for an earlier time seeks back to the start.
class VideoFile {
public:
    // The open file, or the reason it is no playable video (naming it).
    // Only local files are opened: FFmpeg may follow no other protocol.
    static std::variant<std::unique_ptr<VideoFile>, std::string> open(const std::filesystem::path& file);
    ~VideoFile();
    VideoFile(const VideoFile&) = delete;
    VideoFile& operator=(const VideoFile&) = delete;

    const VideoInfo& info() const { return info_; }
    const std::filesystem::path& path() const { return path_; }

    // Draws the frame shown at `seconds` from the start into `target` (which
    // must be created), placed by `mode`; the target is left alone when that
    // frame is already there. Throws, naming the file, when decoding fails.
    void drawFrameAt(double seconds, Texture& target, VideoAspectMode mode);
    // Back to the first frame, as the next drawFrameAt will need.
    void rewind();
    // The frames decoded since the file was opened, for measurements.
    long framesDecoded() const;

private:
    struct Impl;

    VideoFile(std::filesystem::path path, std::unique_ptr<Impl> impl, VideoInfo info);

    std::filesystem::path path_;
    std::unique_ptr<Impl> impl_;
    VideoInfo info_;
};

} // namespace engine

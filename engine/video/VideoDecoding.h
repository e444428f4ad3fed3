#pragma once

namespace engine {

class Runtime;

// Whether video players decode their frames into their textures. The window
// turns it on; headless it stays off, so players follow the clock and raise
// their notifications without decoding a frame, as nothing would read them.
// Reached as runtime.service<VideoDecoding>().
class VideoDecoding {
public:
    explicit VideoDecoding(Runtime&) {}

    bool framesWanted() const { return framesWanted_; }
    void setFramesWanted(bool wanted) { framesWanted_ = wanted; }

private:
    bool framesWanted_ = false;
};

} // namespace engine

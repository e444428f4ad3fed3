#pragma once

namespace engine {

// What the container says of a video: its length in seconds, its picture
// size in pixels and its frames per second (0 when it does not say).
struct VideoInfo {
    double duration = 0.0;
    int width = 0;
    int height = 0;
    double frameRate = 0.0;
};

} // namespace engine

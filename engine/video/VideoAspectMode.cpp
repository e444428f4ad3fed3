/*
 * Works out where a picture of one size lands in a target of another: the mode picks one scale for
 * both axes and the result is centred, while stretching or an unknown video size fills the target.
 */
#include "engine/video/VideoAspectMode.h"

#include <algorithm>
#include <cmath>

namespace engine {

VideoPlacement placeVideo(VideoAspectMode mode, int videoWidth, int videoHeight, int targetWidth,
                          int targetHeight)
{
    if (videoWidth <= 0 || videoHeight <= 0 || mode == VideoAspectMode::Stretch) {
        return {0, 0, targetWidth, targetHeight};
    }
    const double toHeight = static_cast<double>(targetHeight) / videoHeight;
    const double toWidth = static_cast<double>(targetWidth) / videoWidth;
    double scale = 1.0;
    switch (mode) {
    case VideoAspectMode::NoScaling:
    case VideoAspectMode::Stretch:
        break;
    case VideoAspectMode::FitVertically:
        scale = toHeight;
        break;
    case VideoAspectMode::FitHorizontally:
        scale = toWidth;
        break;
    case VideoAspectMode::FitInside:
        scale = std::min(toHeight, toWidth);
        break;
    case VideoAspectMode::FitOutside:
        scale = std::max(toHeight, toWidth);
        break;
    }
    const int width = std::max(1, static_cast<int>(std::lround(videoWidth * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(videoHeight * scale)));
    // 1920 x 1080 in an 800 x 800 target gives 800 x 450 at (0, 175) with FitInside, and 1422 x
    // 800 at (-311, 0) with FitOutside.
    return {(targetWidth - width) / 2, (targetHeight - height) / 2, width, height};
}

} // namespace engine

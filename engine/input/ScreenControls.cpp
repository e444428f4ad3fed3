#include "engine/input/ScreenControls.h"

namespace engine {

ScreenControls::ScreenControls(Runtime&) {}

bool ScreenControls::captureScreenshot(const std::filesystem::path& file) const
{
    return capturer_ && capturer_(file);
}

} // namespace engine

#include "engine/video/RegisterVideoTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/video/VideoFile.h" // the player's decoder, which making one needs whole
#include "engine/video/VideoPlayer.h"

namespace engine {

void registerVideoTypes(ComponentRegistry& components)
{
    registerComponent<VideoPlayer>(components, "VideoPlayer");
}

} // namespace engine

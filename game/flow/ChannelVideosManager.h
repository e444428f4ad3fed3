#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class Text;
class VideoPlayer;
} // namespace engine

// The cinema screen: when the cinema starts with a channel selected on the
// room computer, it shows the channel's name and plays its video.
class ChannelVideosManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ChannelVideosManager>& type);

    void start() override;

    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Text> channelName;
};

#pragma once

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class VideoPlayer;
}

// The logo scene's component: it plays the logo video and, when the video
// ends or fails, hands over to the set-up scene (or to the menu when the
// game manager already exists) with a one-second fade.
class LogoBehaviour : public engine::Component {
public:
    static void describe(engine::TypeBuilder<LogoBehaviour>& type);

    void start() override;
    void onDestroy() override;

    engine::Routine PlayLogo();

    engine::Ref<engine::VideoPlayer> video;

private:
    void finish();

    bool finished_ = false;
    engine::Subscription ended_;
    engine::Subscription failed_;
};

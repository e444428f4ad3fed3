/*
 * PlayLogo waits for the video to be prepared and starts it, while three paths lead to finish: no
 * video assigned, the video's loop point, and a player error. The finished_ flag lets just the
 * first of them hide the object and start the fade. Both subscriptions are dropped in onDestroy.
 */
#include "game/flow/LogoBehaviour.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/video/VideoPlayer.h"
#include "game/flow/GameManager.h"
#include "game/flow/TransitionManager.h"
#include "game/shared/LevelScenes.h"

void LogoBehaviour::describe(engine::TypeBuilder<LogoBehaviour>& type)
{
    type.field("video", &LogoBehaviour::video).routine("PlayLogo", &LogoBehaviour::PlayLogo);
}

void LogoBehaviour::start()
{
    if (!video) {
        engine::Log::warning("the logo has no video player", object().name());
        finish();
        return;
    }
    engine::Ref<LogoBehaviour> self{*this};
    ended_ = video->loopPointReached.subscribe(
        [self] {
            if (self) {
                self->finish();
            }
        },
        lifetime());
    failed_ = video->errorReceived.subscribe(
        [self](const std::string&) {
            if (self) {
                self->finish();
            }
        },
        lifetime());
    startRoutine("PlayLogo");
}

void LogoBehaviour::onDestroy()
{
    if (video) {
        video->loopPointReached.unsubscribe(ended_);
        video->errorReceived.unsubscribe(failed_);
    }
}

engine::Routine LogoBehaviour::PlayLogo()
{
    video->prepare();
    const engine::Ref<engine::VideoPlayer> player = video;
    // The local reference is tested too, so a player that disappears during preparation ends the
    // wait instead of holding it for good.
    co_await engine::wait::until([player] { return !player || player->isPrepared(); });
    if (player) {
        player->play();
    }
}

void LogoBehaviour::finish()
{
    if (finished_) {
        return;
    }
    // Set before anything else, so an error followed by a loop point starts one fade, not two.
    finished_ = true;
    stopRoutine("PlayLogo");
    object().setActive(false);
    if (TransitionManager::instance) {
        const SceneKind next = GameManager::instance ? SceneKind::MENU : SceneKind::SETUP;
        TransitionManager::instance->FadeOut(LevelScenes::current().table().indexOf(next), 1.0f);
    }
}

/*
 * On start, takes the channel selected in EasterEggsManager, puts its name on the screen and hands
 * its video address to the player.
 */
#include "game/flow/ChannelVideosManager.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/flow/EasterEggsManager.h"

void ChannelVideosManager::describe(engine::TypeBuilder<ChannelVideosManager>& type)
{
    type.field("videoPlayer", &ChannelVideosManager::videoPlayer)
        .field("channelName", &ChannelVideosManager::channelName);
}

void ChannelVideosManager::start()
{
    const EasterEggsManager* channels = EasterEggsManager::instance.get();
    // Without the manager, or with the cinema not enabled, the name and the player stay as
    // authored.
    if (!channels || !channels->cinemaEnabled) {
        return;
    }
    const EasterEggData& selected = channels->selectedEE;
    if (channelName) {
        channelName->setText(selected.channelName);
    }
    // Tested after the name is set, so a screen lacking a player still shows which channel was
    // chosen.
    if (!videoPlayer) {
        engine::Log::warning("the cinema screen has no video player for the channel " + selected.channelKey,
                             object().name());
        return;
    }
    videoPlayer->setSource(selected.videoURL);
    videoPlayer->play();
    engine::Log::info("cinema channel: " + selected.channelName + " (" + selected.videoURL + ")",
                      object().name());
}

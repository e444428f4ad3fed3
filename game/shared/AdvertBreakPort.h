#pragma once

#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "game/shared/GameFlowTypes.h"

// What the game's advert manager reads and asks of the game around its
// ghost-mode advert breaks and its connection popup, kept by the flow's
// AdvertBreakHost (names as GamePorts.h says). A manager the game does not
// have at that moment reads as absent: not travelling, no cutscene, not
// loading, not paused.
class AdvertBreakPort {
public:
    virtual ~AdvertBreakPort() = default;

    virtual bool travellingNow() const = 0;
    virtual bool gameCompletedNow() const = 0;
    virtual bool cutSceneEnabledNow() const = 0;
    virtual bool arcadePlayingNow() const = 0;
    virtual bool loadingNow() const = 0;
    virtual bool pausedNow() const = 0;
    // The level's gameplay state; none without a gameplay controller.
    virtual std::optional<GameplayState> gameplayStateNow() const = 0;
    // Whether the internet-block popup's own object is active in its scene.
    virtual bool internetPopupActiveNow() const = 0;

    virtual void SimpleFadeOut(float duration, const std::string& text) = 0;
    virtual void SimpleFadeIn(float duration) = 0;
    virtual void CloseMapWindow() = 0;
    virtual void OnEnterCutscene(bool ownCamera) = 0;
    virtual void OnExitCinematic(bool ownCamera) = 0;
    // Shows the remove-ads offer at the ghost-mode placement when it accepts
    // it and ends once it is closed: true; false when it did not accept.
    virtual engine::Task<bool> OfferRemoveAdsInBreak() = 0;
    // Shows the internet-block popup over gameplay, not dismissable, and
    // ends once it is hidden (at once without the popup).
    virtual engine::Task<void> ShowInternetBlockPopup(bool isBlocker) = 0;
};

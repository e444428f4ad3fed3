#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tasks/Task.h"
#include "game/shared/AdvertBreakPort.h"

// The game around the advert manager's breaks and connection popup: reads
// the run's managers and the level's controllers, each only while it exists,
// and passes the manager's requests on to the transitions, the HUD, the map
// window and the popups.
class AdvertBreakHost : public engine::Component, public AdvertBreakPort {
public:
    static void describe(engine::TypeBuilder<AdvertBreakHost>& type);

    void awake() override;
    void onDestroy() override;

    bool travellingNow() const override;
    bool gameCompletedNow() const override;
    bool cutSceneEnabledNow() const override;
    // The game has no arcade mini-game yet.
    bool arcadePlayingNow() const override { return false; }
    bool loadingNow() const override;
    bool pausedNow() const override;
    std::optional<GameplayState> gameplayStateNow() const override;
    bool internetPopupActiveNow() const override;

    void SimpleFadeOut(float duration, const std::string& text) override;
    void SimpleFadeIn(float duration) override;
    void CloseMapWindow() override;
    void OnEnterCutscene(bool ownCamera) override;
    void OnExitCinematic(bool ownCamera) override;
    engine::Task<bool> OfferRemoveAdsInBreak() override;
    engine::Task<void> ShowInternetBlockPopup(bool isBlocker) override;
};

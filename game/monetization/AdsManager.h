#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tasks/CancellationSource.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "game/monetization/IAdsIVDisplayer.h"
#include "game/monetization/IAdsManager.h"

class AdvertBreakPort;
class GhostCutscenes;
class IConnectivityChecker;
class ITimeAdapter;
namespace engine {
class Object;
}

// The game's advert manager, one component for the whole run: interstitials
// at the game's placements, the ghost-mode advert breaks (every
// ghostMode_IV_AdRate seconds of play a fade, a cutscene from the level's
// pool frozen at its advert point, now and then the remove-ads offer, an
// interstitial, then the rest of the cutscene) and the connection watchdog
// (offline for longer than the grace time during play: the internet-block
// popup, a warning first, then a blocker). Every wait counts game time.
class AdsManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AdsManager>& type);
    static engine::StaticInstance<AdsManager> instance;

    void awake() override;
    void onDestroy() override;

    // True at once when adverts are removed; else the displayer's answer
    // when it can display the placement, else false.
    engine::Task<bool> ShowAd_IV(std::string placementName);

    // Starts the ghost-mode loop (one at a time) unless adverts are removed.
    void OnStartGhostMode();
    void OnStopGhostModeAds();

    void StartConnectionChecker();
    void StopConnectionChecker();
    void OnConnectionStatusChanged(bool status);
    // No blocking game state: the connection popup may show now.
    bool CanShowPopup() const;
    // The watchdog hears the connection's changes.
    bool followingConnection() const { return connectionSubscription_.valid(); }

    void SetGhostModeIVAdsRate(int rate) { ghostMode_IV_AdRate = rate; }
    void SetConnectionPittyTime(int time) { connectionPityTime = time; }
    void SetConnectionPostWarningTimeCheck(int time) { connectionPostWarningTimeCheck = time; }
    int GhostModeIVRate() const { return ghostMode_IV_AdRate; }

    int ghostMode_IV_AdRate = 100;
    bool running = false;
    bool checkingConnection = false;
    bool connectionWarningDone = false;
    int connectionPityTime = 60;
    int connectionPostWarningTimeCheck = 60;
    int displayedAdAmount = 0;
    int showRemoveAdsPopup_Frequency_AdAmount = 3;

    std::shared_ptr<IAdsIVDisplayer> adsIVDisplayer;
    std::shared_ptr<ITimeAdapter> timeAdapter;
    std::shared_ptr<IConnectivityChecker> connectivityChecker;
    std::shared_ptr<IAdsManager> adsManager;
    engine::Ref<GhostCutscenes> _ghostCutscenes;

private:
    bool adsRemoved() const { return adsManager->IsIVAdsRemoved(); }
    AdvertBreakPort* game() const;

    engine::Task<void> GhostModeLoop(engine::CancellationSource source);
    bool BreakBlocked(const engine::CancellationToken& loop) const;
    // True when the loop is to go on with its next interval.
    engine::Task<bool> PlayAdvertBreak(engine::CancellationToken loop);
    engine::Task<void> PlayBreakCutscene(engine::Ref<engine::Object> cutscene);
    engine::Task<void> ShowBreakAdvert();
    engine::Ref<engine::Object> NextBreakCutscene();
    engine::Task<void> ConnectionRun(bool status);

    std::optional<engine::CancellationSource> ghostModeCTS;
    std::optional<engine::CancellationRegistration> ghostModeOwnerLink_;
    engine::Subscription connectionSubscription_;
};

// Seconds (or any count) times a factor in milliseconds, computed in 64 bits
// and clamped to what a wait takes: never negative, never past int's range.
int clampedMilliseconds(std::int64_t value, std::int64_t factor, std::int64_t offset = 0);

// The connection watchdog of AdsManager.
#include <algorithm>

#include "engine/tasks/OperationCancelled.h"
#include "game/foundation/utils/connectivity/IConnectivityChecker.h"
#include "game/foundation/utils/time/ITimeAdapter.h"
#include "game/monetization/AdsManager.h"
#include "game/shared/AdvertBreakPort.h"

namespace {

// How often a popup that is due looks again for a moment when it may show.
constexpr int kPopupPollMilliseconds = 500;

} // namespace

void AdsManager::StartConnectionChecker()
{
    if (adsRemoved() || !connectivityChecker) {
        return;
    }
    // Dropping an earlier subscription first keeps a second start from hearing every change twice.
    StopConnectionChecker();
    connectionSubscription_ = connectivityChecker->OnConnectionStatusChanged().subscribe(
        [this](bool status) { OnConnectionStatusChanged(status); }, lifetime());
    // The present state is fed in once by hand, so a connection already down starts the countdown
    // without waiting for a change.
    OnConnectionStatusChanged(connectivityChecker->IsConnectionAvailable());
}

void AdsManager::StopConnectionChecker()
{
    if (connectivityChecker && connectionSubscription_.valid()) {
        connectivityChecker->OnConnectionStatusChanged().unsubscribe(connectionSubscription_);
    }
    connectionSubscription_ = {};
}

void AdsManager::OnConnectionStatusChanged(bool status)
{
    ConnectionRun(status).forget();
}

engine::Task<void> AdsManager::ConnectionRun(bool status)
{
    // One run at a time: further offline reports during a run are dropped. Coming back online does
    // not stop the run either; it asks the checker again after its waits.
    if (status || checkingConnection || adsRemoved() || !connectivityChecker) {
        co_return;
    }
    const engine::CancellationToken owner = ownerToken();
    // Local copies keep both services alive across the waits, even if the members are rebound.
    const std::shared_ptr<ITimeAdapter> time = timeAdapter;
    const std::shared_ptr<IConnectivityChecker> checker = connectivityChecker;
    checkingConnection = true;
    try {
        co_await time->Delay(clampedMilliseconds(connectionPityTime, 1000), owner);
        // The grace time may end in a cutscene or on a loading screen, so the popup waits here;
        // removing adverts ends the wait.
        while (!adsRemoved() && !CanShowPopup()) {
            co_await time->Delay(kPopupPollMilliseconds, owner);
        }
        bool recheck = false;
        if (!adsRemoved() && !checker->IsConnectionAvailable()) {
            if (AdvertBreakPort* port = game()) {
                co_await port->ShowInternetBlockPopup(connectionWarningDone);
                if (owner.isCancellationRequested()) {
                    co_return;
                }
            }
            if (!connectionWarningDone) {
                connectionWarningDone = true;
                recheck = true;
            }
        }
        if (recheck) {
            // The next run waits the grace time itself, so only the difference is waited here.
            // With a grace of 60 and a post-warning time of 90, 30 seconds pass here and 60 in the
            // next run; with 60 and 60, nothing is added.
            const std::int64_t afterWarning =
                std::max<std::int64_t>(0, std::int64_t{connectionPostWarningTimeCheck} - connectionPityTime);
            co_await time->Delay(clampedMilliseconds(afterWarning, 1000), owner);
        }
        // Cleared before the recheck, or the new run would see the flag and return at once.
        checkingConnection = false;
        if (recheck) {
            OnConnectionStatusChanged(checker->IsConnectionAvailable());
        }
    } catch (const engine::OperationCancelled&) {
        // The manager went during a wait.
    }
}

bool AdsManager::CanShowPopup() const
{
    const AdvertBreakPort* port = game();
    if (!port) {
        return false;
    }
    // With no game port or no known state the answer is false, so a waiting run goes on polling.
    const std::optional<GameplayState> state = port->gameplayStateNow();
    return state && *state != GameplayState::Catched && *state != GameplayState::GameOver &&
           !port->travellingNow() && !port->cutSceneEnabledNow() && !port->arcadePlayingNow() &&
           !port->gameCompletedNow() && port->internetPopupActiveNow() && !port->pausedNow() &&
           !port->loadingNow();
}

/*
 * Keeps two process-wide flags, each an atomic inside its own function, so both start false and
 * can be read and written from different threads without a lock.
 */
#include "game/foundation/utils/modules/PersistentSettings.h"

#include <atomic>

namespace {

// Atomic, as advert back ends may answer from a worker.
std::atomic<bool>& adsInitialized()
{
    static std::atomic<bool> flag{false};
    return flag;
}

// Independent of the other flag: reading both gives no single snapshot.
std::atomic<bool>& isPlayingLevel()
{
    static std::atomic<bool> flag{false};
    return flag;
}

} // namespace

bool PersistentSettings::AdsInitialized()
{
    return adsInitialized().load();
}

void PersistentSettings::SetAdsInitialized(bool value)
{
    adsInitialized().store(value);
}

bool PersistentSettings::IsPlayingLevel()
{
    return isPlayingLevel().load();
}

void PersistentSettings::SetIsPlayingLevel(bool value)
{
    isPlayingLevel().store(value);
}

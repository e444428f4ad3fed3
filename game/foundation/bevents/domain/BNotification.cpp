/*
 * Numbers the notification lists from 1, leaving 0 for an empty token.
 */
#include "game/foundation/bevents/domain/BNotification.h"

#include <atomic>

namespace bevents_detail {

std::uint64_t nextListId()
{
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace bevents_detail

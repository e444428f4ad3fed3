/*
 * Builds a routine wait that ends once the transfer reports done.
 */
#include "engine/web/WebWaits.h"

namespace engine::wait {

Awaiter webRequest(std::shared_ptr<WebTransfer> transfer)
{
    return custom([transfer = std::move(transfer)] { return transfer->done(); });
}

} // namespace engine::wait

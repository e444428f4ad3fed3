/*
 * Hands out one token until it is cancelled. CancelToken only cancels; the next GetToken sees that
 * and replaces source and token together.
 */
#include "game/foundation/utils/modules/MainCancellationTokenProvider.h"

engine::CancellationToken MainCancellationTokenProvider::GetToken()
{
    if (cts && !ct.isCancellationRequested() && !cts->isCancellationRequested()) {
        return ct;
    }
    cts.emplace();
    ct = cts->token();
    return ct;
}

void MainCancellationTokenProvider::CancelToken()
{
    if (cts && !ct.isCancellationRequested()) {
        cts->cancel();
    }
}

/*
 * Pairs a cancellation source, empty until the first request, with the token taken from it, so
 * that repeated requests share one token.
 */
#pragma once

#include <optional>

#include "engine/tasks/CancellationSource.h"
#include "game/foundation/utils/modules/ICancellationTokenProvider.h"

class MainCancellationTokenProvider : public ICancellationTokenProvider {
public:
    void CancelToken() override;
    engine::CancellationToken GetToken() override;

private:
    std::optional<engine::CancellationSource> cts;
    engine::CancellationToken ct;
};

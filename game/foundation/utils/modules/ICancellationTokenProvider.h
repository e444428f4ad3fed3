#pragma once

#include "engine/tasks/CancellationToken.h"

// One cancellation token shared by its callers until one of them cancels
// it; the next request after that hands out a fresh token.
class ICancellationTokenProvider {
public:
    virtual ~ICancellationTokenProvider() = default;

    virtual void CancelToken() = 0;
    virtual engine::CancellationToken GetToken() = 0;
};

/*
 * Declares an adapter that holds no state, so calls share nothing through it.
 */
#pragma once

#include "game/foundation/utils/time/ITimeAdapter.h"

// The time adapter as a plain class.
class BasicTimeAdapter : public ITimeAdapter {
public:
    engine::Task<void> Delay(int milliseconds) override;
    engine::Task<void> Delay(std::chrono::duration<double> time) override;
    // The two overloads with a token answer a cancel differently, so swapping milliseconds for a
    // duration changes what the awaiter sees.
    engine::Task<void> Delay(int milliseconds, engine::CancellationToken ct) override;
    engine::Task<void> Delay(std::chrono::duration<double> time, engine::CancellationToken ct) override;
    engine::Task<void> Yield() override;
};

#pragma once

// SIGINT (Ctrl-C) and SIGTERM ask the run to stop for as long as this lives:
// the signal is only noted, and the frame loop ends the run cleanly at the
// next frame. A second one of the same signal ends the process at once, as
// it would without the game.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked the run to stop, or 0.
    static int received();
};

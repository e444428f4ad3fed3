#pragma once

// Stopping and restarting the game while a window or popup that needs it
// stopped is open, kept by the gameplay pause controller (names as
// GamePorts.h says).
class GamePausePort {
public:
    virtual ~GamePausePort() = default;

    // Game time stands still and all audio is paused; with showPopup the
    // pause window opens too.
    virtual void OnPaused(bool showPopup) = 0;
    // Game time runs again, the pause window closes and audio resumes.
    virtual void OnExitPause() = 0;
};

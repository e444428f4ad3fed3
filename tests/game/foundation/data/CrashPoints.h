#pragma once

// Stops the process at one chosen file-system step: a write (after writing
// half of its bytes), a flush or a rename, counted from the moment the
// crash point is armed. The test program itself provides write, fsync and
// rename, so every file write of the program's libraries passes through here.
namespace crashpoints {

constexpr int kCrashedExitCode = 42;

// Stop at the step numbered `step` (0 is the first step after arming).
void arm(int step);
void disarm();

} // namespace crashpoints

#pragma once

namespace engine {

// What a per-frame check of a wait says: go on waiting, end normally, or
// end cancelled (the awaiter gets OperationCancelled). A check that throws
// ends the wait with that failure.
enum class PollResult { Pending, Ready, Cancelled };

} // namespace engine

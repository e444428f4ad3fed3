#pragma once

// The waits of the delayed advert use cases, in seconds of real time.
class StartDelay {
public:
    // The authored first delay, to the nearest whole millisecond (halves to even).
    static double Seconds(float showAdDelay);
    // The wait before an attempt, `delayRate` whole seconds.
    static double RetrySeconds(int delayRate);
};

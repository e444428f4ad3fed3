#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A date and time as a clock face reads it: UTC readings for UTC times, the
// local clock's readings for local ones. No zone is stored with it, so
// arithmetic and comparisons work on the readings themselves, as the
// countdowns and stored dates of the live-ops services expect.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

// Readings of the device clock, and the text forms of DateTime.
class DateTimeClock {
public:
    static DateTime UtcNow();
    // The local clock's reading now (UTC shifted by the local zone's offset).
    static DateTime Now();

    // "yyyy-MM-ddTHH:mm:ssZ" exactly (the Z a literal letter), as the reading
    // written; none for any other text or an impossible date.
    static std::optional<DateTime> ParseExact(std::string_view text);
    // The general form the time service answers in, also accepted from other
    // ISO 8601 writers: "yyyy-MM-ddTHH:mm:ss", optional fraction of a second,
    // then "Z", "+hh:mm" / "-hh:mm" (turned into UTC) or nothing (UTC).
    // Surrounding white space is ignored.
    static std::optional<DateTime> ParseIso(std::string_view text);
    // "yyyy-MM-ddTHH:mm:ssZ" of the reading (fractions of a second dropped).
    static std::string Format(DateTime dateTime);
};

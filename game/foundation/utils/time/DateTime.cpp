/*
 * Reads the device clock and converts DateTime to and from ISO text. Both parsers begin with
 * readDateTime, which moves a position through the text, and then judge what follows it:
 * ParseExact takes a lone Z, ParseIso also a fraction and an offset. Text that does not parse
 * gives an empty optional, not an exception.
 */
#include "game/foundation/utils/time/DateTime.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace {

using namespace std::chrono;

// Reads exactly `count` digits and moves `at` past them. On failure `at` stays put, though `value`
// may already be overwritten. "2024" builds up as 2, 20, 202, 2024.
bool readDigits(std::string_view text, std::size_t& at, int count, int& value)
{
    if (at + static_cast<std::size_t>(count) > text.size()) {
        return false;
    }
    value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[at + static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    at += static_cast<std::size_t>(count);
    return true;
}

// A mismatch or the end of the text leaves `at` where it was, so a caller can go on to try another
// character there.
bool readChar(std::string_view text, std::size_t& at, char expected)
{
    if (at < text.size() && text[at] == expected) {
        ++at;
        return true;
    }
    return false;
}

// "yyyy-MM-ddTHH:mm:ss" from `at`, checked as a real date and time.
std::optional<DateTime> readDateTime(std::string_view text, std::size_t& at)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!readDigits(text, at, 4, year) || !readChar(text, at, '-') || !readDigits(text, at, 2, month) ||
        !readChar(text, at, '-') || !readDigits(text, at, 2, day) || !readChar(text, at, 'T') ||
        !readDigits(text, at, 2, hour) || !readChar(text, at, ':') || !readDigits(text, at, 2, minute) ||
        !readChar(text, at, ':') || !readDigits(text, at, 2, second)) {
        return std::nullopt;
    }
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // ok() refuses days the month lacks: 2023-02-29 fails, 2024-02-29 passes. Year 0 is valid to
    // chrono and needs its own test; a leap second written as 60 is refused.
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return DateTime{sys_days{date}} + hours{hour} + minutes{minute} + seconds{second};
}

std::string_view trimmed(std::string_view text)
{
    // The cast matters: isspace is undefined for a negative char, which a byte outside ASCII can
    // be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

DateTime DateTimeClock::UtcNow()
{
    // Cut to microseconds because the system clock's own tick may be finer, and chrono does not
    // convert to a coarser one implicitly.
    return time_point_cast<microseconds>(system_clock::now());
}

DateTime DateTimeClock::Now()
{
    const DateTime utc = UtcNow();
    const std::time_t seconds = system_clock::to_time_t(time_point_cast<system_clock::duration>(utc));
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is the one in force at this moment, daylight saving included: 12:00 UTC with 7200
    // seconds reads 14:00. The sum is a shifted reading, so comparing it with UtcNow is off by
    // that offset.
    return utc + std::chrono::seconds{local.tm_gmtoff};
}

std::optional<DateTime> DateTimeClock::ParseExact(std::string_view text)
{
    std::size_t at = 0;
    std::optional<DateTime> read = readDateTime(text, at);
    // The position must also have reached the end, so text after the Z is refused.
    if (!read || !readChar(text, at, 'Z') || at != text.size()) {
        return std::nullopt;
    }
    return read;
}

std::optional<DateTime> DateTimeClock::ParseIso(std::string_view text)
{
    text = trimmed(text);
    std::size_t at = 0;
    std::optional<DateTime> read = readDateTime(text, at);
    if (!read) {
        return std::nullopt;
    }
    if (readChar(text, at, '.')) {
        // Up to microseconds are kept; further digits only checked.
        std::int64_t fraction = 0;
        int digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            // Without this cap a long run of digits would overflow the 64-bit fraction.
            if (digits < 6) {
                fraction = fraction * 10 + (text[at] - '0');
            }
            ++digits;
            ++at;
        }
        if (digits == 0) {
            return std::nullopt;
        }
        // Scales a short fraction to microseconds: ".25" reads as 25 with two digits, and four
        // more steps make it 250000.
        for (int i = digits; i < 6; ++i) {
            fraction *= 10;
        }
        *read += microseconds{fraction};
    }
    // Either nothing is left or a Z was just taken, and the Z must come last: "Z+02:00" is
    // refused. Past this block `at` is within the text, so reading the sign is in range.
    if (at == text.size() || readChar(text, at, 'Z')) {
        return at == text.size() ? read : std::nullopt;
    }
    const char sign = text[at];
    if (sign != '+' && sign != '-') {
        return std::nullopt;
    }
    ++at;
    int offsetHours = 0, offsetMinutes = 0;
    if (!readDigits(text, at, 2, offsetHours) || !readChar(text, at, ':') ||
        !readDigits(text, at, 2, offsetMinutes) || at != text.size() || offsetHours > 14 ||
        offsetMinutes > 59) {
        return std::nullopt;
    }
    // The offset says how far the written clock is ahead of UTC, so a plus is subtracted:
    // 14:00:00+02:00 is 120 minutes ahead and becomes 12:00:00.
    const minutes offset{offsetHours * 60 + offsetMinutes};
    return sign == '+' ? *read - offset : *read + offset;
}

std::string DateTimeClock::Format(DateTime dateTime)
{
    // floor rounds down even before 1970, where a cast would round towards zero: 1969-12-31T23:00
    // stays on the 31st, leaving 23 hours for the clock part.
    const sys_days day = floor<days>(dateTime);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(dateTime - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

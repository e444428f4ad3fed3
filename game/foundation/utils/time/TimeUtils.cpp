/*
 * Turns dates into whole seconds and spans of seconds into countdown texts. The date overloads
 * subtract NowSeconds, which reads the local clock, and pass the rest to the overload that takes
 * seconds; HasPassedThisTime compares with the UTC clock instead. The formatters split a span by
 * division and remainder with the day, hour and minute constants, and differ in which units they
 * show and in what they do with zero or negative spans. Nothing is stored between calls.
 */
#include "game/foundation/utils/time/TimeUtils.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kMinute = 60;

std::string replaceAll(std::string text, std::string_view from, const std::string& to)
{
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again and the loop ends.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string twoDigits(std::int64_t value)
{
    char text[24];
    // Two digits are a minimum: 5 gives "05", 100 stays "100".
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

} // namespace

std::int64_t TimeUtils::DateToSeconds(DateTime _date)
{
    // The cast drops the fraction of a second, towards 1970.
    return std::chrono::duration_cast<std::chrono::seconds>(_date.time_since_epoch()).count();
}

DateTime TimeUtils::SecondsToDate(std::int64_t _seconds)
{
    return DateTime{std::chrono::seconds{_seconds}};
}

std::int64_t TimeUtils::NowSeconds()
{
    return DateToSeconds(DateTimeClock::Now());
}

bool TimeUtils::HasPassedThisTime(DateTime startDate, float seconds)
{
    // Going through double and microseconds keeps fractions: 1.5 becomes 1500000 microseconds.
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::duration<double>(static_cast<double>(seconds)));
    return DateTimeClock::UtcNow() > startDate + span;
}

bool TimeUtils::IsNowAfterDate(DateTime _date)
{
    // The same second already counts as after; the overload that takes seconds needs a later one.
    return NowSeconds() >= DateToSeconds(_date);
}

bool TimeUtils::IsNowAfterDate(std::int64_t _date)
{
    return _date < NowSeconds();
}

int TimeUtils::GetToday()
{
    const DateTime now = DateTimeClock::Now();
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date{day};
    const std::chrono::sys_days newYear{date.year() / std::chrono::January / 1};
    // The difference counts from 0 on 1 January, so 1 February is 31 + 1 = 32.
    return static_cast<int>((day - newYear).count()) + 1;
}

std::int64_t TimeUtils::TimeDiffInSeconds(DateTime _date1, DateTime _date2)
{
    const std::int64_t difference = DateToSeconds(_date1) - DateToSeconds(_date2);
    // The order of the two dates does not matter.
    return difference < 0 ? -difference : difference;
}

std::string TimeUtils::GetTimeToEndOfTheDay()
{
    // Midnight today plus one day; at 22:30:00 the rest is 5400 s, "1h 30m ".
    const auto tomorrow = std::chrono::floor<std::chrono::days>(DateTimeClock::Now()) + std::chrono::days{1};
    return TimeLeftToString(DateToSeconds(DateTime{tomorrow}) - NowSeconds());
}

std::string TimeUtils::TimeLeftToString(DateTime _dateTime)
{
    return TimeLeftToString(DateToSeconds(_dateTime) - NowSeconds());
}

std::string TimeUtils::TimeLeftToString(std::int64_t timeLeft)
{
    const std::int64_t days = timeLeft / kDay;
    const std::int64_t hours = (timeLeft % kDay) / kHour;
    const std::int64_t minutes = (timeLeft % kHour) / kMinute;
    const std::int64_t seconds = timeLeft % kMinute;
    std::string text;
    if (timeLeft >= kDay) {
        text += std::to_string(days) + CONST_D;
    }
    // A unit that is zero is left out and no smaller one takes its place: 86700 s is one day and
    // five minutes but gives "1d ", while 90000 s gives "1d 1h ".
    if (hours > 0) {
        text += std::to_string(hours) + CONST_H;
    }
    if (days <= 0 && minutes > 0) {
        text += std::to_string(minutes) + CONST_M;
    }
    if (days <= 0 && hours <= 0 && seconds > 0) {
        text += std::to_string(seconds) + CONST_S;
    }
    return text;
}

// The same two units as TimeLeftToString; the larger unit plain, the
// smaller in two digits, like a clock.
std::string TimeUtils::TimeLeftToStringInNumbers(std::int64_t timeLeft)
{
    if (timeLeft <= 0) {
        return {};
    }
    const std::int64_t days = timeLeft / kDay;
    const std::int64_t hours = (timeLeft % kDay) / kHour;
    const std::int64_t minutes = (timeLeft % kHour) / kMinute;
    const std::int64_t seconds = timeLeft % kMinute;
    // The text does not say which units it holds: 90000 s (a day and an hour) and 3660 s (an hour
    // and a minute) both give "1:01".
    if (days > 0) {
        return std::to_string(days) + ":" + twoDigits(hours);
    }
    if (hours > 0) {
        return std::to_string(hours) + ":" + twoDigits(minutes);
    }
    return twoDigits(minutes) + ":" + twoDigits(seconds);
}

std::string TimeUtils::TimeLeftDigitalFormat(std::int64_t timeLeft)
{
    // Division truncates towards zero, so a negative span has no positive field and shows as
    // 00:00:00. Days run on into the hours: 90061 s gives "25:01:01".
    const std::int64_t hours = std::max<std::int64_t>(timeLeft / kHour, 0);
    const std::int64_t minutes = std::max<std::int64_t>((timeLeft % kHour) / kMinute, 0);
    const std::int64_t seconds = std::max<std::int64_t>(timeLeft % kMinute, 0);
    return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}

std::string TimeUtils::DaysLeft(std::int64_t timeLeft)
{
    return std::to_string(DaysLeftInt(timeLeft));
}

int TimeUtils::DaysLeftInt(std::int64_t timeLeft)
{
    // Only full days count: 86399 s gives 0, 172800 s gives 2.
    return static_cast<int>(timeLeft / kDay);
}

std::string TimeUtils::TimeLeftInMinutesToString(std::int64_t timeLeft, std::string_view format)
{
    // Minutes are the whole span's, not wrapped at 60, and neither number is padded: 3725 s with
    // "{0}:{1}" gives "62:5".
    std::string text = replaceAll(std::string(format), "{0}", std::to_string(timeLeft / kMinute));
    return replaceAll(std::move(text), "{1}", std::to_string(timeLeft % kMinute));
}

DateTime TimeUtils::ParseDateTime(std::string_view date)
{
    if (const std::optional<DateTime> parsed = DateTimeClock::ParseExact(date)) {
        return *parsed;
    }
    throw std::invalid_argument("TimeUtils::ParseDateTime: \"" + std::string(date) +
                                "\" is not a date of the form yyyy-MM-ddTHH:mm:ssZ");
}

std::string TimeUtils::ParseDateToString(DateTime datetime)
{
    return DateTimeClock::Format(datetime);
}

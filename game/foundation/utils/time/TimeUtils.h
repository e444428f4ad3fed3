#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/foundation/utils/time/DateTime.h"

// Countdown texts and date arithmetic. Seconds are whole seconds counted
// from 1970-01-01 00:00:00 of the date's own reading (no zone conversion);
// "now" is the local clock unless a function says UTC.
class TimeUtils {
public:
    static constexpr const char* CONST_D = "d ";
    static constexpr const char* CONST_H = "h ";
    static constexpr const char* CONST_M = "m ";
    static constexpr const char* CONST_S = "s ";
    static constexpr const char* CONST_00 = "00:";

    // Dates and seconds
    static std::int64_t DateToSeconds(DateTime _date);
    static DateTime SecondsToDate(std::int64_t _seconds);
    static std::int64_t NowSeconds();
    // The UTC clock is strictly past `startDate` + `seconds`.
    static bool HasPassedThisTime(DateTime startDate, float seconds);
    static bool IsNowAfterDate(DateTime _date);
    static bool IsNowAfterDate(std::int64_t _date);
    // Day of the local year, 1 to 366.
    static int GetToday();
    static std::int64_t TimeDiffInSeconds(DateTime _date1, DateTime _date2);

    // Texts
    static std::string GetTimeToEndOfTheDay();
    static std::string TimeLeftToString(DateTime _dateTime);
    // The two largest units, each followed by its letter and a blank
    // ("1d 1h ", "1h 5m ", "5m 9s "); empty for zero or less.
    static std::string TimeLeftToString(std::int64_t timeLeft);
    // The same units without letters, joined by ":" ("1:01", "05:09").
    static std::string TimeLeftToStringInNumbers(std::int64_t timeLeft);
    // "HH:MM:SS" with hours unwrapped; negative fields show as 00.
    static std::string TimeLeftDigitalFormat(std::int64_t timeLeft);
    static std::string DaysLeft(std::int64_t timeLeft);
    static int DaysLeftInt(std::int64_t timeLeft);
    // `format` with "{0}" replaced by the minutes and "{1}" by the seconds.
    static std::string TimeLeftInMinutesToString(std::int64_t timeLeft, std::string_view format);

    // "yyyy-MM-ddTHH:mm:ssZ" exactly; std::invalid_argument naming the text
    // for anything else.
    static DateTime ParseDateTime(std::string_view date);
    static std::string ParseDateToString(DateTime datetime);
};

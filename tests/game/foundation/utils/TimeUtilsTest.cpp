/*
 * Checks the time texts, date conversions and comparisons of TimeUtils, and the clock and ISO
 * parser of DateTimeClock. Most tests compare fixed inputs with exact results, using at() to write
 * a date as calendar fields. Only the last one reads the real clock, so its checks leave room for
 * time passing between two readings.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/foundation/utils/time/TimeUtils.h"

namespace utilstest {
namespace {

using namespace std::chrono;

DateTime at(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0)
{
    return DateTime{sys_days{year{y} / month{m} / day{d}}} + hours{hh} + minutes{mm} + seconds{ss};
}

// Only neighbouring units pair up: 2 days and 60 s gives the days alone, as the hours are zero and
// the minutes are not brought in. 90061 s is 1 day, 1 hour, 1 minute and 1 second and stops after
// the hour; zero and negative times give an empty text.
TEST(TimeUtilsTest, TimeLeftShowsTheTwoLargestUnitsEachEndingInABlank)
{
    struct Case {
        std::int64_t timeLeft;
        std::string text;
    };
    const std::vector<Case> cases{
        {86400 + 3600 + 60 + 1, "1d 1h "},
        {86400, "1d "},
        {2 * 86400 + 60, "2d "},
        {3600, "1h "},
        {3600 + 5 * 60 + 9, "1h 5m "},
        {3600 + 9, "1h "},
        {5 * 60 + 9, "5m 9s "},
        {120, "2m "},
        {59, "59s "},
        {0, ""},
        {-5, ""},
        {-90061, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeUtils::TimeLeftToString(c.timeLeft), c.text) << c.timeLeft;
    }
}

// 3723 is 3600 + 2 * 60 + 3, hence 01:02:03. Two digits are a minimum for the hours, not a limit,
// and a negative time shows zero in every field.
TEST(TimeUtilsTest, DigitalFormatKeepsHoursUnwrappedAndNegativesAtZero)
{
    struct Case {
        std::int64_t timeLeft;
        std::string text;
    };
    const std::vector<Case> cases{
        {100 * 3600, "100:00:00"}, {3723, "01:02:03"}, {59, "00:00:59"},
        {0, "00:00:00"},           {-5, "00:00:00"},   {-3 * 3600 - 61, "00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeUtils::TimeLeftDigitalFormat(c.timeLeft), c.text) << c.timeLeft;
    }
}

TEST(TimeUtilsTest, DaysMinutesAndNumbersTexts)
{
    EXPECT_EQ(TimeUtils::DaysLeftInt(2 * 86400 + 5), 2);
    EXPECT_EQ(TimeUtils::DaysLeftInt(86399), 0);
    EXPECT_EQ(TimeUtils::DaysLeft(3 * 86400), "3");
    EXPECT_EQ(TimeUtils::TimeLeftInMinutesToString(125, "{0}:{1}"), "2:5");
    // The placeholder {0} is filled in at both places, and the numbers are not padded: 61 s gives
    // 1 and 1.
    EXPECT_EQ(TimeUtils::TimeLeftInMinutesToString(61, "{0} min {1} s ({0})"), "1 min 1 s (1)");
    // With days or hours leading, the first number is unpadded and the second has two digits;
    // minutes and seconds are both padded. The text does not name its units: 1:05 here is 1 hour
    // and 5 minutes.
    EXPECT_EQ(TimeUtils::TimeLeftToStringInNumbers(86400 + 3 * 3600), "1:03");
    EXPECT_EQ(TimeUtils::TimeLeftToStringInNumbers(3600 + 5 * 60), "1:05");
    EXPECT_EQ(TimeUtils::TimeLeftToStringInNumbers(5 * 60 + 9), "05:09");
    EXPECT_EQ(TimeUtils::TimeLeftToStringInNumbers(0), "");
}

TEST(TimeUtilsTest, SecondsCountFromTheEpochOfTheReadingTruncatedTowardZero)
{
    EXPECT_EQ(TimeUtils::DateToSeconds(at(1970, 1, 1)), 0);
    EXPECT_EQ(TimeUtils::DateToSeconds(at(2024, 2, 29, 12, 0, 1)), 1709208001);
    EXPECT_EQ(TimeUtils::DateToSeconds(at(2024, 2, 29, 12, 0, 1) + milliseconds(999)), 1709208001);
    // Half a second before the epoch gives 0 where rounding down would give -1, and -2.5 s gives
    // -2. Dates less than a second to either side of the epoch therefore share the value 0.
    EXPECT_EQ(TimeUtils::DateToSeconds(at(1970, 1, 1) - milliseconds(500)), 0);
    EXPECT_EQ(TimeUtils::DateToSeconds(at(1969, 12, 31, 23, 59, 58) - milliseconds(500)), -2);
    EXPECT_EQ(TimeUtils::SecondsToDate(1709208001), at(2024, 2, 29, 12, 0, 1));
    EXPECT_EQ(TimeUtils::TimeDiffInSeconds(at(2024, 1, 2), at(2024, 1, 1)), 86400);
    EXPECT_EQ(TimeUtils::TimeDiffInSeconds(at(2024, 1, 1), at(2024, 1, 2)), 86400);
}

TEST(TimeUtilsTest, ParsingAndFormattingUseExactlyOneForm)
{
    EXPECT_EQ(TimeUtils::ParseDateTime("2024-02-29T23:59:58Z"), at(2024, 2, 29, 23, 59, 58));
    EXPECT_EQ(TimeUtils::ParseDateToString(at(2024, 2, 29, 23, 59, 58) + milliseconds(700)),
              "2024-02-29T23:59:58Z");
    EXPECT_EQ(TimeUtils::ParseDateToString(at(1999, 12, 31)), "1999-12-31T00:00:00Z");
    // Rejected are an impossible date, a blank in place of the T, a missing Z, an offset, hour 24,
    // a one-digit month and an empty text.
    for (const char* bad : {"2023-02-29T00:00:00Z", "2024-01-01 00:00:00Z", "2024-01-01T00:00:00",
                            "2024-01-01T00:00:00+01:00", "2024-01-01T24:00:00Z", "2024-1-01T00:00:00Z", ""}) {
        EXPECT_THROW(TimeUtils::ParseDateTime(bad), std::invalid_argument) << bad;
    }
}

TEST(TimeUtilsTest, TheDefaultParserTakesIsoTextsWithOffsets)
{
    const DateTime expected = at(2030, 1, 2, 3, 4, 5);
    EXPECT_EQ(DateTimeClock::ParseIso("2030-01-02T03:04:05Z"), expected);
    // Blanks around the text are dropped, and a text with no zone counts as UTC.
    EXPECT_EQ(DateTimeClock::ParseIso(" 2030-01-02T03:04:05\n"), expected);
    // The offset is subtracted to reach UTC: 05:34:05 less 2:30 is 03:04:05. With -05:00 five
    // hours are added, which carries 22:04:05 into the next day.
    EXPECT_EQ(DateTimeClock::ParseIso("2030-01-02T05:34:05+02:30"), expected);
    EXPECT_EQ(DateTimeClock::ParseIso("2030-01-01T22:04:05-05:00"), expected);
    EXPECT_EQ(DateTimeClock::ParseIso("2030-01-02T03:04:05.25Z"), expected + milliseconds(250));
    // Digits past the microsecond are cut off, not rounded: .1234567 gives 123456.
    EXPECT_EQ(DateTimeClock::ParseIso("2030-01-02T03:04:05.1234567Z"), expected + microseconds(123456));
    for (const char* bad : {"", "now", "2030-01-02T03:04:05.Z", "2030-01-02T03:04:05+2",
                            "2030-01-02T03:04:05ZZ", "2030-13-02T03:04:05Z"}) {
        // Unlike ParseDateTime, this parser reports a bad text by an empty result, not by an
        // exception.
        EXPECT_FALSE(DateTimeClock::ParseIso(bad)) << bad;
    }
}

TEST(TimeUtilsTest, NowComparisonsAndCountdowns)
{
    const DateTime utc = DateTimeClock::UtcNow();
    EXPECT_TRUE(TimeUtils::HasPassedThisTime(utc - seconds(10), 5.0f));
    EXPECT_FALSE(TimeUtils::HasPassedThisTime(utc, 3600.0f));

    const std::int64_t now = TimeUtils::NowSeconds();
    EXPECT_TRUE(TimeUtils::IsNowAfterDate(now - 10));
    EXPECT_FALSE(TimeUtils::IsNowAfterDate(now + 100));
    EXPECT_TRUE(TimeUtils::IsNowAfterDate(DateTimeClock::Now() - seconds(10)));
    EXPECT_FALSE(TimeUtils::IsNowAfterDate(DateTimeClock::Now() + seconds(100)));

    // Far enough from a unit's edge that a second passing changes nothing.
    EXPECT_EQ(TimeUtils::TimeLeftToString(DateTimeClock::Now() + hours(51) + minutes(30)), "2d 3h ");

    const std::time_t stamp = std::time(nullptr);
    std::tm local{};
    localtime_r(&stamp, &local);
    const int today = TimeUtils::GetToday();
    // tm_yday counts from 0 and GetToday from 1. The other two values allow for midnight passing
    // between the readings: the next day, or day 1 when the year turns.
    EXPECT_TRUE(today == local.tm_yday + 1 || today == local.tm_yday + 2 || today == 1) << today;

    // Between one second and one day until local midnight.
    const std::string toMidnight = TimeUtils::GetTimeToEndOfTheDay();
    EXPECT_FALSE(toMidnight.empty());
    EXPECT_EQ(toMidnight.find('d'), std::string::npos) << toMidnight;
}

} // namespace
} // namespace utilstest

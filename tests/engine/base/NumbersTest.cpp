/*
 * Pins down how numbers and bools turn into text and back, mostly with tables of an input and its
 * exact result. The two roundings differ on purpose: roundToInt sends a half to the even
 * neighbour, while formatFixed sends it away from zero. Bad input has a fixed result too, such as
 * 0 for NaN, an empty optional for unreadable bools and one unit for each broken UTF-8 byte.
 */
#include "engine/base/Numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

TEST(NumbersTest, RoundToIntSendsHalvesToTheEvenNeighbour)
{
    struct Case {
        double value;
        int expected;
    };
    // The last two rows are ties, not overflow: 2147483646.5 goes down to the even 2147483646, and
    // -2147483647.5 goes to the even -2147483648, which is INT_MIN. Only the 1e300 rows lie
    // outside int and stop at its limits.
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {0.5, 0},
        {1.5, 2},
        {-2.5, -2},
        {2.4999999999, 2},
        {2.5000000001, 3},
        {-2.5000000001, -3},
        {0.0, 0},
        {-0.0, 0},
        {7.0, 7},
        {-7.2, -7},
        {-7.8, -8},
        {1e300, INT_MAX},
        {-1e300, INT_MIN},
        {2147483646.5, 2147483646},
        {-2147483647.5, INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roundToInt(c.value), c.expected) << "value " << c.value;
    }
    // NaN has no nearest integer, and converting it to int directly would be undefined behaviour,
    // so the result is fixed at 0.
    EXPECT_EQ(roundToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(NumbersTest, FormatFixedRoundsTheExactValueHalvesAwayFromZero)
{
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // The double written as 2.675 is slightly less than 2.675, so two decimals give 2.67, whereas
    // 0.125 is stored exactly and is a true half. A result that rounds to zero loses its minus
    // sign, as -0.04 does, and a negative count of decimals prints no point.
    const Case cases[] = {
        // Exact binary halves round away from zero, not to even.
        {0.25, 1, "0.3"},
        {-0.25, 1, "-0.3"},
        {0.125, 2, "0.13"},
        {0.375, 2, "0.38"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        // Decimal halves that are not binary halves go by their true value.
        {1.005, 2, "1.00"},
        {0.15, 1, "0.1"},
        {0.35, 1, "0.3"},
        {2.675, 2, "2.67"},
        {1.0 / 3.0, 4, "0.3333"},
        {2.0 / 3.0, 8, "0.66666667"},
        // Carries through every digit.
        {9.96, 1, "10.0"},
        {99.5, 0, "100"},
        {-0.999, 2, "-1.00"},
        // Padding and zero.
        {3.0, 2, "3.00"},
        {0.0, 1, "0.0"},
        {-0.0, 1, "0.0"},
        {-0.04, 1, "0.0"},
        {12345.678, 0, "12346"},
        {1e21, 1, "1000000000000000000000.0"},
        {5e-324, 3, "0.000"},
        {0.1, -2, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatFixed(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
    }
    EXPECT_EQ(formatFixed(std::numeric_limits<double>::quiet_NaN(), 1), "NaN");
    EXPECT_EQ(formatFixed(-std::numeric_limits<double>::infinity(), 1), "-Infinity");
}

TEST(NumbersTest, NumberTextIsShortestRoundTripInPlainNotation)
{
    EXPECT_EQ(numberText(0), "0");
    EXPECT_EQ(numberText(-42), "-42");
    // The magnitude of INT_MIN does not fit in an int, so code that negated the value before
    // printing it would overflow.
    EXPECT_EQ(numberText(INT_MIN), "-2147483648");

    struct Case {
        double value;
        const char* expected;
    };
    // Plain notation has limits: the fifteen digits of 123456789012345 are written out but 1e15
    // takes an exponent, and 0.00001 is plain while 1e-6 is not. The exponent has a sign and at
    // least two digits.
    const Case doubles[] = {
        {1.5, "1.5"},
        {3.0, "3"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {100.0, "100"},
        {0.00001, "0.00001"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1e+15"},
        {1e-6, "1e-06"},
        {1.0 / 3.0, "0.3333333333333333"},
    };
    for (const Case& c : doubles) {
        EXPECT_EQ(numberText(c.value), c.expected) << c.value;
    }
    // A float gives its own shortest text, not that of the double it widens to.
    EXPECT_EQ(numberText(0.1f), "0.1");
    EXPECT_EQ(numberText(2.75f), "2.75");
    EXPECT_EQ(numberText(16777216.0f), "16777216");
    EXPECT_EQ(numberText(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(numberText(std::numeric_limits<float>::infinity()), "Infinity");
}

TEST(NumbersTest, BoolsReadAndWriteInTheGamesSpelling)
{
    EXPECT_EQ(boolText(true), "True");
    EXPECT_EQ(boolText(false), "False");

    struct Case {
        const char* text;
        std::optional<bool> expected;
    };
    // Surrounding whitespace and letter case are ignored, but the rest must be exactly one word,
    // so "truee" and "true false" fail. An empty optional keeps unreadable text apart from a real
    // false.
    const Case cases[] = {
        {"True", true},
        {"true", true},
        {"TRUE", true},
        {"  tRuE\t\n", true},
        {"False", false},
        {" false ", false},
        {"FALSE", false},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1", std::nullopt},
        {"yes", std::nullopt},
        {"tru", std::nullopt},
        {"true false", std::nullopt},
        {"truee", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseBool(c.text), c.expected) << "'" << c.text << "'";
    }
}

TEST(NumbersTest, Utf16LengthCountsCodeUnits)
{
    struct Case {
        std::string text;
        int expected;
    };
    // A character beyond U+FFFF takes two units, so "a", the emoji and "z" make 1 + 2 + 1 = 4.
    // Each byte of a malformed sequence counts as one unit, so the three bytes of an encoded
    // surrogate give 3.
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"ñandú", 5},            // two-byte sequences
        {"日本語", 3},           // three-byte sequences
        {"\xF0\x9F\x98\x80", 2}, // an emoji: a surrogate pair
        {"a\xF0\x9F\x98\x80z", 4},
        {"\xC3", 1},         // truncated sequence
        {"\x80\x80", 2},     // stray continuation bytes
        {"\xF0\x9F\x98", 3}, // truncated four-byte sequence: each byte replaced
        {"\xED\xA0\x80", 3}, // encoded surrogate, not valid UTF-8
        {"\xC0\xAF", 2},     // overlong form
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf16Length(c.text), c.expected) << c.text;
    }
}

} // namespace
} // namespace engine

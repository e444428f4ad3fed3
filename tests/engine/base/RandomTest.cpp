#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

constexpr double kJustBelowOne = 0.99999999999999989; // the largest double below 1

TEST(RandomTest, IntegerRangeExcludesItsTop)
{
    struct Case {
        double u;
        int min;
        int max;
        int expected;
    };
    const Case cases[] = {
        {0.0, 10, 30, 10},
        {kJustBelowOne, 10, 30, 29},
        {1.0, 10, 30, 29}, // a 1 from the source still never reaches max
        {0.5, 10, 30, 20},
        {0.999, 0, 2, 1},
        {0.49, 0, 2, 0},
        {0.5, -5, 5, 0},
        {0.0, -5, 5, -5},
        {1.0, -5, 5, 4},
        {0.7, 3, 3, 3}, // empty range gives min
        {0.7, 5, 2, 5}, // reversed range gives min
        {1.0, INT32_MIN, INT32_MAX, INT32_MAX - 1},
        {0.0, INT32_MIN, INT32_MAX, INT32_MIN},
    };
    for (const Case& c : cases) {
        ScriptedRandom random{c.u};
        EXPECT_EQ(random.range(c.min, c.max), c.expected)
            << "u=" << c.u << " [" << c.min << ", " << c.max << ")";
    }
}

TEST(RandomTest, FloatRangeIncludesBothEnds)
{
    struct Case {
        double u;
        float a;
        float b;
        float expected;
    };
    const Case cases[] = {
        {0.0, 2.0f, 4.0f, 2.0f},
        {1.0, 2.0f, 4.0f, 4.0f},
        {0.25, 2.0f, 4.0f, 2.5f},
        {0.5, -1.0f, 1.0f, 0.0f},
        {1.0, 0.1f, 0.7f, 0.7f},
        // Reversed ends follow the same formula.
        {0.0, 5.0f, -5.0f, 5.0f},
        {1.0, 5.0f, -5.0f, -5.0f},
        {0.75, 5.0f, -5.0f, -2.5f},
    };
    for (const Case& c : cases) {
        ScriptedRandom random{c.u};
        EXPECT_EQ(random.range(c.a, c.b), c.expected) << "u=" << c.u << " [" << c.a << ", " << c.b << "]";
    }
    ScriptedRandom ends{0.0, 1.0, -3.0, 7.0};
    EXPECT_EQ(ends.value(), 0.0f);
    EXPECT_EQ(ends.value(), 1.0f);
    EXPECT_EQ(ends.value(), 0.0f); // out-of-range script numbers are clamped
    EXPECT_EQ(ends.value(), 1.0f);
}

TEST(RandomTest, EveryDrawTakesOneNumberWhateverItsArguments)
{
    ScriptedRandom random{0.0, 0.5, 1.0};
    EXPECT_EQ(random.range(4, 4), 4); // takes 0.0 though the range is empty
    EXPECT_EQ(random.range(0.0f, 10.0f), 5.0f);
    EXPECT_EQ(random.value(), 1.0f);
    EXPECT_EQ(random.draws(), 3);
    EXPECT_EQ(random.range(0, 10), 0); // starts the script over
    random.reseed(99);
    EXPECT_EQ(random.range(0, 10), 0);
    EXPECT_THROW(ScriptedRandom(std::vector<double>{}), std::invalid_argument);
}

TEST(RandomTest, SeededSourceRepeatsAndStaysInRange)
{
    SeededRandom first(12345);
    SeededRandom second(12345);
    SeededRandom other(12346);
    std::vector<float> firstValues;
    bool differs = false;
    for (int i = 0; i < 200; ++i) {
        const float a = first.value();
        const int n = first.range(10, 30);
        const float f = first.range(-2.0f, 2.0f);
        EXPECT_EQ(a, second.value());
        EXPECT_EQ(n, second.range(10, 30));
        EXPECT_EQ(f, second.range(-2.0f, 2.0f));
        differs = differs || a != other.value();
        EXPECT_GE(a, 0.0f);
        EXPECT_LE(a, 1.0f);
        EXPECT_GE(n, 10);
        EXPECT_LT(n, 30);
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 2.0f);
        firstValues.push_back(a);
    }
    EXPECT_TRUE(differs);

    first.reseed(12345);
    for (const float expected : firstValues) {
        EXPECT_EQ(first.value(), expected);
        first.range(10, 30);
        first.range(-2.0f, 2.0f);
    }
}

TEST(RandomTest, SeededIntegerRangeReachesEveryValue)
{
    SeededRandom random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(random.range(10, 30));
    }
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_EQ(*seen.begin(), 10);
    EXPECT_EQ(*seen.rbegin(), 29);
}

// The sequence of a seed is part of saved replays and seeded tests: it must
// not change between builds, compilers or standard libraries. The numbers
// were worked out apart from this code, from the seed_seq and mt19937
// algorithms as the standard fixes them.
TEST(RandomTest, SeededSequenceIsFixed)
{
    SeededRandom random(42);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) {
        draws.push_back(random.range(0, 1000000));
    }
    const std::vector<int> expected = {826235, 466466, 361650, 755001, 588852, 714879, 525213, 992349};
    EXPECT_EQ(draws, expected);
}

} // namespace
} // namespace engine

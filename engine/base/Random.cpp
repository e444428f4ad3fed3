#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

float IRandom::value()
{
    return static_cast<float>(next(true));
}

float IRandom::range(float a, float b)
{
    const double u = value();
    const double result = static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * u;
    // The sum is exact in double for ordinary ends; the clamp keeps both ends
    // inclusive and never beyond when the cast to float rounds.
    const auto rounded = static_cast<float>(result);
    if (std::isnan(rounded)) {
        return rounded;
    }
    return std::clamp(rounded, std::min(a, b), std::max(a, b));
}

int IRandom::range(int min, int max)
{
    const double u = next(false);
    if (max <= min) {
        return min;
    }
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    const auto offset = static_cast<std::int64_t>(std::floor(u * static_cast<double>(span)));
    return static_cast<int>(min + std::clamp<std::int64_t>(offset, 0, span - 1));
}

SeededRandom::SeededRandom(std::uint64_t seed)
{
    reseed(seed);
}

void SeededRandom::reseed(std::uint64_t seed)
{
    seed_ = seed;
    // seed_seq's mixing is fixed by the standard, so all 64 bits count and
    // the state is the same everywhere.
    std::seed_seq sequence{static_cast<std::uint32_t>(seed & 0xffffffffu),
                           static_cast<std::uint32_t>(seed >> 32)};
    engine_.seed(sequence);
}

double SeededRandom::next(bool closed)
{
    const auto bits = static_cast<double>(engine_());
    return closed ? bits / 4294967295.0 : bits / 4294967296.0;
}

ScriptedRandom::ScriptedRandom(std::vector<double> values) : values_(std::move(values))
{
    if (values_.empty()) {
        throw std::invalid_argument("ScriptedRandom needs at least one scripted number");
    }
}

ScriptedRandom::ScriptedRandom(std::initializer_list<double> values)
    : ScriptedRandom(std::vector<double>(values))
{
}

void ScriptedRandom::reseed(std::uint64_t /*seed*/)
{
    position_ = 0;
}

double ScriptedRandom::next(bool /*closed*/)
{
    const double u = values_[position_];
    position_ = (position_ + 1) % values_.size();
    ++draws_;
    return std::isnan(u) ? 0.0 : std::clamp(u, 0.0, 1.0);
}

} // namespace engine

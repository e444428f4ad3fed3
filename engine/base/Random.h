#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

namespace engine {

// The game's random source. Every draw takes exactly one number from the
// underlying source, whatever its arguments, so a seeded run repeats.
class IRandom {
public:
    virtual ~IRandom() = default;

    // In [0, 1], both ends included.
    float value();
    // a + (b - a) * value(): both ends included.
    float range(float a, float b);
    // min + floor(u * (max - min)) with u in [0, 1): max is excluded; max <= min gives min.
    int range(int min, int max);

    // Starts the sequence of `seed` over.
    virtual void reseed(std::uint64_t seed) = 0;

protected:
    // One number of the source: in [0, 1] when `closed`, else in [0, 1).
    virtual double next(bool closed) = 0;
};

// Mersenne twister from a 64-bit seed. Values are computed from the raw
// 32-bit draws (not the standard distributions, whose output differs between
// libraries), so a seed gives the same sequence on every machine.
class SeededRandom final : public IRandom {
public:
    explicit SeededRandom(std::uint64_t seed);

    void reseed(std::uint64_t seed) override;
    std::uint64_t seed() const { return seed_; }

protected:
    double next(bool closed) override;

private:
    std::uint64_t seed_ = 0;
    std::mt19937 engine_;
};

// A fake for tests: gives the scripted numbers in turn, starting over after
// the last. Numbers are clamped to [0, 1]; a 1 given to an integer range
// yields max - 1, as the top is excluded.
class ScriptedRandom final : public IRandom {
public:
    // Throws std::invalid_argument when `values` is empty.
    explicit ScriptedRandom(std::vector<double> values);
    ScriptedRandom(std::initializer_list<double> values);

    // Back to the first scripted number; the seed itself is ignored.
    void reseed(std::uint64_t seed) override;
    int draws() const { return draws_; }

protected:
    double next(bool closed) override;

private:
    std::vector<double> values_;
    std::size_t position_ = 0;
    int draws_ = 0;
};

} // namespace engine

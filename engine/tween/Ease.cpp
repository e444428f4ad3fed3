/*
 * Turns linear progress into eased progress by a closed formula for each ease, worked in double
 * and narrowed to float at the end. evaluateEase answers both ends itself, so the formulas only
 * see t strictly between 0 and 1. In that range the square roots of the circular eases never get a
 * negative operand. The polynomial and bounce families share helpers, while the other formulas
 * stand in the switch. Nothing is stored between calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;

double power(double base, int exponent)
{
    // An exponent of 0 or less skips the loop and gives 1. A negative base keeps its sign through
    // an odd exponent, which OutBack needs for t - 1.
    double result = 1.0;
    for (int i = 0; i < exponent; ++i) {
        result *= base;
    }
    return result;
}

// Polynomial eases of one degree: in t^n, out mirrored, in-out joined at 0.5.
double polyIn(double t, int n)
{
    return power(t, n);
}

double polyOut(double t, int n)
{
    return 1.0 - power(1.0 - t, n);
}

double polyInOut(double t, int n)
{
    // The factor 2^(n-1) makes the halves meet: for n = 3 and t = 0.5 the left form gives 4 *
    // 0.125 = 0.5, the right one 1 - 1 / 2 = 0.5.
    return t < 0.5 ? power(2.0, n - 1) * power(t, n) : 1.0 - power(-2.0 * t + 2.0, n) / 2.0;
}

double bounceOut(double t)
{
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    // Four parabolas of equal curvature, each shifted to its own centre and raised so that
    // neighbours meet at 1. At t = 1 / 2.75 this one gives 1, and the next gives 0.25 + 0.75 = 1.
    if (t < 1.0 / d) {
        return n * t * t;
    }
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double evaluate(Ease ease, double t)
{
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return polyIn(t, 2);
    case Ease::OutQuad:
        return polyOut(t, 2);
    case Ease::InOutQuad:
        return polyInOut(t, 2);
    case Ease::InCubic:
        return polyIn(t, 3);
    case Ease::OutCubic:
        return polyOut(t, 3);
    case Ease::InOutCubic:
        return polyInOut(t, 3);
    case Ease::InQuart:
        return polyIn(t, 4);
    case Ease::OutQuart:
        return polyOut(t, 4);
    case Ease::InOutQuart:
        return polyInOut(t, 4);
    case Ease::InQuint:
        return polyIn(t, 5);
    case Ease::OutQuint:
        return polyOut(t, 5);
    case Ease::InOutQuint:
        return polyInOut(t, 5);
    case Ease::InSine:
        return 1.0 - std::cos(t * kPi / 2.0);
    case Ease::OutSine:
        return std::sin(t * kPi / 2.0);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1.0) / 2.0;
    case Ease::InExpo:
        return std::pow(2.0, 10.0 * t - 10.0);
    case Ease::OutExpo:
        return 1.0 - std::pow(2.0, -10.0 * t);
    case Ease::InOutExpo:
        return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
    case Ease::InCirc:
        return 1.0 - std::sqrt(1.0 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
    case Ease::InOutCirc:
        return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                       : (std::sqrt(1.0 - power(-2.0 * t + 2.0, 2)) + 1.0) / 2.0;
    case Ease::InBack:
        return (kBack + 1.0) * t * t * t - kBack * t * t;
    case Ease::OutBack:
        return 1.0 + (kBack + 1.0) * power(t - 1.0, 3) + kBack * power(t - 1.0, 2);
    case Ease::InOutBack:
        return t < 0.5
                   ? (power(2.0 * t, 2) * ((kBackInOut + 1.0) * 2.0 * t - kBackInOut)) / 2.0
                   : (power(2.0 * t - 2.0, 2) * ((kBackInOut + 1.0) * (2.0 * t - 2.0) + kBackInOut) + 2.0) /
                         2.0;
    case Ease::InElastic:
        return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * (2.0 * kPi / 3.0));
    case Ease::OutElastic:
        return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * (2.0 * kPi / 3.0)) + 1.0;
    case Ease::InOutElastic: {
        // Both halves share the wave. At t = 0.5 it is sin(-pi / 2) = -1, so either form gives 0.5
        // and the join is smooth in value.
        const double wave = std::sin((20.0 * t - 11.125) * (2.0 * kPi / 4.5));
        return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * wave) / 2.0
                       : (std::pow(2.0, -20.0 * t + 10.0) * wave) / 2.0 + 1.0;
    }
    case Ease::InBounce:
        return 1.0 - bounceOut(1.0 - t);
    case Ease::OutBounce:
        return bounceOut(t);
    case Ease::InOutBounce:
        return t < 0.5 ? (1.0 - bounceOut(1.0 - 2.0 * t)) / 2.0 : (1.0 + bounceOut(2.0 * t - 1.0)) / 2.0;
    }
    // Reached only by a value outside the enumerators, which then runs linearly.
    return t;
}

} // namespace

float evaluateEase(Ease ease, float t)
{
    // The ends are pinned: the exponential and elastic formulas only come
    // close to them, and a tween must start and land exactly.
    if (!(t > 0.0f)) {
        // The negated test also sends NaN here, since NaN > 0 is false.
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return static_cast<float>(evaluate(ease, static_cast<double>(t)));
}

} // namespace engine

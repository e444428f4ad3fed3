#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/FieldReader.h"

namespace engine {

// The named eases of the tween scheduler. Authored data names them as in
// easeNames ("out-quad"); a number is the position in that list.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

inline constexpr std::array<std::string_view, 31> easeNames{
    "linear",        "in-quad",    "out-quad",    "in-out-quad",    "in-cubic",  "out-cubic",
    "in-out-cubic",  "in-quart",   "out-quart",   "in-out-quart",   "in-quint",  "out-quint",
    "in-out-quint",  "in-sine",    "out-sine",    "in-out-sine",    "in-expo",   "out-expo",
    "in-out-expo",   "in-circ",    "out-circ",    "in-out-circ",    "in-back",   "out-back",
    "in-out-back",   "in-elastic", "out-elastic", "in-out-elastic", "in-bounce", "out-bounce",
    "in-out-bounce",
};

// The eased progress for a linear progress t. t is clamped to [0, 1]; every
// ease gives exactly 0 at 0 and 1 at 1 (back and elastic overshoot between).
float evaluateEase(Ease ease, float t);

std::string_view easeName(Ease ease);
std::optional<Ease> easeFromName(std::string_view name);

template <>
struct EnumNames<Ease> {
    static constexpr const auto& names = easeNames;
};

} // namespace engine

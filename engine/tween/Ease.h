#pragma once

#include "engine/core/FieldReader.h"

namespace engine {

// The named eases of the tween scheduler. Authored data names them as in
// its names table ("out-quad"); a number is the position in the list.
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

// The eased progress for a linear progress t. t is clamped to [0, 1]; every
// ease gives exactly 0 at 0 and 1 at 1 (back and elastic overshoot between).
float evaluateEase(Ease ease, float t);

template <>
struct EnumNames<Ease> {
    static constexpr EnumName<Ease> names[]{
        {Ease::Linear, "linear"},
        {Ease::InQuad, "in-quad"},
        {Ease::OutQuad, "out-quad"},
        {Ease::InOutQuad, "in-out-quad"},
        {Ease::InCubic, "in-cubic"},
        {Ease::OutCubic, "out-cubic"},
        {Ease::InOutCubic, "in-out-cubic"},
        {Ease::InQuart, "in-quart"},
        {Ease::OutQuart, "out-quart"},
        {Ease::InOutQuart, "in-out-quart"},
        {Ease::InQuint, "in-quint"},
        {Ease::OutQuint, "out-quint"},
        {Ease::InOutQuint, "in-out-quint"},
        {Ease::InSine, "in-sine"},
        {Ease::OutSine, "out-sine"},
        {Ease::InOutSine, "in-out-sine"},
        {Ease::InExpo, "in-expo"},
        {Ease::OutExpo, "out-expo"},
        {Ease::InOutExpo, "in-out-expo"},
        {Ease::InCirc, "in-circ"},
        {Ease::OutCirc, "out-circ"},
        {Ease::InOutCirc, "in-out-circ"},
        {Ease::InBack, "in-back"},
        {Ease::OutBack, "out-back"},
        {Ease::InOutBack, "in-out-back"},
        {Ease::InElastic, "in-elastic"},
        {Ease::OutElastic, "out-elastic"},
        {Ease::InOutElastic, "in-out-elastic"},
        {Ease::InBounce, "in-bounce"},
        {Ease::OutBounce, "out-bounce"},
        {Ease::InOutBounce, "in-out-bounce"},
    };
};

} // namespace engine

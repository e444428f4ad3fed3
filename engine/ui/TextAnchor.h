#pragma once

#include <array>
#include <string_view>

#include "engine/core/FieldReader.h"

namespace engine {

// Where a text sits inside its rectangle: three rows (upper, middle, lower)
// of three columns (left, centre, right), row by row.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

template <>
struct EnumNames<TextAnchor> {
    static constexpr EnumName<TextAnchor> names[]{
        {TextAnchor::UpperLeft, "UpperLeft"},       {TextAnchor::UpperCenter, "UpperCenter"},
        {TextAnchor::UpperRight, "UpperRight"},     {TextAnchor::MiddleLeft, "MiddleLeft"},
        {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
        {TextAnchor::LowerLeft, "LowerLeft"},       {TextAnchor::LowerCenter, "LowerCenter"},
        {TextAnchor::LowerRight, "LowerRight"},
    };
};

// 0 upper, 1 middle, 2 lower.
constexpr int anchorRow(TextAnchor anchor)
{
    return static_cast<int>(anchor) / 3;
}

// 0 left, 1 centre, 2 right.
constexpr int anchorColumn(TextAnchor anchor)
{
    return static_cast<int>(anchor) % 3;
}

} // namespace engine

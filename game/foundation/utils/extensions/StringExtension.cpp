/*
 * Wraps text in paired markup for display; the text is inserted unchanged, so calls can be nested
 * to combine styles.
 */
#include "game/foundation/utils/extensions/StringExtension.h"

std::string StringExtension::Bold(std::string_view str)
{
    return "<b>" + std::string(str) + "</b>";
}

std::string StringExtension::Italic(std::string_view str)
{
    return "<i>" + std::string(str) + "</i>";
}

std::string StringExtension::Color(std::string_view str, std::string_view clr)
{
    return "<color=" + std::string(clr) + ">" + std::string(str) + "</color>";
}

std::string StringExtension::Size(std::string_view str, int size)
{
    // The number is written as plain decimal digits, without a unit.
    return "<size=" + std::to_string(size) + ">" + std::string(str) + "</size>";
}

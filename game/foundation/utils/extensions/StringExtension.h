#pragma once

#include <string>
#include <string_view>

// Rich-text tags of the engine's console and interface text.
class StringExtension {
public:
    static std::string Bold(std::string_view str);
    static std::string Italic(std::string_view str);
    static std::string Color(std::string_view str, std::string_view clr);
    static std::string Size(std::string_view str, int size);
};

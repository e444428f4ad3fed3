#include "game/foundation/utils/modules/Encrypting.h"

#include <cstdio>

#include "engine/crypto/Md5.h"

namespace {

// The bytes an ASCII encoder makes of UTF-8 text: one "?" for each
// character outside ASCII, and for each byte that belongs to no character.
std::string asciiBytes(std::string_view utf8)
{
    std::string ascii;
    ascii.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            ascii.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        std::size_t length = 1;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
        }
        std::size_t taken = 1;
        while (taken < length && i + taken < utf8.size() &&
               (static_cast<unsigned char>(utf8[i + taken]) & 0xC0) == 0x80) {
            ++taken;
        }
        // A cut-short sequence still stands for one unreadable character.
        ascii.push_back('?');
        i += taken;
    }
    return ascii;
}

} // namespace

std::string Encrypting::MD5(std::string_view str)
{
    std::string text;
    for (const std::uint8_t byte : engine::Md5::digest(asciiBytes(str))) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02X", byte);
        if (!text.empty()) {
            text.push_back('-');
        }
        text += pair;
    }
    return text;
}

#include "engine/base/QuotedText.h"

#include <array>

namespace engine {
namespace {

std::string hexByte(unsigned char byte)
{
    constexpr std::array<char, 16> digits{'0', '1', '2', '3', '4', '5', '6', '7',
                                          '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    return {'\\', 'x', digits[byte >> 4], digits[byte & 0x0f]};
}

// Length of the well-formed multi-byte UTF-8 sequence at the start of
// `text`, or 0 for a lone, overlong, surrogate or cut-off sequence.
std::size_t multiByteLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) {
            return 0;
        }
    }
    // C1 controls (U+0080 to U+009F) act on some terminals too.
    if (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) {
        return 0;
    }
    return length;
}

} // namespace

std::string escapedText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.front());
        if (byte >= 0x80) {
            const std::size_t length = multiByteLength(text);
            if (length > 0) {
                shown.append(text.substr(0, length));
                text.remove_prefix(length);
                continue;
            }
            shown += hexByte(byte);
        } else if (byte == '\n') {
            shown += "\\n";
        } else if (byte == '\t') {
            shown += "\\t";
        } else if (byte == '\r') {
            shown += "\\r";
        } else if (byte < 0x20 || byte == 0x7f) {
            shown += hexByte(byte);
        } else {
            shown += static_cast<char>(byte);
        }
        text.remove_prefix(1);
    }
    return shown;
}

std::string quotedText(std::string_view text)
{
    return "'" + escapedText(text) + "'";
}

} // namespace engine

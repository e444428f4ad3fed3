/*
 * Turns arbitrary bytes into text that a terminal prints rather than acts on. The input is
 * consumed from the front, and each pass takes either one whole multi-byte character or a single
 * byte, so malformed input cannot stall it. The quoted form only wraps the escaped one, so both
 * spell bytes alike.
 */
#include "engine/base/QuotedText.h"

#include <array>

#include "engine/base/Utf8.h"

namespace engine {
namespace {

std::string hexByte(unsigned char byte)
{
    constexpr std::array<char, 16> digits{'0', '1', '2', '3', '4', '5', '6', '7',
                                          '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    return {'\\', 'x', digits[byte >> 4], digits[byte & 0x0f]};
}

// Length of the well-formed multi-byte UTF-8 sequence at the start of
// `text`, or 0 for anything else and for the C1 controls (U+0080 to U+009F),
// which act on some terminals too.
std::size_t multiByteLength(std::string_view text)
{
    const std::size_t length = utf8SequenceLength(text);
    // U+0085 is the bytes C2 85: it gives 0 here, and the caller spells it "\xc2\x85". U+00A0 (C2
    // A0) is the first two-byte character let through.
    if (length < 2 || (length == 2 && static_cast<unsigned char>(text[0]) == 0xC2 &&
                       static_cast<unsigned char>(text[1]) < 0xA0)) {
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
            // Only this byte is dropped, so decoding resumes at the next one: E2 41 becomes
            // "\xe2A".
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

/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time, through a
 * 24-bit group. Both directions rest on one alphabet string: encoding indexes it directly, and
 * decoding uses a reverse table built from it at compile time. Decoding is strict, so a text it
 * accepts is exactly what encoding its result would give.
 */
#include "engine/crypto/Base64.h"

#include "engine/crypto/CryptoError.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> decodingTable()
{
    std::array<std::int8_t, 256> table{};
    // Zero is the value of 'A', so characters outside the alphabet need -1 to be told apart from
    // it.
    for (auto& entry : table) {
        entry = -1;
    }
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr std::array<std::int8_t, 256> kDecoding = decodingTable();

} // namespace

std::string Base64::encode(std::string_view bytes)
{
    std::string text;
    // The division rounds up to whole groups before multiplying: 5 bytes give 7 / 3 * 4 = 8
    // characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The casts through unsigned char stop bytes from 0x80 up from sign-extending and
        // overwriting the other bits of the group.
        const std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                                    static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1]))
                                        << 8 |
                                    static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 2]));
        text.push_back(kAlphabet[group >> 18 & 63]);
        text.push_back(kAlphabet[group >> 12 & 63]);
        text.push_back(kAlphabet[group >> 6 & 63]);
        text.push_back(kAlphabet[group & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left over; the missing low bits stay zero. The single byte 'M' (77)
        // gives the indices 19 and 16, hence "TQ==".
        std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2) {
            group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        }
        text.push_back(kAlphabet[group >> 18 & 63]);
        text.push_back(kAlphabet[group >> 12 & 63]);
        text.push_back(rest == 2 ? kAlphabet[group >> 6 & 63] : '=');
        text.push_back('=');
    }
    return text;
}

std::string Base64::decode(std::string_view text)
{
    if (text.size() % 4 != 0) {
        throw CryptoError("Base64: the length " + std::to_string(text.size()) + " is not a multiple of 4");
    }
    // Only the last two characters can count as padding. An '=' anywhere else is looked up in the
    // table, found to be -1 and rejected, as in "T===".
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    }
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const std::size_t padded = last ? padding : 0;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            // A padded position keeps the value 0 but is still shifted in, so the group always has
            // its 24 bits and the bytes sit at the same offsets.
            std::int8_t value = 0;
            if (j < 4 - padded) {
                value = kDecoding[static_cast<unsigned char>(text[i + j])];
                if (value < 0) {
                    throw CryptoError("Base64: invalid character at position " + std::to_string(i + j));
                }
            }
            group = group << 6 | static_cast<std::uint32_t>(value);
        }
        bytes.push_back(static_cast<char>(group >> 16 & 0xFF));
        if (padded < 2) {
            bytes.push_back(static_cast<char>(group >> 8 & 0xFF));
        }
        if (padded < 1) {
            bytes.push_back(static_cast<char>(group & 0xFF));
        }
        // A padded quad whose dropped bits are set has another, canonical spelling.
        if ((padded == 1 && (group & 0xFF) != 0) || (padded == 2 && (group & 0xFFFF) != 0)) {
            // "TQ==" gives the group 0x4D0000 and passes; "TR==" gives 0x4D1000, the same byte 'M'
            // with a stray bit, and is refused.
            throw CryptoError("Base64: non-zero bits in the padding at position " + std::to_string(i));
        }
    }
    return bytes;
}

} // namespace engine

/*
 * Judges an address by its text alone and answers with the first reason to refuse it, or with
 * nothing. The tests run from the scheme, through what follows it, to each byte of the whole
 * address.
 */
#include "engine/platform/OpenableAddress.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> kSchemes{"http://", "https://", "market://"};

bool startsWithCaseless(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // std::tolower is undefined for negative values, which a plain char above 0x7f can
               // be, hence the cast.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

std::optional<std::string> OpenableAddress::whyRefused(std::string_view address)
{
    const auto scheme = std::find_if(kSchemes.begin(), kSchemes.end(), [address](std::string_view s) {
        return startsWithCaseless(address, s);
    });
    if (scheme == kSchemes.end()) {
        return "only http, https and market addresses are opened";
    }
    if (address.size() == scheme->size()) {
        return "the address has nothing after its scheme";
    }
    const bool blankOrControl = std::any_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // 0x20 is the space itself. Bytes from 0x80 up pass, so unescaped UTF-8 is accepted;
        // compared as signed chars they would be negative and count as blank.
        return byte <= 0x20 || byte == 0x7f;
    });
    if (blankOrControl) {
        return "the address holds a space or a control character";
    }
    return std::nullopt;
}

} // namespace engine

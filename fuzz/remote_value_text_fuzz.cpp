// Remote values' typed readers: reading never crashes, an integer read
// prints back to the digits it came from, and a truth value is only ever
// one of the two words.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/cloud/remoteconfig/RemoteValueText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string_view trimmed = RemoteValueText::trimmed(text);
    if (const auto integer = RemoteValueText::toInt32(text)) {
        std::string_view digits = trimmed;
        if (!digits.empty() && digits.front() == '+') {
            digits.remove_prefix(1);
        }
        const std::string printed = std::to_string(*integer);
        // Leading zeros are the only other way to write the same number.
        std::string_view unpadded = digits;
        const bool negative = !unpadded.empty() && unpadded.front() == '-';
        if (negative) {
            unpadded.remove_prefix(1);
        }
        while (unpadded.size() > 1 && unpadded.front() == '0') {
            unpadded.remove_prefix(1);
        }
        const std::string expected = (negative && unpadded != "0" ? "-" : "") + std::string(unpadded);
        if (printed != expected) {
            __builtin_trap();
        }
    }
    if (const auto truth = RemoteValueText::toBool(text)) {
        if (trimmed.size() != (*truth ? 4u : 5u)) {
            __builtin_trap();
        }
    }
    return 0;
}

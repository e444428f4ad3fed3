#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The addresses the game may hand to the system's opener: http, https and
// the store's scheme ("market://details?id=..."), with something after the
// scheme and no space or control character anywhere, so that an opener can
// take nothing in it for an option or a second argument.
class OpenableAddress {
public:
    // Why the address may not be opened; nothing when it may.
    static std::optional<std::string> whyRefused(std::string_view address);
};

} // namespace engine

#pragma once

#include <string>
#include <string_view>

namespace engine {

// The address rules of web requests.
class WebUrl {
public:
    // The scheme in lower case ("https"); empty when the text has none.
    static std::string scheme(std::string_view url);
    // "scheme://host:port" in lower case, the port given or the scheme's.
    static std::string origin(std::string_view url);

    // Only http and https addresses are requested.
    static bool isSupported(std::string_view url);
    // A redirect may not take a request from https back to plain http.
    static bool redirectAllowed(std::string_view from, std::string_view to);
    static bool sameOrigin(std::string_view a, std::string_view b);

    // The address as error texts and the log show it: without user info,
    // query or fragment, which may carry passwords and keys.
    static std::string loggable(std::string_view url);
};

} // namespace engine

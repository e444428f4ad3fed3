/*
 * Answers questions about addresses by plain text search, without decoding or normalising paths.
 * The other checks build on scheme, which yields an empty string for a text without a valid
 * scheme; loggable does its own search, so it also handles such texts.
 */
#include "engine/web/WebUrl.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string lower(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

} // namespace

std::string WebUrl::scheme(std::string_view url)
{
    const std::size_t end = url.find("://");
    // Turning away an empty name here also keeps name.front() below from reading an empty view.
    if (end == std::string_view::npos || end == 0) {
        return {};
    }
    const std::string_view name = url.substr(0, end);
    const bool valid = std::isalpha(static_cast<unsigned char>(name.front())) &&
                       std::all_of(name.begin(), name.end(), [](unsigned char c) {
                           return std::isalnum(c) || c == '+' || c == '-' || c == '.';
                       });
    return valid ? lower(name) : std::string();
}

std::string WebUrl::origin(std::string_view url)
{
    const std::string name = scheme(url);
    if (name.empty()) {
        return {};
    }
    // The find cannot fail, because scheme has already found the separator.
    std::string_view authority = url.substr(url.find("://") + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // Cuts at the last '@', so an earlier one counts as part of the user info.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority = authority.substr(at + 1);
    }
    std::string host = lower(authority);
    // A port follows the last ':' unless that ':' sits inside an IPv6 [...].
    const std::size_t colon = host.rfind(':');
    const std::size_t bracket = host.rfind(']');
    // In "[::1]" the last ':' comes before the ']', so there is no port; in "[::1]:8080" it comes
    // after.
    const bool hasPort = colon != std::string::npos && (bracket == std::string::npos || colon > bracket);
    if (!hasPort) {
        host += name == "https" ? ":443" : name == "http" ? ":80" : "";
    }
    return name + "://" + host;
}

bool WebUrl::isSupported(std::string_view url)
{
    const std::string name = scheme(url);
    return name == "http" || name == "https";
}

bool WebUrl::redirectAllowed(std::string_view from, std::string_view to)
{
    if (!isSupported(to)) {
        return false;
    }
    // Only the step down from https to http is refused; http to https passes.
    return !(scheme(from) == "https" && scheme(to) == "http");
}

bool WebUrl::sameOrigin(std::string_view a, std::string_view b)
{
    return origin(a) == origin(b);
}

std::string WebUrl::loggable(std::string_view url)
{
    // The authority ends at the first '/', '?' or '#'; so does the user
    // info, which ends at the authority's last '@'.
    const std::string_view address = url.substr(0, url.find_first_of("?#"));
    const std::size_t separator = address.find("://");
    if (separator == std::string_view::npos) {
        return std::string(address);
    }
    const std::size_t authorityStart = separator + 3;
    // Without a path find returns npos, which min brings down to the address length.
    const std::size_t authorityEnd = std::min(address.find('/', authorityStart), address.size());
    const std::size_t at = address.substr(authorityStart, authorityEnd - authorityStart).rfind('@');
    if (at == std::string_view::npos) {
        return std::string(address);
    }
    return std::string(address.substr(0, authorityStart)) +
           std::string(address.substr(authorityStart + at + 1));
}

} // namespace engine

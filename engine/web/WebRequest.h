#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class WebMethod { Get, Post, Head };

// "GET", "POST", "HEAD".
const char* webMethodName(WebMethod method);

struct WebHeader {
    std::string name;
    std::string value;
};

// One field of a URL-encoded form; fields are sent in the order given.
struct WebFormField {
    std::string name;
    std::string value;
};

// What to ask of a web server: a value, built with the factories and the
// with... setters and handed to WebClient::send / fetch or fetchBlocking.
struct WebRequest {
    // The unset time-out's limits: the connection phase (name, TCP, TLS) and
    // the longest time without a byte moving either way.
    static constexpr std::chrono::milliseconds kDefaultConnectTimeout{15000};
    static constexpr std::chrono::milliseconds kDefaultStallLimit{30000};
    // Redirects followed unless the request sets its own limit; the answer
    // after the last one followed is final.
    static constexpr int kMaxRedirects = 5;
    // The largest answer body taken unless the request sets its own limit,
    // in memory or streamed to a file alike.
    static constexpr std::uint64_t kDefaultBodyLimit = std::uint64_t{128} * 1024 * 1024;

    static WebRequest get(std::string url);
    static WebRequest head(std::string url);
    // A raw body; an empty content type sends "application/octet-stream".
    static WebRequest post(std::string url, std::string body, std::string contentType);
    // Fields URL-encoded in order as "application/x-www-form-urlencoded".
    static WebRequest postForm(std::string url, const std::vector<WebFormField>& fields);

    WebRequest& withHeader(std::string name, std::string value);
    // A total limit in wall time over the whole request, redirects included.
    WebRequest& withTimeout(std::chrono::milliseconds limit);
    // Streams the body of a successful answer to `file` in place of memory.
    WebRequest& toFile(std::filesystem::path file);
    // Follows at most `limit` redirects (0: none, a redirect answer is then
    // final); a limit below 0 is refused when the request starts.
    WebRequest& withMaxRedirects(int limit);
    // An answer whose body is longer than `bytes` ends the request as a
    // data processing error, with no body kept and no file written.
    WebRequest& withBodyLimit(std::uint64_t bytes);

    WebMethod method = WebMethod::Get;
    std::string url;
    std::vector<WebHeader> headers;
    std::string body;
    std::string contentType;
    // Set: the total limit. Unset: connectTimeout and stallLimit apply and
    // nothing bounds the total, so a long download on a slow link finishes.
    std::optional<std::chrono::milliseconds> timeout;
    std::chrono::milliseconds connectTimeout = kDefaultConnectTimeout;
    std::chrono::milliseconds stallLimit = kDefaultStallLimit;
    // Empty: the body is kept in memory (WebResponse::body).
    std::filesystem::path downloadFile;
    int maxRedirects = kMaxRedirects;
    std::uint64_t bodyLimit = kDefaultBodyLimit;
};

// application/x-www-form-urlencoded over UTF-8 bytes: A-Z a-z 0-9 - . _ ~
// kept, a space as "+", every other byte as %XX (upper-case hex).
std::string encodeFormComponent(std::string_view text);
// "name=value&name=value" in the given order.
std::string encodeForm(const std::vector<WebFormField>& fields);

} // namespace engine

/*
 * Builds request values and encodes form data. The factories fill a default WebRequest, the
 * setters change it in place and return it so that calls can be chained, and postForm is a post
 * whose body comes from encodeForm. Values are stored as given, with no checks here.
 */
#include "engine/web/WebRequest.h"

namespace engine {

WebRequest WebRequest::get(std::string url)
{
    WebRequest request;
    request.url = std::move(url);
    return request;
}

WebRequest WebRequest::head(std::string url)
{
    WebRequest request;
    request.method = WebMethod::Head;
    request.url = std::move(url);
    return request;
}

WebRequest WebRequest::post(std::string url, std::string body, std::string contentType)
{
    WebRequest request;
    request.method = WebMethod::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    request.contentType = std::move(contentType);
    return request;
}

WebRequest WebRequest::postForm(std::string url, const std::vector<WebFormField>& fields)
{
    return post(std::move(url), encodeForm(fields), "application/x-www-form-urlencoded");
}

WebRequest& WebRequest::withHeader(std::string name, std::string value)
{
    // Appends without looking for the name, so a header given twice is listed twice.
    headers.push_back({std::move(name), std::move(value)});
    return *this;
}

WebRequest& WebRequest::withTimeout(std::chrono::milliseconds limit)
{
    timeout = limit;
    return *this;
}

WebRequest& WebRequest::toFile(std::filesystem::path file)
{
    downloadFile = std::move(file);
    return *this;
}

WebRequest& WebRequest::withMaxRedirects(int limit)
{
    maxRedirects = limit;
    return *this;
}

WebRequest& WebRequest::withBodyLimit(std::uint64_t bytes)
{
    bodyLimit = bytes;
    return *this;
}

const char* webMethodName(WebMethod method)
{
    switch (method) {
    case WebMethod::Get:
        return "GET";
    case WebMethod::Post:
        return "POST";
    case WebMethod::Head:
        return "HEAD";
    }
    // Reached only by a value outside the enumerators.
    return "GET";
}

std::string encodeFormComponent(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    // A lower bound: an escaped byte takes three characters, so the string may still grow.
    encoded.reserve(text.size());
    for (const char c : text) {
        // Plain char may be signed; a negative value shifted right would index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            encoded += c;
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            // High half first: "é" is the bytes C3 A9 in UTF-8. For C3 the shift gives 12, "C",
            // and the mask gives 3, so the two bytes become "%C3%A9".
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

std::string encodeForm(const std::vector<WebFormField>& fields)
{
    std::string encoded;
    for (const WebFormField& field : fields) {
        // Even an empty field adds "=", so the text is empty only before the first field. Fields
        // a="1 2" and b="" give "a=1+2&b=".
        if (!encoded.empty()) {
            encoded += '&';
        }
        encoded += encodeFormComponent(field.name);
        encoded += '=';
        encoded += encodeFormComponent(field.value);
    }
    return encoded;
}

} // namespace engine

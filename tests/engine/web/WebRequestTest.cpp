#include <gtest/gtest.h>

#include "engine/web/WebRequest.h"
#include "engine/web/WebUrl.h"

namespace enginetest {
namespace {

TEST(WebFormTest, EncodesUtf8BytesAsTheFormRulesSay)
{
    struct Case {
        const char* text;
        const char* encoded;
    };
    const Case cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"two words", "two+words"},
        {"a+b=c&d", "a%2Bb%3Dc%26d"},
        {"100%", "100%25"},
        {"/?#[]@!$'()*,;", "%2F%3F%23%5B%5D%40%21%24%27%28%29%2A%2C%3B"},
        {"Jos\xC3\xA9", "Jos%C3%A9"},
        {"\xE4\xB8\xAD", "%E4%B8%AD"},
        {"line\r\nbreak", "line%0D%0Abreak"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::encodeFormComponent(c.text), c.encoded) << c.text;
    }
}

TEST(WebFormTest, KeepsTheFieldOrderAndEmptyValues)
{
    const std::vector<engine::WebFormField> fields{{"z", "last letter"}, {"a", ""}, {"m", "x=y"}};
    EXPECT_EQ(engine::encodeForm(fields), "z=last+letter&a=&m=x%3Dy");

    const engine::WebRequest request = engine::WebRequest::postForm("http://host/form", fields);
    EXPECT_EQ(request.method, engine::WebMethod::Post);
    EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(request.body, "z=last+letter&a=&m=x%3Dy");
}

TEST(WebUrlTest, OnlyHttpAndHttpsAreSupported)
{
    EXPECT_TRUE(engine::WebUrl::isSupported("http://example.com/"));
    EXPECT_TRUE(engine::WebUrl::isSupported("HTTPS://example.com"));
    for (const char* url : {"ftp://example.com/file", "file:///etc/passwd", "gopher://x", "example.com/page",
                            "//example.com", "javascript:alert(1)", ""}) {
        EXPECT_FALSE(engine::WebUrl::isSupported(url)) << url;
    }
}

TEST(WebUrlTest, RedirectsNeverGoFromHttpsToHttp)
{
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    const Case cases[] = {
        {"http://a/", "http://b/", true},
        {"http://a/", "https://a/", true},
        {"https://a/", "https://b/x", true},
        {"https://a/", "http://a/", false},
        {"https://a/", "HTTP://a/", false},
        {"http://a/", "ftp://a/", false},
        {"https://a/", "file:///etc/passwd", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::WebUrl::redirectAllowed(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
    }
}

TEST(WebUrlTest, OriginsCompareSchemeHostAndPort)
{
    EXPECT_TRUE(engine::WebUrl::sameOrigin("http://Host/a", "http://host:80/b?c"));
    EXPECT_TRUE(engine::WebUrl::sameOrigin("https://user@host/a", "https://host:443/"));
    EXPECT_TRUE(engine::WebUrl::sameOrigin("http://[::1]:8080/", "http://[::1]:8080/x"));
    EXPECT_FALSE(engine::WebUrl::sameOrigin("http://host/", "https://host/"));
    EXPECT_FALSE(engine::WebUrl::sameOrigin("http://host:1/", "http://host:2/"));
    EXPECT_FALSE(engine::WebUrl::sameOrigin("http://host/", "http://other/"));
    EXPECT_FALSE(engine::WebUrl::sameOrigin("http://[::1]/", "http://[::2]/"));
}

TEST(WebUrlTest, LoggedAddressesLeaveOutUserInfoQueryAndFragment)
{
    struct Case {
        const char* url;
        const char* shown;
    };
    const Case cases[] = {
        {"http://host/path", "http://host/path"},
        {"https://host:8443/a/b?key=secret&x=1", "https://host:8443/a/b"},
        {"http://host?key=secret", "http://host"},
        {"http://host/page#part", "http://host/page"},
        {"http://user:password@host/path?key=secret", "http://host/path"},
        {"https://user@host", "https://host"},
        {"http://a@b@host:81/x", "http://host:81/x"},
        {"http://host/files/me@home.txt", "http://host/files/me@home.txt"},
        {"http://[::1]:8080/x?q", "http://[::1]:8080/x"},
        {"127.0.0.1/page?key=secret", "127.0.0.1/page"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::WebUrl::loggable(c.url), c.shown) << c.url;
    }
}

} // namespace
} // namespace enginetest

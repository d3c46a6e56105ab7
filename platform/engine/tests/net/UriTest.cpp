/*
 * Checks which texts the URI parser accepts as absolute, and how it splits and normalises the
 * accepted ones.
 */
#include "engine/net/Uri.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UriTest, SplitsAbsoluteUris) {
    struct Case {
        const char* text;
        const char* scheme;
        const char* host;
        int port;
        const char* authority;
        const char* path;
        const char* query;
    };
    // Scheme and host come out in lower case, and an empty path becomes "/". A missing port is
    // filled in from the scheme, 80 for http, or -1 for file. Authority() drops a default port:
    // 443 vanishes for https, 8443 stays.
    const Case cases[] = {
        {"https://example.com:8443/a/b?x=1#top", "https", "example.com", 8443, "example.com:8443", "/a/b", "x=1"},
        {"https://example.com:443/", "https", "example.com", 443, "example.com", "/", ""},
        {"HTTP://Example.com", "http", "example.com", 80, "example.com", "/", ""},
        {"http://127.0.0.1:8080/api", "http", "127.0.0.1", 8080, "127.0.0.1:8080", "/api", ""},
        {"file:///tmp/a.png", "file", "", -1, "", "/tmp/a.png", ""},
    };
    for (const auto& c : cases) {
        const auto uri = Uri::TryParse(c.text);
        ASSERT_TRUE(uri.has_value()) << c.text;
        EXPECT_EQ(uri->Scheme, c.scheme) << c.text;
        EXPECT_EQ(uri->Host, c.host) << c.text;
        EXPECT_EQ(uri->Port, c.port) << c.text;
        EXPECT_EQ(uri->Authority(), c.authority) << c.text;
        EXPECT_EQ(uri->Path, c.path) << c.text;
        EXPECT_EQ(uri->Query, c.query) << c.text;
    }
}

TEST(UriTest, RefusesWhatIsNotAnAbsoluteUri) {
    // In order: empty, two without a scheme, no host, a space in the host, a trailing line break,
    // and a port above 65535.
    for (const char* text : {"", "example.com/a", "/local/path", "http://", "http://exa mple.com/", "http://a.com/\n",
                             "http://host:99999/"})
        EXPECT_FALSE(Uri::TryParse(text).has_value()) << text;
}

}  // namespace
}  // namespace engine

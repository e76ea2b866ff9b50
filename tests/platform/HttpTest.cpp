/*
 * Checks how URLs are taken apart and which states a request may be opened, sent and read in,
 * without needing a server. The first test feeds a table of URLs to the splitter. The second walks
 * the session, connection and request chain in order, trying each step too early or with bad
 * arguments before doing it properly.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Http.h"

TEST(Http, UrlsSplitIntoSchemeHostPortAndPath) {
    // Expected fields matter just for rows with ok set. The rows pin these rules: the scheme
    // matches in any case while the host keeps its spelling, a missing path becomes "/", a "#frag"
    // tail is dropped, and "%2D" and "/../" stay as written. Port 0 and 70000 are refused, and a
    // host may have 255 characters but not 256.
    const struct {
        std::string url;
        bool ok;
        bool secure;
        std::string host;
        uint16_t port;
        std::string path;
    } cases[] = {
        {"http://www.example.com/a/b.asp?id=1&v=%2D", true, false, "www.example.com", 80, "/a/b.asp?id=1&v=%2D"},
        {"https://www.example.com/secure", true, true, "www.example.com", 443, "/secure"},
        {"HTTPS://Host:8443", true, true, "Host", 8443, "/"},
        {"http://127.0.0.1:5700/x/../y#frag", true, false, "127.0.0.1", 5700, "/x/../y"},
        {"http://[::1]:81/", true, false, "[::1]", 81, "/"},
        {"ftp://host/file", false, false, "", 0, ""},
        {"file:///etc/passwd", false, false, "", 0, ""},
        {"http://", false, false, "", 0, ""},
        {"/relative/path", false, false, "", 0, ""},
        {"http://host:0/", false, false, "", 0, ""},
        {"http://host:70000/", false, false, "", 0, ""},
        {"http://" + std::string(255, 'h') + "/", true, false, std::string(255, 'h'), 80, "/"},
        {"http://" + std::string(256, 'h') + "/", false, false, "", 0, ""},
    };
    for (const auto& c : cases) {
        platform::HttpUrlParts p;
        ASSERT_EQ(platform::SplitHttpUrl(c.url, p), c.ok) << c.url;
        if (!c.ok) continue;
        EXPECT_EQ(p.secure, c.secure) << c.url;
        EXPECT_EQ(p.host, c.host) << c.url;
        EXPECT_EQ(p.port, c.port) << c.url;
        EXPECT_EQ(p.path, c.path) << c.url;
    }
}

TEST(Http, ARequestNeedsAnOpenConnectionAndAPath) {
    platform::HttpSession session;
    platform::HttpConnection connection;
    platform::HttpRequest request;
    EXPECT_FALSE(connection.Open(session, "host", 80));
    ASSERT_TRUE(session.Open("Agent"));
    EXPECT_FALSE(connection.Open(session, "", 80));
    EXPECT_FALSE(connection.Open(session, "host", 0));
    EXPECT_FALSE(request.Open(connection, "/", false));
    ASSERT_TRUE(connection.Open(session, "host", 80));
    EXPECT_FALSE(request.Open(connection, "", false));
    EXPECT_FALSE(request.Open(connection, "no-slash", false));
    // A line break inside the path would end the request line early and turn the rest into a
    // header of its own, so Open refuses it.
    EXPECT_FALSE(request.Open(connection, "/a\r\nInjected: 1", false));
    ASSERT_TRUE(request.Open(connection, "/fine", true));
    EXPECT_TRUE(request.IsSecure());
    EXPECT_FALSE(request.Send(nullptr, nullptr));
    EXPECT_FALSE(request.ReceiveResponse());  // not sent
    EXPECT_FALSE(request.QueryDataAvailable());
    request.Close();  // opened and never sent: nothing is left behind
}

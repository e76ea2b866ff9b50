#pragma once
// Asynchronous HTTP over libcurl, in the shape of the Windows HTTP client's asynchronous mode: a
// session (user agent), a connection (host and port) and a request whose progress arrives as
// notices through a status callback on the request's own worker thread. The callback answers a
// notice by asking for the next step (receive the response, query the data available, read data),
// usually from inside the callback; each step's result comes back as the next notice.
//
// Certificates and host names are always checked; redirects are followed (at most 10, only to
// http or https, and never from https to http); a connection attempt gives up after 60 seconds and a
// transfer that moves nothing for 30 seconds fails.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace platform {

enum class HttpNotice {
    RequestSent,       // ask for the response next
    HeadersAvailable,  // the status is known; query the data available next
    DataAvailable,     // count bytes can be read; 0 means the body is complete
    ReadComplete,      // count bytes were read into the buffer given
    RequestError,      // the request failed; count is the transport's error code
};

using HttpStatusCallback = void (*)(void* context, HttpNotice notice, size_t count);

struct HttpUrlParts {
    bool secure = false;  // the https scheme
    std::string host;     // as written; at most 255 bytes
    uint16_t port = 0;    // the URL's own or the scheme's default
    std::string path;     // path and query as they stand, "/" when empty
};
// False for anything but an absolute http or https URL with a host.
bool SplitHttpUrl(std::string_view url, HttpUrlParts& parts);

class HttpSession {
public:
    bool Open(std::string_view userAgent);
    void Close() { m_open = false; }
    bool IsOpen() const { return m_open; }
    const std::string& UserAgent() const { return m_userAgent; }

private:
    std::string m_userAgent;
    bool m_open = false;
};

// Holds where to connect; the connection is made when a request is sent.
class HttpConnection {
public:
    bool Open(const HttpSession& session, std::string_view host, uint16_t port);
    void Close() { m_open = false; }
    bool IsOpen() const { return m_open; }

private:
    friend class HttpRequest;
    std::string m_userAgent;
    std::string m_host;
    uint16_t m_port = 0;
    bool m_open = false;
};

class HttpRequest {
public:
    HttpRequest() = default;
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // A GET of the path on the connection's host; a request still open is closed first.
    bool Open(const HttpConnection& connection, std::string_view path, bool secure);
    // Starts the transfer; the notices go to the callback with the context.
    bool Send(HttpStatusCallback callback, void* context);
    bool ReceiveResponse();
    bool QueryDataAvailable();
    bool ReadData(void* buffer, size_t size);  // the buffer must stay valid until ReadComplete
    long StatusCode() const;                    // the HTTP status once the headers are available
    bool IsSecure() const { return m_secure; }
    // No notice comes after Close returns (called inside the callback, that callback finishes).
    // Closing from another thread waits for a running callback and for the worker to end.
    void Close();

    struct State;

private:
    std::shared_ptr<State> m_state;
    std::thread m_worker;
    bool m_secure = false;
};

}  // namespace platform

#pragma once
// Fetches one web page at a time with an asynchronous HTTP GET and gathers the body as text in a
// buffer of its own. The caller starts a request and looks at the flags on later passes: once done
// is set the body is complete and NUL-terminated; once failed is set no body comes. The body keeps at
// most capacity - 1 bytes; a longer one is cut and marked truncated.
#include <atomic>
#include <string_view>
#include <vector>

#include "NLib/NDataTypes.h"
#include "platform/Http.h"

class NHttpClient {
public:
    static constexpr UI32 DEFAULT_READ_CHUNK = 8195;
    static constexpr UI32 DEFAULT_RESPONSE_CAPACITY = 81950;
    static constexpr const char* USER_AGENT = "Vardun Http";

    NHttpClient() = default;
    ~NHttpClient() { Release(); }
    NHttpClient(const NHttpClient&) = delete;
    NHttpClient& operator=(const NHttpClient&) = delete;

    // Closes everything and frees the buffers; sizes, counters and flags zero.
    void Clear();
    // 0, or -1 (and no buffers) for a size of 0.
    SI32 CreateBuffers(UI32 readChunkSize, UI32 responseCapacity);
    SI32 CreateDefaultBuffers() { return CreateBuffers(DEFAULT_READ_CHUNK, DEFAULT_RESPONSE_CAPACITY); }
    bool Open();
    // Starts a GET of an http or https URL (ASCII, already encoded); the rest happens on the
    // request's thread. False, with the failed flag, when it cannot be started.
    bool Request(std::string_view url);
    void CloseRequest();
    void Release();
    bool QueryDataAvailable();
    static const char* ApiName(SI32 api);

    bool IsDone() const { return m_done.load(std::memory_order_acquire) != 0; }
    bool IsFailed() const { return m_failed.load(std::memory_order_acquire) != 0; }
    // Read these once done (or failed) is set.
    const char* GetResponse() const { return m_response.empty() ? "" : m_response.data(); }
    UI32 GetReceivedLength() const { return m_uiReceived; }  // the body and its NUL
    SI32 GetStatusCode() const { return m_siStatus; }
    bool IsTruncated() const { return m_bTruncated; }
    bool IsSecureRequest() const { return m_request.IsSecure(); }

private:
    static void StatusCallback(void* context, platform::HttpNotice notice, size_t count);
    void Fail();

    platform::HttpSession m_session;
    platform::HttpConnection m_connect;
    platform::HttpRequest m_request;
    UI32 m_uiReadChunkSize = 0;
    UI32 m_uiResponseCapacity = 0;
    std::vector<char> m_readBuffer;
    std::vector<char> m_response;
    UI32 m_uiReceived = 0;
    SI32 m_siStatus = 0;
    bool m_bTruncated = false;
    std::atomic<SI32> m_done{0};
    std::atomic<SI32> m_failed{0};
};

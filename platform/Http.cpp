/*
 * Runs HTTP GET requests on a worker thread per request and reports progress through a callback,
 * with libcurl doing the transfer. The caller opens a session, a connection and a request, sends
 * it, asks for the response, and then asks for data one step at a time; each step is answered by
 * one notice while the request stays open and the transfer succeeds. The worker blocks inside
 * libcurl's write callback until a step is asked for, so the body is never buffered whole. Caller
 * and worker share one state object, guarded by its mutex, and closing wakes every wait.
 */
#include "platform/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace platform {
namespace {

constexpr size_t kMaxHostBytes = 255;
constexpr long kConnectTimeoutMs = 60000;
constexpr long kStallSeconds = 30;
constexpr long kMaxRedirects = 10;

// libcurl's global setup runs once per process. Its result is kept, so a failed setup is not tried
// again by later sessions.
std::once_flag g_curlInit;
bool g_curlReady = false;

// Copies the part and frees libcurl's string. A missing part and a failed query both come back
// empty.
std::string UrlPart(CURLU* u, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(u, part, &text, flags) != CURLUE_OK || !text) return {};
    std::string s(text);
    curl_free(text);
    return s;
}

}  // namespace

bool SplitHttpUrl(std::string_view url, HttpUrlParts& parts) {
    // An embedded zero would cut the text short at c_str(), and a different URL from the one given
    // would be judged.
    if (url.empty() || url.find('\0') != std::string_view::npos) return false;
    CURLU* u = curl_url();
    if (!u) return false;
    const std::string text(url);
    // Dot segments in the path stay as written instead of being resolved.
    bool ok = curl_url_set(u, CURLUPART_URL, text.c_str(), CURLU_PATH_AS_IS) == CURLUE_OK;
    HttpUrlParts out;
    if (ok) {
        const std::string scheme = UrlPart(u, CURLUPART_SCHEME);
        out.secure = scheme == "https";
        out.host = UrlPart(u, CURLUPART_HOST);
        // Without an explicit port this yields the scheme's own, 80 for http or 443 for https, so
        // n is 0 only when the port is really unusable.
        const std::string port = UrlPart(u, CURLUPART_PORT, CURLU_DEFAULT_PORT);
        const long n = port.empty() ? 0 : std::strtol(port.c_str(), nullptr, 10);
        out.path = UrlPart(u, CURLUPART_PATH);
        const std::string query = UrlPart(u, CURLUPART_QUERY);
        if (out.path.empty()) out.path.push_back('/');
        // Path "/a" with query "b=1" becomes "/a?b=1", the form the request object takes. A
        // fragment is dropped.
        if (!query.empty()) out.path += "?" + query;
        ok = (scheme == "http" || out.secure) && !out.host.empty() &&
             out.host.size() <= kMaxHostBytes && n > 0 && n <= 65535;
        out.port = static_cast<uint16_t>(n);
    }
    curl_url_cleanup(u);
    // The caller's parts stay untouched on failure.
    if (ok) parts = std::move(out);
    return ok;
}

bool HttpSession::Open(std::string_view userAgent) {
    std::call_once(g_curlInit, [] { g_curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    m_open = g_curlReady;
    m_userAgent = userAgent;
    return m_open;
}

// Nothing is sent here: the host, port and user agent are only noted, and the network is first
// used when a request is sent.
bool HttpConnection::Open(const HttpSession& session, std::string_view host, uint16_t port) {
    m_open = false;
    if (!session.IsOpen() || host.empty() || host.size() > kMaxHostBytes || port == 0) return false;
    m_userAgent = session.UserAgent();
    m_host = host;
    m_port = port;
    m_open = true;
    return true;
}

// Shared by the request object and its worker thread.
struct HttpRequest::State {
    // The one step the caller has asked for and the worker has not yet taken up. None means that a
    // new step may be asked for.
    enum class Op { None, Query, Read };

    std::mutex lock;
    // Shared by every wait in both directions, which is why each wait has its own condition and
    // each signal wakes all.
    std::condition_variable changed;
    HttpStatusCallback callback = nullptr;
    void* context = nullptr;
    // Atomic because the transfer loop and the progress callback read it without the lock.
    std::atomic<bool> closed{false};
    std::thread::id worker;
    bool inCallback = false;
    bool sentDelivered = false;
    bool responseWanted = false;
    bool headersDelivered = false;
    Op op = Op::None;
    // The caller's memory, filled by the worker; it must stay valid until the read completes or
    // the request is closed.
    void* readBuffer = nullptr;
    size_t readSize = 0;
    std::atomic<long> status{0};
    CURL* easy = nullptr;
    CURLM* multi = nullptr;

    // Delivers one notice without holding the lock; false when the request is closed afterwards.
    bool Deliver(std::unique_lock<std::mutex>& held, HttpNotice notice, size_t count) {
        if (closed || !callback) return false;
        HttpStatusCallback cb = callback;
        void* ctx = context;
        // The lock is dropped for the call because the callback will usually ask for the next
        // step, which takes the same lock. The flag tells Close on another thread that the
        // callback's context is still in use.
        inCallback = true;
        held.unlock();
        cb(ctx, notice, count);
        held.lock();
        inCallback = false;
        changed.notify_all();
        return !closed;
    }

    void WaitForStep(std::unique_lock<std::mutex>& held) {
        // Also returns on closing, so callers must test closed before they look at op.
        changed.wait(held, [this] { return closed || op != Op::None; });
    }

    // The headers are complete once body bytes or the end arrive.
    bool DeliverHeaders(std::unique_lock<std::mutex>& held) {
        if (headersDelivered) return !closed;
        // Holds the transfer until the caller has asked for the response, however early the server
        // answers.
        changed.wait(held, [this] { return closed || responseWanted; });
        if (closed) return false;
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        status = code;
        headersDelivered = true;
        return Deliver(held, HttpNotice::HeadersAvailable, 0);
    }

    // libcurl calls this once a connection is ready, just before it issues the request, and again
    // for each redirect followed.
    static int Prereq(void* self, char*, char*, int, int) {
        auto* s = static_cast<State*>(self);
        std::unique_lock<std::mutex> held(s->lock);
        if (s->closed) return CURL_PREREQFUNC_ABORT;
        if (s->sentDelivered) return CURL_PREREQFUNC_OK;  // a redirect's request
        s->sentDelivered = true;
        s->Deliver(held, HttpNotice::RequestSent, 0);
        return s->closed ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
    }

    // Hands the chunk out in the reads the callback asks for; returning less than the chunk ends
    // the transfer.
    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto* s = static_cast<State*>(self);
        // With a 1000-byte chunk and reads of 400, the loop delivers 400, 400 and 200 bytes. The
        // fourth step finds the chunk used up and stays pending, to be answered from the next
        // chunk or by Run at the end of the body.
        const size_t n = size * count;
        std::unique_lock<std::mutex> held(s->lock);
        if (!s->DeliverHeaders(held)) return 0;
        size_t done = 0;
        while (true) {
            s->WaitForStep(held);
            if (s->closed) return 0;
            if (done == n) return n;  // the step waits for the next chunk or the end
            const Op op = s->op;
            s->op = Op::None;
            if (op == Op::Query) {
                // The count is what is left of this chunk, not of the whole body.
                if (!s->Deliver(held, HttpNotice::DataAvailable, n - done)) return 0;
            } else {
                const size_t k = s->readSize < n - done ? s->readSize : n - done;
                std::memcpy(s->readBuffer, data + done, k);
                done += k;
                if (!s->Deliver(held, HttpNotice::ReadComplete, k)) return 0;
            }
        }
    }

    // A non-zero result makes libcurl abort, which ends a closed request even when no data
    // arrives.
    static int Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<State*>(self)->closed ? 1 : 0;
    }

    void Run() {
        // Stays a failure unless libcurl reports the transfer done, so leaving the loop early is
        // never taken for success.
        CURLcode result = CURLE_FAILED_INIT;
        int running = 1;
        while (running && !closed) {
            if (curl_multi_perform(multi, &running) != CURLM_OK) break;
            // Sleeps up to a second when nothing happens; Close cuts the sleep short.
            if (running) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left))
            if (msg->msg == CURLMSG_DONE) result = msg->data.result;

        std::unique_lock<std::mutex> held(lock);
        if (!closed) {
            if (result == CURLE_OK) {
                // the end of the body: the next step learns that nothing more comes
                if (DeliverHeaders(held)) {
                    // Every step after the end is answered with a count of 0, until the request is
                    // closed.
                    while (true) {
                        WaitForStep(held);
                        if (closed) break;
                        const Op step = op;
                        op = Op::None;
                        if (!Deliver(held, step == Op::Query ? HttpNotice::DataAvailable
                                                             : HttpNotice::ReadComplete, 0))
                            break;
                    }
                }
            } else {
                // The count carries libcurl's error code here, not a number of bytes.
                Deliver(held, HttpNotice::RequestError, static_cast<size_t>(result));
            }
        }
        // The handles leave the shared state under the lock, so Close can never wake or free one
        // that is being cleaned up. The easy handle must leave the multi handle before either is
        // freed.
        CURLM* m = multi;
        CURL* e = easy;
        multi = nullptr;
        easy = nullptr;
        held.unlock();
        curl_multi_remove_handle(m, e);
        curl_easy_cleanup(e);
        curl_multi_cleanup(m);
    }
};

HttpRequest::~HttpRequest() { Close(); }

bool HttpRequest::Open(const HttpConnection& connection, std::string_view path, bool secure) {
    // Ends an earlier request and joins its worker, so the object can be used again.
    Close();
    // The path goes into the URL unescaped, so characters that could end or split the request line
    // are refused.
    if (!connection.IsOpen() || path.empty() || path[0] != '/' ||
        path.find_first_of(std::string_view("\0\r\n \t", 5)) != std::string_view::npos)
        return false;
    auto state = std::make_shared<State>();
    state->easy = curl_easy_init();
    state->multi = curl_multi_init();
    if (!state->easy || !state->multi) {
        curl_easy_cleanup(state->easy);
        curl_multi_cleanup(state->multi);
        return false;
    }
    std::string host = connection.m_host;
    // A bare IPv6 address needs brackets, or its colons would run into the port.
    if (host.find(':') != std::string::npos && host.front() != '[') host = "[" + host + "]";
    const std::string url = std::string(secure ? "https://" : "http://") + host + ":" +
                            std::to_string(connection.m_port) + std::string(path);
    CURL* e = state->easy;
    // A secure request follows redirects to https only, while a plain one may move up to https.
    // Signals are off because the transfer runs on a worker thread, and NOPROGRESS must be 0 or
    // the progress callback is never called. The callbacks get a raw state pointer, which the
    // worker's shared pointer keeps valid.
    bool ok = curl_easy_setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, secure ? "https" : "http") == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https") == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_USERAGENT, connection.m_userAgent.c_str()) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_HTTPGET, 1L) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, kStallSeconds) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, &State::Prereq) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_PREREQDATA, state.get()) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &State::Write) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_WRITEDATA, state.get()) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &State::Progress) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_XFERINFODATA, state.get()) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L) == CURLE_OK;
    if (!ok) {
        curl_easy_cleanup(state->easy);
        curl_multi_cleanup(state->multi);
        return false;
    }
    m_state = std::move(state);
    m_secure = secure;
    return true;
}

bool HttpRequest::Send(HttpStatusCallback callback, void* context) {
    // One send per Open: the worker stays joinable until Close has joined it.
    if (!m_state || !callback || m_worker.joinable() || m_state->closed) return false;
    State& s = *m_state;
    if (curl_multi_add_handle(s.multi, s.easy) != CURLM_OK) return false;
    s.callback = callback;
    s.context = context;
    std::shared_ptr<State> keep = m_state;
    // Held while the thread starts. The worker needs this lock before its first notice, so its id
    // is recorded by the time a callback can call Close, which relies on the id to avoid joining
    // its own thread.
    std::unique_lock<std::mutex> held(s.lock);
    m_worker = std::thread([keep] { keep->Run(); });
    s.worker = m_worker.get_id();
    return true;
}

bool HttpRequest::ReceiveResponse() {
    if (!m_state) return false;
    State& s = *m_state;
    std::lock_guard<std::mutex> held(s.lock);
    // Accepted once per request, and only after Send. It may come before the response does, as the
    // flag stays set.
    if (s.closed || s.responseWanted || !m_worker.joinable()) return false;
    s.responseWanted = true;
    s.changed.notify_all();
    return true;
}

bool HttpRequest::QueryDataAvailable() {
    if (!m_state) return false;
    State& s = *m_state;
    std::lock_guard<std::mutex> held(s.lock);
    // Refused before the headers notice and while an earlier step is still waiting.
    if (s.closed || !s.headersDelivered || s.op != State::Op::None) return false;
    s.op = State::Op::Query;
    s.changed.notify_all();
    return true;
}

bool HttpRequest::ReadData(void* buffer, size_t size) {
    if (!m_state || !buffer || size == 0) return false;
    State& s = *m_state;
    std::lock_guard<std::mutex> held(s.lock);
    if (s.closed || !s.headersDelivered || s.op != State::Op::None) return false;
    s.op = State::Op::Read;
    s.readBuffer = buffer;
    s.readSize = size;
    s.changed.notify_all();
    return true;
}

// Stays 0 until the headers are about to be announced.
long HttpRequest::StatusCode() const { return m_state ? m_state->status.load() : 0; }

void HttpRequest::Close() {
    if (!m_state) return;
    State& s = *m_state;
    bool onWorker;
    {
        std::unique_lock<std::mutex> held(s.lock);
        s.closed = true;
        s.callback = nullptr;
        s.context = nullptr;
        // The handle is null once the worker has begun its cleanup.
        if (s.multi) curl_multi_wakeup(s.multi);
        s.changed.notify_all();
        onWorker = std::this_thread::get_id() == s.worker;
        // After this wait no callback is running and none can start, so the caller may free the
        // context.
        if (!onWorker) s.changed.wait(held, [&s] { return !s.inCallback; });
    }
    if (onWorker) return;  // the worker ends by itself; the next Open or the destructor joins it
    // Joined without the lock, which the worker still needs in order to finish.
    if (m_worker.joinable()) m_worker.join();
    if (s.easy) {  // opened, never sent
        curl_easy_cleanup(s.easy);
        curl_multi_cleanup(s.multi);
        s.easy = nullptr;
        s.multi = nullptr;
    }
    m_state.reset();
}

}  // namespace platform

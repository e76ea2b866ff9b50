#include "NLib/NHttpClient.h"

#include <cstring>

using platform::HttpNotice;

void NHttpClient::Clear() {
    Release();
    m_uiReadChunkSize = 0;
    m_uiResponseCapacity = 0;
    m_uiReceived = 0;
    m_siStatus = 0;
    m_bTruncated = false;
    m_done = 0;
    m_failed = 0;
}

SI32 NHttpClient::CreateBuffers(UI32 readChunkSize, UI32 responseCapacity) {
    CloseRequest();  // a running request writes into the buffers
    m_readBuffer.clear();
    m_response.clear();
    m_uiReadChunkSize = 0;
    m_uiResponseCapacity = 0;
    m_uiReceived = 0;
    if (readChunkSize == 0 || responseCapacity == 0) return -1;
    m_readBuffer.assign(readChunkSize, 0);
    m_response.assign(responseCapacity, 0);
    m_uiReadChunkSize = readChunkSize;
    m_uiResponseCapacity = responseCapacity;
    return 0;
}

bool NHttpClient::Open() {
    CloseRequest();
    m_session.Close();
    return m_session.Open(USER_AGENT);
}

bool NHttpClient::Request(std::string_view url) {
    CloseRequest();
    m_done.store(0, std::memory_order_release);
    m_failed.store(0, std::memory_order_release);
    m_uiReceived = 0;
    m_siStatus = 0;
    m_bTruncated = false;
    platform::HttpUrlParts parts;
    if (!m_session.IsOpen() || m_response.empty() || !platform::SplitHttpUrl(url, parts) ||
        !m_connect.Open(m_session, parts.host, parts.port) ||
        !m_request.Open(m_connect, parts.path, parts.secure) ||
        !m_request.Send(&NHttpClient::StatusCallback, this)) {
        CloseRequest();
        m_failed.store(1, std::memory_order_release);
        return false;
    }
    return true;
}

void NHttpClient::CloseRequest() {
    m_request.Close();
    m_connect.Close();
}

void NHttpClient::Release() {
    CloseRequest();
    m_session.Close();
    m_readBuffer.clear();
    m_readBuffer.shrink_to_fit();
    m_response.clear();
    m_response.shrink_to_fit();
}

bool NHttpClient::QueryDataAvailable() { return m_request.QueryDataAvailable(); }

const char* NHttpClient::ApiName(SI32 api) {
    switch (api) {
        case 1: return "API_RECEIVE_RESPONSE";
        case 2: return "API_QUERY_DATA_AVAILABLE";
        case 3: return "API_READ_DATA";
        case 4: return "API_WRITE_DATA";
        case 5: return "API_SEND_REQUEST";
        default: return "Unknown function";
    }
}

// The failed flag is set after the request is closed, so a caller that sees it may start anew.
void NHttpClient::Fail() {
    CloseRequest();
    m_failed.store(1, std::memory_order_release);
}

// Runs on the request's thread; the caller's thread reads nothing but the flags until done or failed.
void NHttpClient::StatusCallback(void* context, HttpNotice notice, size_t count) {
    auto* self = static_cast<NHttpClient*>(context);
    switch (notice) {
        case HttpNotice::RequestSent:
            if (!self->m_request.ReceiveResponse()) self->Fail();
            break;
        case HttpNotice::HeadersAvailable:
            self->m_siStatus = static_cast<SI32>(self->m_request.StatusCode());
            self->m_uiReceived = 0;
            self->m_bTruncated = false;
            if (!self->m_request.QueryDataAvailable()) self->Fail();
            break;
        case HttpNotice::DataAvailable:
            if (count == 0) {
                // the body is complete: terminate it, count the NUL, and only then say done
                self->m_response[self->m_uiReceived] = 0;
                ++self->m_uiReceived;
                self->CloseRequest();
                self->m_done.store(1, std::memory_order_release);
            } else {
                const size_t n = count < self->m_uiReadChunkSize ? count : self->m_uiReadChunkSize;
                if (!self->m_request.ReadData(self->m_readBuffer.data(), n)) self->Fail();
            }
            break;
        case HttpNotice::ReadComplete: {
            if (count == 0) break;
            const UI32 limit = self->m_uiResponseCapacity - 1;
            const UI32 room = limit - self->m_uiReceived;
            const UI32 take = count < room ? static_cast<UI32>(count) : room;
            if (take) std::memcpy(self->m_response.data() + self->m_uiReceived, self->m_readBuffer.data(), take);
            self->m_uiReceived += take;
            if (take < count) self->m_bTruncated = true;
            if (!self->m_request.QueryDataAvailable()) self->Fail();
            break;
        }
        case HttpNotice::RequestError:
            self->Fail();
            break;
    }
}

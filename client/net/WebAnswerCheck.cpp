#include "client/net/WebAnswerCheck.h"

#include <cstring>

namespace {
constexpr size_t kAddressChars = 127;
}

void CWebAnswerCheck::Request(const char* address) {
    if (!address) return;
    const std::string url(address, ::strnlen(address, kAddressChars));
    m_http.Release();
    m_http.CreateDefaultBuffers();
    m_http.Open();
    // An address other than http or https fails here, as the session would refuse it: the check
    // then stays pending until the next request.
    m_http.Request(url);
    m_bPending = true;
}

bool CWebAnswerCheck::Poll() {
    if (!m_bPending || !m_http.IsDone()) return false;
    m_answer = m_http.GetResponse();
    m_bPending = false;
    m_bResult = !m_answer.empty() && m_answer[0] == 'Y';
    return true;
}

#pragma once
// The web answer check: one asynchronous GET whose answer is a yes ("Y...") or anything else. The
// HTTP client's thread sets its done flag; the frame logic polls it once a frame.
#include <string>

#include "NLib/NDataTypes.h"
#include "NLib/NHttpClient.h"

class CWebAnswerCheck {
public:
    // Starts a GET of the address (at most 127 characters) on a new session; the check is pending
    // from then on, whether or not the request could start. Nothing for a null address.
    void Request(const char* address);
    // True once when the pending request has completed: the result is taken from its answer.
    bool Poll();

    bool IsPending() const { return m_bPending; }
    bool GetResult() const { return m_bResult; }
    const std::string& GetAnswer() const { return m_answer; }

private:
    NHttpClient m_http;
    bool m_bPending = false;
    bool m_bResult = false;
    std::string m_answer;
};

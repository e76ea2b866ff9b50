// The small records and operations of the server character that several of its steps share.
#include <cstring>

#include "NLib/NPacket.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/protocol/Msg0100Connection.h"

// Lets kCalls calls through, then refuses until kWindowMs has passed since the first of them; the
// call that finds the window over passes and clears the count. The character manager holds one
// such counter for its characters, and a name copy and a letter send stand beside it.
bool cltGlobalRate::Check(UI32 now) {
    if (m_count == 0) m_start = now;
    if (m_count < kCalls) {
        ++m_count;
        return true;
    }
    if (ClockInterval(now, m_start) < kWindowMs) return false;
    m_count = 0;
    return true;
}

// Keeps at most 19 characters and a closing zero; a null text leaves out as it was.
void CopyName20(char (&out)[20], const char* text) {
    if (!text) return;
    std::memset(out, 0, sizeof out);
    std::strncpy(out, text, sizeof out - 1);
}

bool cltCharServer::CheckGlobalRate() {
    cltCharManager* cm = GetCharManager();
    return !cm || cm->clGlobalRate.Check(NowClock());
}

void cltCharServer::SendAccountLetter(const void* text) {
    if (!text) return;
    cltMsg msg(GAMEMSG_RESPONSE_PRESENT, kAccountLetterWireSize, text);
    SendNetMsg(msg);
}

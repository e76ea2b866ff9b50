// The server notice queue: a ring of 1,000 notices that the megaphone, the game systems and the
// second database link fill, sent 20 at a time to the notice group each one names.
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg5900AdminNotices.h"
#include "common/protocol/SentBodies.h"
#include "server/core/cltServer.h"

static_assert(sizeof(cltServer::sNotice::szText) == sizeof(sMsgCommunityPost::szName) &&
              sizeof(cltServer::sNotice::szName) == sizeof(sMsgCommunityPost::szTitle) &&
              sizeof(cltServer::sNotice::szText2) == sizeof(sMsgCommunityPost::szLink));

namespace {

// A sent entry keeps no texts; its kind and audience become 2.
constexpr SI32 kSentMark = 2;

cltServer::sNotice MakeNotice(const char* text, const char* name, const char* text2, SI32 kind, SI32 audience) {
    cltServer::sNotice n{};
    CopyStringN(n.szText, text, sizeof n.szText);
    CopyStringN(n.szName, name, sizeof n.szName);
    CopyStringN(n.szText2, text2, sizeof n.szText2);
    n.siKind = kind;
    n.siAudience = audience;
    return n;
}

}  // namespace

bool cltServer::AddNotice(const char* text, const char* name, const char* text2, SI32 kind, SI32 audience) {
    if (siNoticeWrite < 0) return false;
    if (siNoticeWrite >= kNoticeQueueSize) {
        if (m_core->m_notices[0].Holds()) return false;
        siNoticeWrite = 0;
    }
    // nor is any other entry not yet sent written over
    if (m_core->m_notices[siNoticeWrite].Holds()) return false;
    m_core->m_notices[siNoticeWrite++] = MakeNotice(text, name, text2, kind, audience);
    return true;
}

bool cltServer::AddNoticeOrWait(const char* text, const char* name, const char* text2, SI32 kind, SI32 audience) {
    if (m_core->m_noticeOverflow.empty() && AddNotice(text, name, text2, kind, audience)) return true;
    if (m_core->m_noticeOverflow.size() >= kNoticeOverflowSize) return false;
    m_core->m_noticeOverflow.push_back(MakeNotice(text, name, text2, kind, audience));
    return true;
}

void cltServer::FlushNotices() {
    if (siNoticeWrite < 0 || siNoticeWrite > kNoticeQueueSize) return;
    cltCharManager* cm = MainManager<cltCharManager>(this);
    for (SI32 i = siNoticeRead; i < siNoticeRead + kNoticesPerFlush && i < kNoticeQueueSize; ++i) {
        sNotice& n = m_core->m_notices[i];
        if (!n.szText[0] || !n.szName[0]) {
            // a notice without a text or a name is not sent, and no longer holds its entry
            if (n.Holds()) n = sNotice{};
            continue;
        }
        sMsgCommunityPost body{};
        std::memcpy(body.szName, n.szText, sizeof body.szName);
        std::memcpy(body.szTitle, n.szName, sizeof body.szTitle);
        std::memcpy(body.szLink, n.szText2, sizeof body.szLink);
        body.siKind = n.siKind;
        cltMsg msg = SentMsg<GAMEMSG_RESPONSE_COMMUNITYPOST>(body);
        if (cm) cm->SendMsgToChannel(msg, n.siAudience);
        n = sNotice{};
        n.siKind = n.siAudience = kSentMark;
    }
    siNoticeRead += kNoticesPerFlush;
    if (siNoticeWrite < siNoticeRead) siNoticeWrite = siNoticeRead;
    if (siNoticeRead >= kNoticeQueueSize) siNoticeRead = 0;
    if (siNoticeWrite >= kNoticeQueueSize) siNoticeWrite = 0;
    while (!m_core->m_noticeOverflow.empty()) {
        const sNotice& n = m_core->m_noticeOverflow.front();
        if (!AddNotice(n.szText, n.szName, n.szText2, n.siKind, n.siAudience)) break;
        m_core->m_noticeOverflow.pop_front();
    }
}

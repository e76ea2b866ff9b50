#pragma once
// The local agent's link: the server's web-login records to the agent and the agent's messages for
// one online player. Each is laid out as a database record is: the 5-byte header, three bytes
// unused, the fields from offset 8 (the character id the agent names, then the person id).
#include <cstddef>

#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

constexpr UI16 AGENTMSG_WEBURL = 2;                  // 16 the address (to the end)
constexpr UI16 AGENTMSG_REQUEST_WEBLOGINPAGE = 4;    // sAgentRequest_WebLoginPage
constexpr UI16 AGENTMSG_RESPONSE_WEBLOGINPAGE = 5;   // 16 the token (to 272); 272 the path
constexpr UI16 AGENTMSG_REQUEST_WEBLOGINKEY = 6;     // sAgentRequest_WebLoginKey
constexpr UI16 AGENTMSG_RESPONSE_WEBLOGINKEY = 7;    // 16 the slot token (to the end)
// Where an agent message's fields stand.
constexpr UI32 kAgentMsgCharId = 8;
constexpr UI32 kAgentMsgPersonId = 12;
constexpr UI32 kAgentMsgText = 16;
constexpr UI32 kAgentMsgSecondText = 272;

// 6: a web-login key for the sender's game slot page.
struct sAgentRequest_WebLoginKey {
    sPacketHeader clHeader;
    UI8 uiReserved[3];
    SI32 siCharUnique;
    SI32 siPersonID;
    char szAccountID[20];  // the last byte always 0
    char szKey[128];       // the last byte always 0

    sAgentRequest_WebLoginKey() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = AGENTMSG_REQUEST_WEBLOGINKEY;
    }
};
VARDUN_WIRE_RECORD(sAgentRequest_WebLoginKey, 164);
static_assert(offsetof(sAgentRequest_WebLoginKey, siCharUnique) == 8 && offsetof(sAgentRequest_WebLoginKey, szAccountID) == 16 &&
              offsetof(sAgentRequest_WebLoginKey, szKey) == 36);

// 4: the same with the page the sender asks for.
struct sAgentRequest_WebLoginPage {
    sAgentRequest_WebLoginKey clKey;  // its header says type 4 and 424 bytes
    char szPath[260];                 // the last byte always 0

    sAgentRequest_WebLoginPage() {
        ZeroRecord(this);
        clKey.clHeader.uiSize = sizeof *this;
        clKey.clHeader.uiType = AGENTMSG_REQUEST_WEBLOGINPAGE;
    }
};
VARDUN_WIRE_RECORD(sAgentRequest_WebLoginPage, 424);
static_assert(offsetof(sAgentRequest_WebLoginPage, szPath) == 164);

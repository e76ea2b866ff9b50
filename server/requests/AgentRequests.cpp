/*
 * Relays texts from the agent to the client of one online player. A table row leads to one of
 * three small handlers, which find the character through AddressedChar, copy the text into a
 * zeroed body of fixed size and send it under the client's message type. Two of them differ in
 * that type alone and share SendText; the login one carries two texts. When the addressee is not
 * found, the message is dropped without an answer.
 */
#include "server/requests/AgentRequests.h"

#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/AgentMsg.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "common/protocol/SentBodies.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"

namespace {

// The first text ends before the second's place.
constexpr UI32 kAgentFirstTextField = kAgentMsgSecondText - kAgentMsgText;
// A text that runs to the message's end.
constexpr UI32 kToTheEnd = 0xFFFF;

// The character the message names, when its person is online as that very character id.
cltCharServer* AddressedChar(cltServer* server, const UI8* msg) {
    const SI32 charId = MsgValue<SI32>(msg, kAgentMsgCharId);
    const SI32 personId = MsgValue<SI32>(msg, kAgentMsgPersonId);
    if (personId <= 0) return nullptr;
    const cltCharManager* cm = MainManager<cltCharManager>(server);
    if (!cm) return nullptr;
    const SI32 online = cm->CharIdFromPersonId(personId);
    // The person's present character id must equal the one in the message, so a text meant for an
    // id the person has since left goes to nobody, rather than to whoever holds that id now.
    if (!cm->IsValidCharId(online) || online != charId) return nullptr;
    return cm->GetCharServer(online);
}

void SendText(cltServer* server, const UI8* msg, UI16 clientType) {
    cltCharServer* c = AddressedChar(server, msg);
    if (!c) return;
    char body[kWebTextSize] = {};
    CopyMsgText(msg, kAgentMsgText, kToTheEnd, body, sizeof body);
    cltMsg answer(clientType, sizeof body, body);
    c->SendNetMsg(answer);
}

// Text offsets count from the packet header, so its size comes off to give a body length.
constexpr UI16 kLeastAgentBody = kAgentMsgText - kPacketHeaderSize;

const sServerDBRow kRows[] = {
    {AGENTMSG_WEBURL, "SendAgentWebUrl", &SendAgentWebUrl, kLeastAgentBody},
    {AGENTMSG_RESPONSE_WEBLOGINPAGE, "SendAgentWebLogin", &SendAgentWebLogin, kLeastAgentBody},
    {AGENTMSG_RESPONSE_WEBLOGINKEY, "SendAgentWebSlot", &SendAgentWebSlot, kLeastAgentBody},
};

}  // namespace

void SendAgentWebUrl(cltServer* server, const UI8* msg) { SendText(server, msg, GAMEMSG_RESPONSE_OPENWEBPAGE); }

void SendAgentWebSlot(cltServer* server, const UI8* msg) { SendText(server, msg, GAMEMSG_RESPONSE_PORTALLOGIN_GAMESLOT); }

void SendAgentWebLogin(cltServer* server, const UI8* msg) {
    cltCharServer* c = AddressedChar(server, msg);
    if (!c) return;
    char body[kWebLoginBody] = {};
    CopyMsgText(msg, kAgentMsgText, kAgentFirstTextField, body, kWebTextSize);
    // The second text starts at kWebTextSize however short the first is; the zeroed body fills the
    // gap.
    CopyMsgText(msg, kAgentMsgSecondText, kToTheEnd, body + kWebTextSize, kWebPathSize);
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_PORTALLOGIN_PAGE>(body);
    c->SendNetMsg(answer);
}

ServerDBRows AgentMessageRows() { return kRows; }

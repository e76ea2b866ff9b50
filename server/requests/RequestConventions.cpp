/*
 * Finds and tests the sender of a client request, and gives handlers bounded text reading and
 * database sending. GetRequestSender turns a missing server, an invalid id and a character of
 * another class into the same null, so callers need one test.
 */
#include "server/requests/RequestConventions.h"

#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "server/core/ServerApi.h"

cltCharServer* GetRequestSender(cltServer* server, SI32 senderId) {
    const cltCharManager* cm = server ? MainManager<cltCharManager>(server) : nullptr;
    return cm ? dynamic_cast<cltCharServer*>(cm->GetValidChar(senderId)) : nullptr;
}

bool HasPerson(const cltCharServer& sender) { return sender.GetPersonID() > 0; }

bool IsRequestTooSoon(cltCharServer& sender, SI32 ms) { return sender.IsThrottled(ms); }

cltCharServer* PassRequestTests(cltServer* server, SI32 senderId, sRequestTests tests) {
    cltCharServer* sender = GetRequestSender(server, senderId);
    if (!sender) return nullptr;
    if (tests.bPerson && !HasPerson(*sender)) return nullptr;
    // The clock test comes last because passing it restarts the clock; a sender without a person
    // must not reach it when bPerson is set.
    if (tests.siIntervalMs > 0 && IsRequestTooSoon(*sender, tests.siIntervalMs)) return nullptr;
    return sender;
}

size_t CopyMsgText(const UI8* msg, UI32 at, UI32 field, char* out, size_t size) {
    if (!out || size == 0) return 0;
    out[0] = 0;
    const UI32 end = msg ? GetPacketSize(msg) : 0;
    if (!msg || field == 0 || at >= end) return 0;
    size_t limit = field - 1;
    // The smallest limit wins: a field of 20, 12 bytes left and a buffer of 16 give min(19, 12,
    // 15) = 12 characters.
    if (limit > end - at) limit = end - at;
    if (limit > size - 1) limit = size - 1;
    size_t n = 0;
    for (; n < limit && msg[at + n] != 0; ++n) out[n] = static_cast<char>(msg[at + n]);
    out[n] = 0;
    return n;
}

bool SendDBRequest(cltServer* server, SI32 session, const void* record, UI8* pending) {
    if (!server || !record) return false;
    if (pending) *pending = 1;
    const bool sent = server->SendDBMsg(session, record, GetPacketSize(record));
    if (!sent && pending) *pending = 0;
    return sent;
}

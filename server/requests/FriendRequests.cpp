/*
 * Checks friend requests against the sender's in-memory friend list and turns the ones that pass
 * into database requests, letters or direct answers. Asking and answering are two separate
 * messages joined by PendingOffers: the asking handler stores an offer, and the accepting or
 * refusing handler must take that same offer before anything is sent. The friend list is only read
 * here; additions, removals, group moves, group names and memos leave as records through
 * SendDBRequest. The list page is the one built on the spot, with details added for friends found
 * on this server. The row table at the end ties each message type to its handler.
 */
#include "server/requests/FriendRequests.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg5500Friends.h"
#include "common/protocol/Msg6200Friends.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltLetterUnit.h"
#include "server/core/ServerApi.h"
#include "server/requests/PendingOffers.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr UI32 kBody = kPacketHeaderSize;
constexpr UI8 kRefusalFlag = 1;
constexpr UI32 kToMessageEnd = 0xFFFF;

// The id must be live before the usual request tests are run on it. A missing character manager
// also gives null, so a caller that got a character back may use the manager without testing it
// again.
cltCharServer* Live(cltServer* s, SI32 senderId) {
    cltCharManager* chars = MainManager<cltCharManager>(s);
    return chars && chars->IsLiveCharId(senderId) ? PassRequestTests(s, senderId, {}) : nullptr;
}
const cltFriendList* ListOf(const cltCharServer& c) { return c.pclFriendInfo.get(); }
size_t NameLength(const char* name) { return name ? strnlen(name, kFriendNameSize) : 0; }
// Copies at most size bytes and writes no terminating zero, so the caller must hand over a zeroed
// field. A null name leaves the field as it was.
void PutName(char* out, size_t size, const char* name) {
    if (name) std::memcpy(out, name, std::min(NameLength(name), size));
}
// The first name comes with its length and the second is measured here. Comparing lengths first
// keeps a name from matching a longer one that begins with it: "Ann" does not match "Anna".
bool SameName(const char* a, size_t aLength, const char* b) {
    return aLength == NameLength(b) && std::memcmp(a, b, aLength) == 0;
}
bool ListsName(const cltFriendList& list, const char* name, size_t length) {
    // Slots without a person id above 0 are passed over, so a name left in an unused slot cannot
    // match.
    for (const sPersonIdName& f : list.clFriend)
        if (f.siPersonID > 0 && SameName(name, length, f.szName)) return true;
    return false;
}
// Searching for 0 would find the first unused slot, so callers refuse ids of 0 or less before they
// come here.
SI32 SlotOf(const cltFriendList& list, SI32 personId) {
    for (SI32 i = 0; i < MAX_FRIEND_NUMBER; ++i)
        if (list.clFriend[i].siPersonID == personId) return i;
    return -1;
}
// A person named in a request: its name and whether the sender may name it.
struct sNamed {
    char szName[kFriendNameSize + 1] = {};
    size_t uiLength = 0;
};
// False also when either name is empty. The handlers therefore refuse an empty name and the
// sender's own name with this one test.
bool NameDiffers(const cltCharServer& c, const sNamed& n) {
    return n.uiLength > 0 && NameLength(c.GetName()) > 0 && !SameName(n.szName, n.uiLength, c.GetName());
}

bool Send(cltServer* s, const void* record) { return SendDBRequest(s, 0, record); }

// Asks another player to become a friend. The request goes no further when the name is empty, is
// the sender's own or is already in his list, when no character is found under it, or when that
// player has friend requests switched off.
void DoMsg_GAMEMSG_REQUEST_FRIENDADD(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Live(server, senderId);
    sNamed asked;
    asked.uiLength = CopyBodyText(msg, offsetof(sFriendAdd, szName), kFriendNameSize, asked.szName, sizeof asked.szName);
    if (!c || !NameDiffers(*c, asked) || !ListOf(*c) || ListsName(*ListOf(*c), asked.szName, asked.uiLength)) return;
    SI32 id = 0;
    // The lookup fills id, which is then resolved like a sender's id; the result can still be null
    // and is tested next.
    cltCharServer* other = server->FindNameHash(asked.szName, id) ? GetRequestSender(server, id) : nullptr;
    if (!other || other->clTalk.bFriendAddReject) return;
    UI8 out[kFriendAddRequestNameAt + kFriendNameSize] = {};
    sFriendAddRequestHead head{};
    // The first body byte is passed on unchanged. The accepting message carries a group in the
    // same kind of record, and that is what reaches the database.
    head.uiKind = MsgValue<UI8>(msg, kBody);
    head.siCharId = senderId;
    head.siPersonId = c->GetPersonID();
    std::memcpy(out, &head, sizeof head);
    PutName(reinterpret_cast<char*>(out + kFriendAddRequestNameAt), kFriendNameSize, c->GetName());
    // The offer is stored under both person ids, the kind and the asker's character id. Accepting
    // and refusing must pass the same four to Take, so a change here has to be made in both of
    // them too.
    PendingOffers(server).Offer(c->GetPersonID(), other->GetPersonID(), kOfferFriend, {senderId}, server->CurrentClock,
                                kCommunityOfferMs);
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_FRIENDADDREQUEST>(out);
    other->SendNetMsg(answer);
}

// Accepts a friend request. The name tests run from the accepting player's side and come before
// the offer is taken, so a message refused by them leaves the offer waiting.
void DoMsg_GAMEMSG_REQUEST_FRIENDADDACCEPT(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Live(server, senderId);
    const sFriendAddRequest body = MsgPrefix<sFriendAddRequest>(msg, kBody);
    sNamed asker;
    asker.uiLength = CopyBodyText(msg, offsetof(sFriendAddRequest, szName), kFriendNameSize, asker.szName, sizeof asker.szName);
    if (!c || !NameDiffers(*c, asker) || !ListOf(*c) || ListsName(*ListOf(*c), asker.szName, asker.uiLength)) return;
    // only the player the asker asked accepts, once
    if (!PendingOffers(server).Take(body.siPersonId, c->GetPersonID(), kOfferFriend, {body.siCharId}, server->CurrentClock))
        return;
    sDBRequest_FriendAdd r;
    // The group travels in the header's reserved field, since the request stores it nowhere else.
    r.clHead.uiReserved = body.uiGroup;
    r.siPersonID = c->GetPersonID();
    r.siCharID = senderId;
    // One byte less than the field is offered, so the name can never cover the field's last byte.
    PutName(r.szName, sizeof r.szName - 1, c->GetName());
    r.siAskerPersonID = body.siPersonId;
    r.siAskerCharID = body.siCharId;
    std::memcpy(r.szAskerName, asker.szName, asker.uiLength);
    Send(server, &r);
}

// The refusal: a letter to the asker with the refusing player's name.
void DoMsg_GAMEMSG_REQUEST_FRIENDADDREFUSE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const SI32 asker = MsgValue<SI32>(msg, kBody + offsetof(sFriendAddRequest, siPersonId));
    if (!c || asker < 0) return;
    const SI32 askerChar = MsgValue<SI32>(msg, kBody + offsetof(sFriendAddRequest, siCharId));
    // The offer is used up before the letter is written, so one request brings the asker at most
    // one refusal.
    if (!PendingOffers(server).Take(asker, c->GetPersonID(), kOfferFriend, {askerChar}, server->CurrentClock)) return;
    sLetterFriendAdded letter{};
    letter.uiKind = LETTER_FRIEND_ADDED;
    letter.uiSize = sizeof letter;
    // The letter is of the same kind as for an added friend; the 1 in uiZero marks it as a
    // refusal.
    letter.uiZero = kRefusalFlag;
    PutName(letter.szName, sizeof letter.szName, c->GetName());
    server->SendLetterMsg(asker, &letter, sizeof letter);
}

// Only a person found in the sender's own list can be removed. The list in memory is not changed
// here; the request just names both persons.
void DoMsg_GAMEMSG_REQUEST_FRIENDDEL(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Live(server, senderId);
    const SI32 friendId = MsgValue<SI32>(msg, kBody);
    if (!c || friendId <= 0 || !ListOf(*c) || SlotOf(*ListOf(*c), friendId) < 0) return;
    sDBRequest_FriendDel r;
    r.siPersonID = c->GetPersonID();
    r.siCharID = senderId;
    r.siFriendPersonID = friendId;
    Send(server, &r);
}

void DoMsg_GAMEMSG_REQUEST_FRIENDLIST(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = Live(server, senderId);
    cltCharManager* chars = MainManager<cltCharManager>(server);
    if (!c || !ListOf(*c)) return;
    const cltFriendList& list = *ListOf(*c);
    // Cleared as a whole, so friends who are not found keep zeros in every detail field and unused
    // slots show nothing.
    auto out = std::make_unique<sFriendListBody>();
    std::memset(out.get(), 0, sizeof *out);
    // The group block comes first and the friend slots follow directly behind it, both as raw
    // bytes. The order and sizes are part of the message.
    std::memcpy(out->uiReserved, list.uiGroup, sizeof list.uiGroup);
    std::memcpy(out->uiReserved + sizeof list.uiGroup, list.clFriend, sizeof list.clFriend);
    for (SI32 i = 0; i < MAX_FRIEND_NUMBER; ++i) {
        const SI32 personId = list.clFriend[i].siPersonID;
        // The person id is turned into a character id and then compared again on the character
        // found, so a lookup that lands on someone else adds no details to this friend.
        const cltCharServer* f = personId > 0 ? GetRequestSender(server, chars->CharIdFromPersonId(personId)) : nullptr;
        if (!f || f->GetPersonID() != personId) continue;
        const cltPersonInfo& info = *f->GetPersonInfo();
        out->siMapIndex[i] = f->GetMapIndex();
        out->siLevel[i] = f->GetLevel();
        out->siSecondMapIndex[i] = info.clBI.siHomeVillage;
        out->siState[i] = f->GetKind();
        // The rank record's leading bytes are copied as they stand into the number field, without
        // conversion.
        std::memcpy(&out->siPostKind[i], &info.clCharRank, sizeof out->siPostKind[i]);
        out->uiPostValue[i] = info.clBI.uiGRank;
    }
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_FRIENDLIST>(*out);
    c->SendNetMsg(answer);
}

// Passes on the sender's and the friend's person ids; nothing is answered from here.
void DoMsg_GAMEMSG_REQUEST_FRIENDMEMO(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    sDBRequest_FriendGetMemo r;
    r.siPersonID = c->GetPersonID();
    r.siFriendPersonID = MsgValue<SI32>(msg, kBody);
    r.siCharID = senderId;
    Send(server, &r);
}

void DoMsg_GAMEMSG_REQUEST_FRIENDMEMOSET(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    sDBRequest_FriendSetMemo r;
    r.siPersonID = c->GetPersonID();
    r.siFriendPersonID = MsgValue<SI32>(msg, kBody);
    // the text runs to its zero or the message's end; the record keeps 200 characters
    CopyBodyText(msg, offsetof(sFriendMemoSet, szMemo), kToMessageEnd, r.szMemo, kFriendMemoChars + 1);
    r.siCharID = senderId;
    Send(server, &r);
}

// The friend must already be in the sender's list; the new group goes into the request while the
// slot in memory keeps its old one.
void DoMsg_GAMEMSG_REQUEST_FRIENDMOVEGROUP(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Live(server, senderId);
    const sFriendMoveGroup body = MsgValue<sFriendMoveGroup>(msg, kBody);
    if (!c || body.siPersonId <= 0 || !ListOf(*c) || SlotOf(*ListOf(*c), body.siPersonId) < 0) return;
    sDBRequest_FriendChangeGroup r;
    r.siPersonID = c->GetPersonID();
    r.siCharID = senderId;
    r.siGroup = body.uiGroup;
    r.siFriendPersonID = body.siPersonId;
    Send(server, &r);
}

void DoMsg_GAMEMSG_REQUEST_FRIENDGROUPNAME(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Live(server, senderId);
    if (!c) return;
    sDBRequest_FriendChangeGroupName r;
    r.siPersonID = c->GetPersonID();
    // Names lie in the message at fixed steps: group 2 starts at twice MAX_FRIEND_GROUPNAME,
    // however short the names before it are. All groups go into one request, so a rename carries
    // the whole set.
    for (SI32 g = 0; g < MAX_FRIEND_GROUP; ++g)
        CopyBodyText(msg, g * MAX_FRIEND_GROUPNAME, MAX_FRIEND_GROUPNAME, r.szGroupName[g], MAX_FRIEND_GROUPNAME);
    r.siCharID = senderId;
    Send(server, &r);
}

// Builds the logged name and the handler's name from one word, so the two cannot drift apart.
#define ROW(type, name, size) {type, "DoMsg_GAMEMSG_REQUEST_" #name, &DoMsg_GAMEMSG_REQUEST_##name, size}
const sServerRequestRow kRows[] = {
    ROW(GAMEMSG_REQUEST_FRIENDADD, FRIENDADD, sizeof(sFriendAdd)),
    ROW(GAMEMSG_REQUEST_FRIENDADDACCEPT, FRIENDADDACCEPT, sizeof(sFriendAddRequest)),
    ROW(GAMEMSG_REQUEST_FRIENDADDREFUSE, FRIENDADDREFUSE, offsetof(sFriendAddRequest, szName)),
    ROW(GAMEMSG_REQUEST_FRIENDDEL, FRIENDDEL, sizeof(SI32)),
    ROW(GAMEMSG_REQUEST_FRIENDLIST, FRIENDLIST, 0),
    ROW(GAMEMSG_REQUEST_FRIENDMEMO, FRIENDMEMO, sizeof(SI32)),
    ROW(GAMEMSG_REQUEST_FRIENDMEMOSET, FRIENDMEMOSET, sizeof(SI32)),
    ROW(GAMEMSG_REQUEST_FRIENDMOVEGROUP, FRIENDMOVEGROUP, sizeof(sFriendMoveGroup)),
    ROW(GAMEMSG_REQUEST_FRIENDGROUPNAME, FRIENDGROUPNAME, sizeof(sFriendGroupNames)),
};
#undef ROW

}  // namespace

ServerRequestRows FriendRequestRows() { return kRows; }

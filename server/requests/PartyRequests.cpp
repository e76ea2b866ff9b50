/*
 * Handles the requests by which players invite, join, leave, expel, list members and set the item
 * rule of a party. A handler resolves the sender and the ids in the message to live characters,
 * returns silently when a check fails, then changes the party and sends answers to the characters
 * concerned. State is shared in three places: the party's member entries, the siPartyIndex kept on
 * a character, and the pending offers. An invitation has to store its offer first, because
 * accepting, joining and refusing go on only when a matching offer is found. The row table at the
 * end ties message types to handlers.
 */
#include "server/requests/PartyRequests.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NShareBuffer.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg5800Party.h"
#include "common/protocol/SentBodies.h"
#include "common/systems/cltPartyManager.h"
#include "server/core/ServerApi.h"
#include "server/requests/PendingOffers.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr size_t kNameSize = 20;
// The accepts' trace points in the shared ring: arrival, a drop, the answers sent.
constexpr SI32 kTraceParty = 150;
// An arrival is posted before the checks, so an arrival with no answered point after it means the
// request stopped on the way.
enum : SI32 { kTraceCreateArrived = 1, kTraceCreateTaken = 2, kTraceCreateAnswered = 3,
              kTraceJoinArrived = 5, kTraceJoinAnswered = 6 };

// Gathered anew for a request. The managers may be null: the lookup helpers below test chars
// themselves, while handlers that use parties test it before the first call.
struct sParty {
    cltServer* server;
    cltCharManager* chars;
    cltPartyManager* parties;
};

sParty Parties(cltServer* s) { return {s, MainManager<cltCharManager>(s), MainManager<cltPartyManager>(s)}; }

// The id is checked before it is used for the lookup. Callers must test the result, as null stands
// for a missing manager or an id that is not valid.
cltCharServer* Valid(const sParty& p, SI32 id) {
    return p.chars && p.chars->IsValidCharId(id) ? GetRequestSender(p.server, id) : nullptr;
}
// Person ids of zero or below never reach the lookup, and the id it gives back passes through
// Valid, so an unusable result ends as null.
cltCharServer* ByPerson(const sParty& p, SI32 personId) {
    return personId > 0 && p.chars ? Valid(p, p.chars->CharIdFromPersonId(personId)) : nullptr;
}
cltCharServer* ByUnique(const sParty& p, SI32 charUnique) {
    return charUnique >= 1 && p.chars ? Valid(p, p.chars->CharIdFromUnique(charUnique)) : nullptr;
}
// A member entry's character when it still belongs to the entry's person.
cltCharServer* MemberChar(const sParty& p, const cltParty& party, SI32 slot) {
    // The entry stores both a character unique and a person id. Finding a character by the unique
    // is not enough: if its person id differs from the stored one, the entry is treated as having
    // no character, and notices skip it.
    const cltPartyMember* m = party.GetMember(slot);
    if (!m || !m->bUsed) return nullptr;
    cltCharServer* c = ByUnique(p, m->siCharUnique);
    return c && c->GetPersonID() == m->siPersonID ? c : nullptr;
}

// Zero or below means no party. FORCELEAVE writes 0 back to release a character.
bool InParty(const cltCharServer& c) { return c.siPartyIndex > 0; }
bool HasName(const cltCharServer& c) { return c.GetName() && c.GetName()[0]; }
// Copies just the name's own bytes, so the rest of the field keeps what the caller put there;
// callers zero the body first. A 5-letter name writes 5 bytes and leaves 15 zeros. A null name
// writes nothing.
void PutName(char (&out)[kNameSize], const cltCharServer& c) {
    if (const char* name = c.GetName()) std::memcpy(out, name, strnlen(name, kNameSize));
}
sPartyPos Pos(const cltCharServer& c) {
    sPartyPos pos{};
    pos.siMapIndex = static_cast<SI16>(c.GetMapIndex());
    pos.siX = c.GetX();
    pos.siY = c.GetY();
    return pos;
}
sPartyMemberBlock Block(const cltCharServer& c) {
    sPartyMemberBlock b{};
    b.siCharUnique = c.GetCharUnique();
    b.siLevel = c.GetLevel();
    PutName(b.szName, c);
    b.clPos = Pos(c);
    return b;
}
// With no map manager the answer is false, so the checks that block leaving and expelling on an
// instance map let the request through.
bool OnInstanceMap(const sParty& p, const cltCharServer& c) {
    const cltMapManager* maps = MainManager<cltMapManager>(p.server);
    return maps && maps->IsInstanceMap(c.GetMapIndex());
}

// A null recipient is skipped, which lets loops pass the result of MemberChar straight in. The
// body goes out as the raw bytes of the struct, so changing a body's layout changes the message.
template <class Body>
void Answer(cltCharServer* c, UI16 type, const Body& body) {
    if (!c) return;
    cltMsg msg(type, sizeof body, &body);
    c->SendNetMsg(msg);
}

// The same with the type known when compiled: the pair is kept for the shared table.
template <UI16 Type, class Body>
void Answer(cltCharServer* c, const Body& body) {
    (void)sSentBodySite<Type, sizeof(Body)>::kKept;
    Answer(c, Type, body);
}

// The slot must hold an entry, since GetMember is used here without a null test. Callers pass a
// slot that AddMember has just returned or that MemberChar has accepted.
sPartyAddUserBody UserInfo(const cltParty& party, SI32 slot, const cltCharServer& c) {
    sPartyAddUserBody b{};
    b.uiLeader = party.GetMember(slot)->bLeader ? 1 : 0;
    b.siSlot = static_cast<SI16>(slot);
    b.siCharUnique = c.GetCharUnique();
    b.siLevel = c.GetLevel();
    PutName(b.szName, c);
    b.clPos = Pos(c);
    return b;
}

void Trace(cltServer* s, SI32 point) {
    if (NMsgShareBuffer* ring = s->GetTraceRing()) ring->Post(kTraceParty, point, 0, 0);
}

// The inviter's offer to the sender, ended by this answer; a forged or stale answer finds none.
bool TakeInvitation(cltServer* s, SI32 inviter, SI32 invitee) {
    // The key is the ordered pair of person ids, inviter first. Both kinds of invitation, to form
    // a party and to join one, are stored under the same offer kind.
    return PendingOffers(s).Take(inviter, invitee, kOfferParty, {}, s->CurrentClock);
}
void OfferInvitation(cltServer* s, SI32 inviter, SI32 invitee) {
    PendingOffers(s).Offer(inviter, invitee, kOfferParty, {}, s->CurrentClock, kCommunityOfferMs);
}

// Proposes a new party, so both sides must be without one. No party is made yet; that waits for
// the accept. A target who rejects party invitations gets no message, and the sender is not told.
void DoMsg_GAMEMSG_REQUEST_PARTY_INVITE(cltServer* server, const UI8* msg, SI32 senderId) {
    const sParty p = Parties(server);
    cltCharServer* c = Valid(p, senderId);
    const SI32 unique = MsgValue<SI32>(msg, kPacketHeaderSize);
    if (!c || unique < 1 || InParty(*c) || c->GetPersonID() <= 0) return;
    cltCharServer* other = ByUnique(p, unique);
    if (!other || other->GetPersonID() <= 0 || InParty(*other) || other->clTalk.bPartyInviteReject) return;
    sPartyInviteBody out{};
    PutName(out.szName, *c);
    out.siPersonId = c->GetPersonID();
    // Stored under person ids because the invitee's answer names the inviter by the person id sent
    // in this body.
    OfferInvitation(server, c->GetPersonID(), other->GetPersonID());
    Answer<GAMEMSG_RESPONSE_PARTY_INVITE>(other, out);
}

// Creates the party at the moment of acceptance, with the inviter as leader and the sender as
// second member.
void DoMsg_GAMEMSG_REQUEST_PARTY_INVITEACCEPT(cltServer* server, const UI8* msg, SI32 senderId) {
    const sParty p = Parties(server);
    cltCharServer* c = Valid(p, senderId);
    const SI32 inviterPerson = MsgValue<SI32>(msg, kPacketHeaderSize);
    Trace(server, kTraceCreateArrived);
    if (!c || !p.parties || inviterPerson < 1 || c->GetPersonID() < 1 || InParty(*c)) return;
    cltCharServer* inviter = ByPerson(p, inviterPerson);
    if (!inviter) return;
    // The inviter may have gained a party since inviting. If one player invites two others, the
    // first accept creates the party and the second one stops here, before its offer is taken.
    if (InParty(*inviter)) {
        Trace(server, kTraceCreateTaken);
        return;
    }
    // Taking ends the offer, so it comes after the checks that can turn the request down and
    // before anything is created.
    if (!TakeInvitation(server, inviterPerson, c->GetPersonID())) return;
    const SI32 index = p.parties->CreateParty(inviterPerson, inviter->GetCharUnique(), inviter->GetLevel());
    if (index < 0) return;
    inviter->siPartyIndex = static_cast<SI16>(index);
    c->siPartyIndex = static_cast<SI16>(index);
    cltParty* party = p.parties->GetParty(index);
    if (!party || !party->IsLeader(inviterPerson)) return;
    const SI32 slot = party->AddMember(c->GetPersonID(), c->GetCharUnique(), c->GetLevel());
    if (slot < 0) {
        if (cltLog* log = MainManager<cltLog>(server)) log->Write("PartyError.txt", "Joined Index = %d", static_cast<int>(slot));
        return;
    }
    if (!HasName(*inviter) || !HasName(*c)) return;
    // One body serves both players: it holds both member blocks, and siReserved carries the second
    // member's person id.
    sPartyCreateBody out{};
    out.siPartyIndex = index;
    out.siLeaderPersonId = inviterPerson;
    out.clLeader = Block(*inviter);
    out.siReserved = c->GetPersonID();
    out.clSecond = Block(*c);
    Answer<GAMEMSG_RESPONSE_PARTY_CREATE>(inviter, out);
    Answer<GAMEMSG_RESPONSE_PARTY_CREATE>(c, out);
    Trace(server, kTraceCreateAnswered);
}

// Invites into an existing party. The party index comes from the client, so it counts only if the
// sender leads that very party. Room is tested here, but it can run out before the reply;
// AddMember decides again in JOIN.
void DoMsg_GAMEMSG_REQUEST_PARTY_JOININVITE(cltServer* server, const UI8* msg, SI32 senderId) {
    const sParty p = Parties(server);
    cltCharServer* c = Valid(p, senderId);
    const sPartyJoinInviteRequest body = MsgValue<sPartyJoinInviteRequest>(msg, kPacketHeaderSize);
    if (!c || !p.parties || body.siCharUnique <= 0 || c->GetPersonID() <= 0) return;
    if (!p.parties->IsLeader(c->GetPersonID(), body.siPartyIndex) || !p.parties->HasRoom(body.siPartyIndex)) return;
    cltCharServer* other = ByUnique(p, body.siCharUnique);
    if (!other || other->GetPersonID() <= 0 || InParty(*other) || other->clTalk.bPartyInviteReject || !HasName(*c)) return;
    sPartyJoinInviteBody out{};
    PutName(out.szName, *c);
    out.siPersonId = c->GetPersonID();
    out.siPartyIndex = body.siPartyIndex;
    OfferInvitation(server, c->GetPersonID(), other->GetPersonID());
    Answer<GAMEMSG_RESPONSE_PARTY_JOININVITE>(other, out);
}

void DoMsg_GAMEMSG_REQUEST_PARTY_INVITEREFUSE(cltServer* server, const UI8* msg, SI32 senderId) {
    const sParty p = Parties(server);
    cltCharServer* c = Valid(p, senderId);
    const SI32 inviterPerson = MsgValue<SI32>(msg, kPacketHeaderSize);
    if (!c || c->GetPersonID() < 1 || inviterPerson <= 0 || !HasName(*c)) return;
    cltCharServer* inviter = ByPerson(p, inviterPerson);
    // Decline stands last in the condition, so an inviter who cannot be found leaves the offer
    // untouched, and a refusal with no matching offer sends nothing.
    if (!inviter || !PendingOffers(server).Decline(inviterPerson, c->GetPersonID(), kOfferParty, server->CurrentClock)) return;
    sPartyInviteRejectBody out{};
    // HasName above has ruled out a null name. At most 19 bytes are copied, so a 20-letter name
    // loses its last letter.
    std::memcpy(out.szName, c->GetName(), strnlen(c->GetName(), kNameSize - 1));
    Answer<GAMEMSG_RESPONSE_PARTY_INVITEREJECT>(inviter, out);
}

// Completes a JOININVITE. The offer records the two persons but not a party, so the IsLeader test
// is what ties the index in the message to the inviter.
void DoMsg_GAMEMSG_REQUEST_PARTY_JOIN(cltServer* server, const UI8* msg, SI32 senderId) {
    const sParty p = Parties(server);
    cltCharServer* c = Valid(p, senderId);
    const SI32 index = MsgValue<SI32>(msg, kPacketHeaderSize);
    const SI32 leaderPerson = MsgValue<SI32>(msg, kPacketHeaderSize + 4);
    Trace(server, kTraceJoinArrived);
    if (!c || !p.parties || c->GetCharUnique() <= 0 || InParty(*c) || c->GetPersonID() <= 0) return;
    cltParty* party = p.parties->GetParty(index);
    if (!party || !party->IsLeader(leaderPerson)) return;
    if (!TakeInvitation(server, leaderPerson, c->GetPersonID())) return;
    const SI32 slot = party->AddMember(c->GetPersonID(), c->GetCharUnique(), c->GetLevel());
    if (slot < 0 || !HasName(*c)) return;
    // Set after AddMember has given a slot, so a full party leaves the character free to join
    // another.
    c->siPartyIndex = static_cast<SI16>(index);
    // The newcomer learns its slot and the current item rule here. The other members' details are
    // not included; MEMBERLIST supplies them.
    sPartyJoinBody joined{};
    joined.siPartyIndex = index;
    joined.siSlot = static_cast<SI16>(slot);
    joined.uiItemRule = static_cast<UI16>(party->GetItemRule());
    Answer<GAMEMSG_RESPONSE_PARTY_JOIN>(c, joined);
    const sPartyAddUserBody info = UserInfo(*party, slot, *c);
    // The newcomer already holds an entry by now, hence the m != c test: it has had its own answer
    // above.
    for (SI32 i = 0; i < MAX_PARTY_MEMBER; ++i)
        if (cltCharServer* m = MemberChar(p, *party, i); m && m != c) Answer<GAMEMSG_RESPONSE_PARTY_ADDUSER>(m, info);
    Trace(server, kTraceJoinAnswered);
}

void DoMsg_GAMEMSG_REQUEST_PARTY_LEAVE(cltServer* server, const UI8* msg, SI32 senderId) {
    const sParty p = Parties(server);
    cltCharServer* c = Valid(p, senderId);
    const SI32 index = MsgValue<SI32>(msg, kPacketHeaderSize);
    if (!c || !p.parties || c->GetPersonID() <= 0 || !HasName(*c)) return;
    cltParty* party = p.parties->GetParty(index);
    // The index is the client's claim, so the sender must be found among that party's members.
    // Leaving is refused on an instance map.
    if (!party || party->FindSlotByCharUnique(c->GetCharUnique()) < 0 || OnInstanceMap(p, *c)) return;
    // the leave, its break-up or new leader and the members' notices
    p.parties->LeaveParty(c->GetPersonID(), index);
}

// Lets the leader expel another member. Naming oneself is refused, and the target's own
// siPartyIndex must match the index in the message.
void DoMsg_GAMEMSG_REQUEST_PARTY_FORCELEAVE(cltServer* server, const UI8* msg, SI32 senderId) {
    const sParty p = Parties(server);
    cltCharServer* c = Valid(p, senderId);
    const SI32 index = MsgValue<SI32>(msg, kPacketHeaderSize);
    const SI32 unique = MsgValue<SI32>(msg, kPacketHeaderSize + 4);
    if (!c || !p.parties || c->GetPersonID() <= 0) return;
    cltCharServer* other = ByUnique(p, unique);
    if (!other || other->GetPersonID() <= 0 || other->GetPersonID() == c->GetPersonID()) return;
    cltParty* party = p.parties->GetParty(index);
    if (other->siPartyIndex != index || !party) return;
    if (party->FindSlotByPerson(other->GetPersonID()) < 0 || !party->IsLeader(c->GetPersonID())) return;
    // It is the target's map that counts here, not the leader's.
    if (OnInstanceMap(p, *other)) return;
    other->siPartyIndex = 0;
    const SI32 slot = party->ExpelMember(other->GetPersonID());
    if (slot < 0) return;
    sPartyMemberSlotBody out{};
    out.siSlot = static_cast<SI16>(slot);
    out.siCharUnique = unique;
    for (SI32 i = 0; i < MAX_PARTY_MEMBER; ++i) Answer<GAMEMSG_RESPONSE_PARTY_FORCEDLEAVE>(MemberChar(p, *party, i), out);
    // Sent separately, as the loop above reaches those who hold an entry after the expulsion.
    Answer<GAMEMSG_RESPONSE_PARTY_FORCEDLEAVE>(other, out);
    // A party of one is dissolved. With three members, an expulsion leaves two and the party
    // stays; with two, it leaves the leader alone, who is told of the deletion and released.
    // DeleteParty comes last, once the party is no longer needed.
    if (party->GetMemberCount() > 1) return;
    Answer<GAMEMSG_RESPONSE_PARTY_DELETE>(c, sPartyDeleteBody{index});
    c->siPartyIndex = 0;
    p.parties->DeleteParty(party);
}

// Sends the requester one ADDUSER message per member found, its own entry included. Empty slots
// are skipped, and siSlot keeps the real position, so the slots received may have gaps.
void DoMsg_GAMEMSG_REQUEST_PARTY_MEMBERLIST(cltServer* server, const UI8* msg, SI32 senderId) {
    const sParty p = Parties(server);
    cltCharServer* c = Valid(p, senderId);
    if (!c || !p.parties || c->GetPersonID() <= 0) return;
    const cltParty* party = p.parties->GetParty(MsgValue<SI32>(msg, kPacketHeaderSize));
    if (!party || party->FindSlotByPerson(c->GetPersonID()) < 0) return;
    for (SI32 i = 0; i < MAX_PARTY_MEMBER; ++i)
        if (const cltCharServer* m = MemberChar(p, *party, i)) Answer<GAMEMSG_RESPONSE_PARTY_ADDUSER>(c, UserInfo(*party, i, *m));
}

void DoMsg_GAMEMSG_REQUEST_PARTY_ITEMMODE(cltServer* server, const UI8* msg, SI32 senderId) {
    const sParty p = Parties(server);
    cltCharServer* c = Valid(p, senderId);
    if (!c || !p.parties || !InParty(*c) || c->GetPersonID() <= 0) return;
    // The party is taken from the sender's own index, as the message carries just the mode.
    cltParty* party = p.parties->GetParty(c->siPartyIndex);
    if (!party || !party->IsLeader(c->GetPersonID())) return;
    const SI16 mode = MsgValue<SI16>(msg, kPacketHeaderSize);
    // The stored rule is what JOIN later reports to newcomers.
    party->SetItemRule(mode);
    party->SetItemRuleNotice(mode);
}

// One name yields both the handler's text and its address, so the two cannot drift apart.
#define ROW(type, name, size) {type, "DoMsg_GAMEMSG_REQUEST_" #name, &DoMsg_GAMEMSG_REQUEST_##name, size}
// The last column agrees with the bytes a handler reads after the header: JOIN reads two 4-byte
// values, hence 8, and ITEMMODE one 2-byte value, hence 2. Change both together.
const sServerRequestRow kRows[] = {
    ROW(GAMEMSG_REQUEST_PARTY_INVITE, PARTY_INVITE, 4),
    ROW(GAMEMSG_REQUEST_PARTY_INVITEACCEPT, PARTY_INVITEACCEPT, 4),
    ROW(GAMEMSG_REQUEST_PARTY_JOININVITE, PARTY_JOININVITE, 8),
    ROW(GAMEMSG_REQUEST_PARTY_INVITEREFUSE, PARTY_INVITEREFUSE, 4),
    ROW(GAMEMSG_REQUEST_PARTY_JOIN, PARTY_JOIN, 8),
    ROW(GAMEMSG_REQUEST_PARTY_LEAVE, PARTY_LEAVE, 4),
    ROW(GAMEMSG_REQUEST_PARTY_FORCELEAVE, PARTY_FORCELEAVE, 8),
    ROW(GAMEMSG_REQUEST_PARTY_MEMBERLIST, PARTY_MEMBERLIST, 4),
    ROW(GAMEMSG_REQUEST_PARTY_ITEMMODE, PARTY_ITEMMODE, 2),
};
#undef ROW

}  // namespace

// kRows is private to this source but lives as long as the program, so the rows stay valid for
// whoever receives them.
ServerRequestRows PartyRequestRows() { return kRows; }

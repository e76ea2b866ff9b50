/*
 * Keeps a fixed pool of parties, changes their membership and tells the members' clients about it.
 * The manager hands out a party by index and checks that index on the way in, while the party
 * itself owns the member slots, the leader flag, the item turns and the messages to its members.
 * Slots store a person id and a character unique, not pointers, so the live character is looked up
 * again each time one is needed. Slot 0 is the leader's place, and a character's siPartyIndex of 0
 * means no party. When someone leaves, the party's slots are changed first, then the clients are
 * told, and a party that breaks up goes back to the pool last.
 */
#include "common/characters/cltCharCommon.h"
#include "common/systems/cltPartyManager.h"

#include <cstdlib>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NShareBuffer.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/items/QuestQueries.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg5800Party.h"
#include "common/records/BasicRecords.h"
#include "common/services/ClientCore.h"
#include "platform/CodePage.h"

namespace {

constexpr SI32 kPartyTextName = 3098;
constexpr UI32 kBroadcastIntervalMs = 30000;
// Measured as the larger of the x and y distances, so the near area is a square around the mover.
constexpr SI32 kNearTiles = 20;
// Where a member on an instance map goes when the party breaks up.
constexpr SI32 kTownMap = 158, kTownX = 27, kTownY = 87, kTownWarpReason = 56;
constexpr SI32 kTraceKind = 140;

// Null while pclClient is unset, so the helpers below have to cope with having no manager.
cltCharManager* Chars() { return pclClient ? MainManager<cltCharManager>() : nullptr; }

// The character of the id when it is in use.
cltCharCommon* LiveChar(SI32 id) {
    cltCharManager* cm = Chars();
    return cm && cm->IsValidCharId(id) ? cm->GetChar(id) : nullptr;
}

// Gives 0 without a character manager. Callers pass the result through LiveChar before they use
// the character.
SI32 IdOfUnique(SI32 charUnique) {
    cltCharManager* cm = Chars();
    return cm ? cm->CharIdFromUnique(charUnique) : 0;
}

// The character's own client.
void SendTo(cltCharCommon* c, cltMsg& msg) {
    if (c) c->SendNetMsg(msg);
}

template <class Body>
cltMsg MakeMsg(UI16 type, const Body& body) {
    return cltMsg(type, sizeof body, &body);
}

}  // namespace

// ---- cltParty ----

void cltParty::Reset() {
    // Leaves siIndex and pclTrace alone: both belong to the pool node and must outlive the single
    // party.
    for (cltPartyMember& m : clMember) m.Clear();
    bInUse = false;
    siMemberCount = 0;
    siItemRule = PARTY_ITEMRULE_INTURN;
    const char* name = pclClient ? GetTxtFromMgr(kPartyTextName) : nullptr;
    // cut to 14 characters, lead bytes kept whole
    platform::CopyText(szName, PARTY_NAME_SIZE, name ? name : "");
}

const cltPartyMember* cltParty::GetMember(SI32 slot) const {
    return slot >= 0 && slot < MAX_PARTY_MEMBER ? &clMember[slot] : nullptr;
}

// The bUsed test comes first because only a used slot's ids count. Gives -1 when the person has no
// slot.
SI16 cltParty::FindSlotByPerson(SI32 personId) const {
    for (SI16 i = 0; i < MAX_PARTY_MEMBER; ++i)
        if (clMember[i].bUsed && clMember[i].siPersonID == personId) return i;
    return -1;
}

SI16 cltParty::FindSlotByCharUnique(SI32 charUnique) const {
    for (SI16 i = 0; i < MAX_PARTY_MEMBER; ++i)
        if (clMember[i].bUsed && clMember[i].siCharUnique == charUnique) return i;
    return -1;
}

SI32 cltParty::GetCharUniqueOfPerson(SI32 personId) const {
    const SI16 slot = FindSlotByPerson(personId);
    return slot >= 0 ? clMember[slot].siCharUnique : -1;
}

bool cltParty::IsLeader(SI32 personId) const {
    for (const cltPartyMember& m : clMember)
        if (m.bUsed && m.bLeader && m.siPersonID == personId) return true;
    return false;
}

SI32 cltParty::MakeFirstMemberLeader() {
    for (SI32 i = 0; i < MAX_PARTY_MEMBER; ++i) {
        if (!clMember[i].bUsed) continue;
        clMember[i].bLeader = true;
        return i;
    }
    return -1;
}

// Expects a party fresh from Reset: it writes slot 0 without looking and raises the count from 0
// to 1. The return value is the party's index, not a slot, and CreateParty passes it on.
SI32 cltParty::SetLeader(SI32 personId, SI32 charUnique, SI32 level) {
    cltPartyMember& m = clMember[0];
    m.bUsed = true;
    m.bLeader = true;
    m.siPersonID = personId;
    m.siCharUnique = charUnique;
    m.siLevel = level;
    bInUse = true;
    ++siMemberCount;
    return siIndex;
}

// Needs a free slot even when the person is already listed, so a full party always gives -1. A
// person already listed is refreshed in the slot they hold and the count stays as it is; otherwise
// the lowest free slot is taken.
SI32 cltParty::AddMember(SI32 personId, SI32 charUnique, SI32 level) {
    SI32 freeSlot = -1;
    for (SI32 i = 0; i < MAX_PARTY_MEMBER; ++i)
        if (!clMember[i].bUsed) {
            freeSlot = i;
            break;
        }
    if (freeSlot < 0) return -1;
    SI32 slot = FindSlotByPerson(personId);
    const bool again = slot >= 0;
    if (!again) slot = freeSlot;
    cltPartyMember& m = clMember[slot];
    m.siPersonID = personId;
    m.siCharUnique = charUnique;
    m.bUsed = true;
    m.bLeader = false;
    m.siLevel = level;
    if (!again) ++siMemberCount;
    return slot;
}

// The result is -1 for a stranger, PARTY_LEAVE_BREAKUP or PARTY_LEAVE_NEWLEADER, or else the slot
// that was cleared. On a break-up no slot is cleared, so the caller can still reach everyone and
// must then delete the party. With two members the count drops to 1, which is already a break-up.
SI32 cltParty::RemoveMember(SI32 personId, SI16* slot) {
    const SI16 leaving = FindSlotByPerson(personId);
    if (leaving < 0) return -1;
    --siMemberCount;
    // Holds the leaver's slot for now; a change of leader overwrites it with the successor's old
    // slot.
    if (slot) *slot = leaving;
    // the whole party goes: the entry stays for the break-up
    if (siMemberCount <= 1) return PARTY_LEAVE_BREAKUP;
    if (clMember[leaving].bLeader) {
        for (SI16 i = 1; i < MAX_PARTY_MEMBER; ++i) {
            const cltPartyMember& m = clMember[i];
            // A successor must have a live character. If no other member has one, the party breaks
            // up although the count is still above 1.
            if (!m.bUsed || m.bLeader || !LiveChar(IdOfUnique(m.siCharUnique))) continue;
            clMember[i].bLeader = true;
            clMember[leaving].Clear();
            // The leader has to sit in slot 0 because the manager's IsLeader looks nowhere else.
            // The flag is set before the copy so that it travels along, and the old slot is
            // cleared after it. With slots 0, 1 and 2 used and the member in 1 live, that member
            // ends in 0, slot 1 is free and *slot is 1.
            clMember[0] = clMember[i];
            clMember[i].Clear();
            if (slot) *slot = i;
            return PARTY_LEAVE_NEWLEADER;
        }
        return PARTY_LEAVE_BREAKUP;
    }
    clMember[leaving].Clear();
    return leaving;
}

// Unlike RemoveMember, this neither picks a new leader nor reports a break-up; it just frees the
// slot and returns its number.
SI32 cltParty::ExpelMember(SI32 personId) {
    const SI16 slot = FindSlotByPerson(personId);
    if (slot < 0) return -1;
    clMember[slot].Clear();
    --siMemberCount;
    return slot;
}

void cltParty::AddExperience(SI32 personId, SI32 amount) {
    for (cltPartyMember& m : clMember)
        if (m.bUsed && m.siPersonID == personId) m.siPartyExp += amount;
}

// Shares items out in slot order among the listed uniques. With A, B and C all eligible and nobody
// pending, A gets the first item while B and C are marked; the next two calls give B, then C, and
// the fourth starts again with A. A marked member who is not eligible this time keeps the mark for
// a later call. Gives -1 for a bad list or when nobody is eligible.
SI32 cltParty::PickInTurn(const SI32* charUniques, SI32 count) {
    if (!charUniques || count < 1 || count > MAX_PARTY_MEMBER) return -1;
    auto eligible = [&](const cltPartyMember& m) {
        if (!m.bUsed) return false;
        for (SI32 i = 0; i < count; ++i)
            if (charUniques[i] == m.siCharUnique) return true;
        return false;
    };
    for (cltPartyMember& m : clMember) {
        if (!m.bTurnPending || !eligible(m)) continue;
        m.bTurnPending = false;
        return m.siCharUnique;
    }
    // a new cycle: the first one takes this item, the rest wait for theirs
    SI32 picked = -1;
    for (cltPartyMember& m : clMember) {
        if (m.bTurnPending || !eligible(m)) continue;
        if (picked < 0)
            picked = m.siCharUnique;
        else
            m.bTurnPending = true;
    }
    return picked;
}

bool cltParty::SetName(const char* name) {
    if (!name || !name[0]) return false;
    platform::CopyText(szName, PARTY_NAME_SIZE, name);
    return true;
}

// The person id is compared as well, so a character now held by another person is not taken for
// the member. The slot is not range-checked; callers stay within 0 to MAX_PARTY_MEMBER - 1.
cltCharCommon* cltParty::MemberChar(SI32 slot) const {
    const cltPartyMember& m = clMember[slot];
    if (!m.bUsed) return nullptr;
    cltCharCommon* c = LiveChar(IdOfUnique(m.siCharUnique));
    return c && c->GetPersonID() == m.siPersonID ? c : nullptr;
}

void cltParty::SendToMembers(cltMsg& msg) const {
    for (SI32 i = 0; i < MAX_PARTY_MEMBER; ++i) SendTo(MemberChar(i), msg);
}

// With toAll, every member with a live character is told, the mover included. Without it, only the
// others on the mover's map who are at least kNearTiles away are. The coordinates are the
// caller's, but the map is read from the mover's character.
void cltParty::NotifyPosition(SI32 charId, SI32 x, SI32 y, bool toAll) {
    if (pclTrace) pclTrace->Post(kTraceKind, 1, 0, 0);
    cltCharCommon* mover = LiveChar(charId);
    if (!mover || mover->siPartyIndex != siIndex) return;
    sPartyPosBody body{};
    body.siCharId = charId;
    body.siMapIndex = static_cast<SI16>(mover->GetMapIndex());
    body.siX = static_cast<SI16>(x);
    body.siY = static_cast<SI16>(y);
    cltMsg msg = MakeMsg(GAMEMSG_RESPONSE_PARTY_NOTIFYPOS, body);
    for (SI32 i = 0; i < MAX_PARTY_MEMBER; ++i) {
        cltCharCommon* c = MemberChar(i);
        if (!c) continue;
        if (!toAll) {
            if (c == mover || c->GetMapIndex() != mover->GetMapIndex()) continue;
            // A member 12 tiles off in x and 25 in y counts as 25 away and is told; one 19 off in
            // both is skipped.
            const SI32 dx = std::abs(c->GetX() - x), dy = std::abs(c->GetY() - y);
            // members near enough see the move themselves
            if ((dx > dy ? dx : dy) < kNearTiles) continue;
        }
        SendTo(c, msg);
    }
}

// Only sends the rule to the members; siItemRule is not changed here.
void cltParty::SetItemRuleNotice(SI16 rule) {
    const sPartyItemRuleBody body{rule};
    cltMsg msg = MakeMsg(GAMEMSG_RESPONSE_PARTY_CHANGEITEMGETPATTERN, body);
    SendToMembers(msg);
}

void cltParty::NotifyLevel(SI32 charUnique, SI32 level) {
    const sPartyLevelBody body{charUnique, level};
    cltMsg msg = MakeMsg(GAMEMSG_RESPONSE_PARTY_NOTIFYLEVELUP, body);
    SendToMembers(msg);
}

void cltParty::SendChat(SI32 charId, const char* name, const char* text) {
    if (!name || !name[0] || !text || !text[0]) return;
    sMsgChat chat;
    if (!chat.Set(charId, name, text, CHAT_KIND_PARTY)) return;
    // The size comes from the filled chat body, not from sizeof as in MakeMsg.
    cltMsg msg(GAMEMSG_RESPONSE_CHAT, chat.GetBodySize(), &chat);
    SendToMembers(msg);
}

void cltParty::NotifyItem(SI32 charId, const cltItem* item) {
    if (pclTrace) pclTrace->Post(kTraceKind, 2, 0, 0);
    cltCharCommon* receiver = LiveChar(charId);
    // The receiver must belong to this very party, and an item with unique 0 counts as no item.
    if (!receiver || receiver->siPartyIndex != siIndex || !item || item->siUnique == 0) return;
    sPartyItemBody body{};
    body.siCharId = charId;
    body.clItem = *item;
    cltMsg msg = MakeMsg(GAMEMSG_RESPONSE_PARTY_NOTIFYITEMGET, body);
    for (SI32 i = 0; i < MAX_PARTY_MEMBER; ++i) {
        cltCharCommon* c = MemberChar(i);
        if (c && c != receiver) SendTo(c, msg);
    }
}

// ---- cltPartyManager ----

cltPartyManager::cltPartyManager() : NNodePool(false) {
    // Indexes start at 1 because 0 on a character means no party. Each node is reachable both
    // through the pool's lists and through m_party, which gives direct access by index.
    for (SI32 i = 1; i <= MAX_PARTY_NUMBER; ++i) {
        m_party[i] = new cltParty(i);
        PutFree(m_party[i]);
    }
}

cltPartyManager::~cltPartyManager() = default;  // the pool's lists own the nodes

// Set once for all nodes, in use or not; Reset keeps it, so parties created later have it too.
void cltPartyManager::SetTrace(NMsgShareBuffer* trace) {
    for (SI32 i = 1; i <= MAX_PARTY_NUMBER; ++i) m_party[i]->pclTrace = trace;
}

// Returns the new party's index, or -1 when the pool has no free node. Reset must run before
// SetLeader, which adds to the count and sets bInUse.
SI32 cltPartyManager::CreateParty(SI32 personId, SI32 charUnique, SI32 level) {
    cltParty* party = static_cast<cltParty*>(GetFree());
    if (!party) return -1;
    party->Reset();
    return party->SetLeader(personId, charUnique, level);
}

// The one gate from an index to a party: out of range or not in use both give null, so callers
// need a single check.
cltParty* cltPartyManager::GetParty(SI32 index) const {
    if (index < 1 || index > MAX_PARTY_NUMBER) return nullptr;
    return m_party[index]->IsInUse() ? m_party[index] : nullptr;
}

bool cltPartyManager::IsLeader(SI32 personId, SI32 index) const {
    const cltParty* party = GetParty(index);
    if (!party) return false;
    const cltPartyMember* leader = party->GetMember(0);
    return leader->bUsed && leader->siPersonID == personId;
}

bool cltPartyManager::IsMember(SI32 personId, SI32 index) const {
    const cltParty* party = GetParty(index);
    return party && party->FindSlotByPerson(personId) >= 0;
}

bool cltPartyManager::HasRoom(SI32 index) const {
    const cltParty* party = GetParty(index);
    if (!party) return false;
    for (SI32 i = 0; i < MAX_PARTY_MEMBER; ++i)
        if (!party->GetMember(i)->bUsed) return true;
    return false;
}

// Reset ends the party's use, so a second call for the same party returns at the top and the node
// is not put on the free list twice.
void cltPartyManager::DeleteParty(cltParty* party) {
    if (!party || !party->IsInUse()) return;
    party->Reset();
    GetUsedList()->Remove(party);
    PutFree(party);
}

SI32 cltPartyManager::GetPartyCount() const {
    SI32 n = 0;
    for (SI32 i = 1; i <= MAX_PARTY_NUMBER; ++i) n += m_party[i]->IsInUse() ? 1 : 0;
    return n;
}

SI32 cltPartyManager::GetTotalMemberCount() const {
    SI32 n = 0;
    for (SI32 i = 1; i <= MAX_PARTY_NUMBER; ++i)
        if (m_party[i]->IsInUse()) n += m_party[i]->GetMemberCount();
    return n;
}

void cltPartyManager::AddExperience(SI32 index, SI32 personId, SI32 amount) {
    if (cltParty* party = GetParty(index)) party->AddExperience(personId, amount);
}

void cltPartyManager::NotifyItemGet(SI32 index, SI32 charId, const cltItem& item) {
    if (cltParty* party = GetParty(index)) party->NotifyItem(charId, &item);
}

void cltPartyManager::NotifyPartyLevel(SI32 index, SI32 charUnique, SI32 level) {
    if (cltParty* party = GetParty(index)) party->NotifyLevel(charUnique, level);
}

SI32 cltPartyManager::CountMembersWithQuest(SI32 index, SI32 clearKind) {
    const cltParty* party = GetParty(index);
    if (!party) return 0;
    SI32 n = 0;
    for (SI32 i = 0; i < MAX_PARTY_MEMBER; ++i) {
        const cltPartyMember* m = party->GetMember(i);
        if (!m->bUsed) continue;
        const SI32 id = IdOfUnique(m->siCharUnique);
        // Members without a live character are not counted, even if they still hold a slot.
        if (LiveChar(id) && MainService<cltQuestQueries>().IsQuestGoing(id, clearKind, nullptr)) ++n;
    }
    return n;
}

// Does nothing for a character that is not on an instance map. One with no life left has its wait
// state cleared and is not warped.
void cltPartyManager::LeaveInstanceMap(SI32 charId) {
    cltCharCommon* c = LiveChar(charId);
    cltMapManager* maps = pclClient ? MainManager<cltMapManager>() : nullptr;
    if (!c || !maps || !maps->IsInstanceMap(c->GetMapIndex())) return;
    // the warp is the server character's step; a client's character keeps its place (and its wait
    // state, which only the server sets, stays 0)
    if (c->GetLife() <= 0) {
        c->siWaitState = 0;
        return;
    }
    sWarpInfo warp;
    warp.Set(1, kTownMap, 0, 0, kTownX, kTownY, 0, 0);
    c->SetWarp(warp, kTownWarpReason);
    c->WarpToMap(0);
}

// Takes a person out and tells everyone concerned. Gives -1, with the party unchanged, when the
// party, the slot or the person's live character is missing. On success outSlot receives the
// leaver's slot, or the successor's former slot when the leader changed.
SI32 cltPartyManager::LeaveParty(SI32 personId, SI32 index, SI16* outSlot) {
    if (index < 1) return -1;
    cltParty* party = GetParty(index);
    if (!party) return -1;
    const SI16 slot = party->FindSlotByPerson(personId);
    if (slot < 0) return -1;
    // Read before RemoveMember, which may clear the slot or put the new leader in it.
    const SI32 leaverUnique = party->GetMember(slot)->siCharUnique;
    const SI32 leaverId = IdOfUnique(leaverUnique);
    cltCharCommon* leaver = LiveChar(leaverId);
    if (!leaver || leaver->GetPersonID() != personId) return -1;
    SI16 moved = -1;
    const SI32 result = party->RemoveMember(personId, &moved);
    if (result < 0) return -1;
    if (outSlot) *outSlot = moved;
    leaver->siPartyIndex = 0;

    if (result == PARTY_LEAVE_BREAKUP) {
        const sPartyDeleteBody body{index};
        cltMsg msg = MakeMsg(GAMEMSG_RESPONSE_PARTY_DELETE, body);
        // The leaver's slot is still filled here, so this loop reaches them too. DeleteParty has
        // to wait until after it, since MemberChar needs the entries.
        for (SI32 i = 0; i < MAX_PARTY_MEMBER; ++i) {
            cltCharCommon* c = party->MemberChar(i);
            if (!c) continue;
            SendTo(c, msg);
            c->siPartyIndex = 0;
            LeaveInstanceMap(c->GetId());
        }
        DeleteParty(party);
        return PARTY_LEAVE_BREAKUP;
    }
    sPartyMemberSlotBody leave{};
    leave.siSlot = slot;
    leave.siCharUnique = leaverUnique;
    cltMsg leaveMsg = MakeMsg(GAMEMSG_RESPONSE_PARTY_LEAVE, leave);
    if (result == PARTY_LEAVE_NEWLEADER) {
        sPartyMemberSlotBody lead{};
        // The message pairs the slot the new leader came from with their unique, which is read
        // from slot 0 because they have already moved there.
        lead.siSlot = moved;
        lead.siCharUnique = party->GetMember(0)->siCharUnique;
        cltMsg leadMsg = MakeMsg(GAMEMSG_RESPONSE_PARTY_CHANGELEADER, lead);
        for (SI32 i = 0; i < MAX_PARTY_MEMBER; ++i) {
            cltCharCommon* c = party->MemberChar(i);
            SendTo(c, leaveMsg);
            SendTo(c, leadMsg);
        }
        // The leaver no longer has a slot, so the loop above missed them; they get the leave
        // message but not the new leader.
        SendTo(leaver, leaveMsg);
        return PARTY_LEAVE_NEWLEADER;
    }
    party->SendToMembers(leaveMsg);
    SendTo(leaver, leaveMsg);
    return PARTY_LEAVE_MEMBER;
}

void cltPartyManager::BroadcastMemberInfo() {
    if (!pclClient) return;
    const UI32 now = pclClient->CurrentClock;
    // The distance between the two clock values, whichever is larger, so a clock that has gone
    // back cannot underflow. With the last broadcast at 60000 and the clock at 20000, 40000 ms
    // count as elapsed and the round goes out.
    const UI32 elapsed = now >= m_lastBroadcast ? now - m_lastBroadcast : m_lastBroadcast - now;
    if (elapsed < kBroadcastIntervalMs) return;
    m_lastBroadcast = now;
    for (SI32 p = 1; p <= MAX_PARTY_NUMBER; ++p) {
        cltParty* party = m_party[p];
        if (!party->IsInUse()) continue;
        // Each live member gets one message per live member, their own included: three live
        // members make nine messages.
        for (SI32 to = 0; to < MAX_PARTY_MEMBER; ++to) {
            cltCharCommon* c = party->MemberChar(to);
            if (!c) continue;
            for (SI32 about = 0; about < MAX_PARTY_MEMBER; ++about) {
                if (!party->MemberChar(about)) continue;
                const cltPartyMember* m = party->GetMember(about);
                sPartyExpBody body{};
                body.siCharUnique = m->siCharUnique;
                body.siSlot = static_cast<SI16>(about);
                body.siExp = m->siPartyExp;
                cltMsg msg = MakeMsg(GAMEMSG_RESPONSE_PARTY_NOTIFYEXP, body);
                SendTo(c, msg);
            }
        }
    }
}

bool cltPartyManager::GetPartyMembers(SI32 partyUnique, cltPartyMemberEntry (&members)[MAX_PARTY_MEMBER]) {
    // Cleared before the party is looked up, so a false return leaves default entries and not the
    // caller's old ones.
    for (cltPartyMemberEntry& m : members) m = cltPartyMemberEntry();
    const cltParty* party = GetParty(partyUnique);
    if (!party) return false;
    for (SI32 i = 0; i < MAX_PARTY_MEMBER; ++i) {
        const cltPartyMember* m = party->GetMember(i);
        members[i].bInUse = m->bUsed;
        members[i].siPersonID = m->siPersonID;
        // Entry i matches party slot i, gaps included; an unused slot gets character id 0.
        members[i].siCharId = m->bUsed ? IdOfUnique(m->siCharUnique) : 0;
    }
    return true;
}

// A step within a map goes only to distant members on that map, while NotifyPartyWarp passes true
// and reaches all live members. If the unique leads to no live character, nothing is sent.
void cltPartyManager::NotifyPartyMove(SI32 partyIndex, SI32 charUnique, SI32 x, SI32 y) {
    if (cltParty* party = GetParty(partyIndex)) party->NotifyPosition(IdOfUnique(charUnique), x, y, false);
}

void cltPartyManager::NotifyPartyWarp(SI32 partyIndex, SI32 charUnique, SI32 x, SI32 y) {
    if (cltParty* party = GetParty(partyIndex)) party->NotifyPosition(IdOfUnique(charUnique), x, y, true);
}

// The client's own party lives in the party dialog, which answers these once it is built.
// The client's own party is the party dialog's.
bool cltPartyManager::IsMyPartyMember(SI32 charUnique) {
    return MainService<cltClientCore>().PartyDialogHasMember(charUnique);
}

bool cltPartyManager::IsMyPartyMemberPresent(SI32 id) { return MainService<cltClientCore>().PartyDialogIsMember(id); }

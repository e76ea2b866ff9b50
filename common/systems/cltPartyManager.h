#pragma once
// Parties of up to six: the server keeps every party in a pool of 200 nodes (indexes 1..200); the
// leader always sits in slot 0. The map and the characters ask it through cltPartyQueries.
#include "NLib/NList.h"
#include "common/services/PartyQueries.h"

class NMsgShareBuffer;
class cltCharCommon;
class cltMsg;
class cltItem;

constexpr SI32 MAX_PARTY_NUMBER = 200;
constexpr SI16 PARTY_ITEMRULE_INTURN = 1;
constexpr size_t PARTY_NAME_SIZE = 15;
// What LeaveParty reports: a member left, the party broke up, a new leader took slot 0.
constexpr SI32 PARTY_LEAVE_MEMBER = 500;
constexpr SI32 PARTY_LEAVE_BREAKUP = 501;
constexpr SI32 PARTY_LEAVE_NEWLEADER = 502;

struct cltPartyMember {
    bool bUsed = false;
    bool bLeader = false;
    SI32 siPersonID = 0;
    SI32 siCharUnique = 0;
    SI32 siPartyExp = 0;
    SI32 siLevel = 0;
    bool bTurnPending = true;

    void Clear() { *this = cltPartyMember(); }
};

class cltParty : public NListNode {
public:
    explicit cltParty(SI32 index) : siIndex(index) { Reset(); }

    // Clears the members, the in-use flag and the count; the item rule and the name to their defaults.
    void Reset();
    SI32 GetIndex() const { return siIndex; }
    bool IsIndex(SI32 index) const { return bInUse && index == siIndex; }
    bool IsInUse() const { return bInUse; }
    // Slot 0..5; null outside.
    const cltPartyMember* GetMember(SI32 slot) const;
    SI16 GetMemberCount() const { return siMemberCount; }
    SI16 GetItemRule() const { return siItemRule; }
    void SetItemRule(SI16 rule) { siItemRule = rule; }
    SI16 FindSlotByPerson(SI32 personId) const;
    SI16 FindSlotByCharUnique(SI32 charUnique) const;
    SI32 GetCharUniqueOfPerson(SI32 personId) const;
    bool IsLeader(SI32 personId) const;
    SI32 MakeFirstMemberLeader();
    SI32 SetLeader(SI32 personId, SI32 charUnique, SI32 level);
    // The slot, or -1 when all six are used; a member already held is overwritten in place.
    SI32 AddMember(SI32 personId, SI32 charUnique, SI32 level);
    // The leaving slot (or, on PARTY_LEAVE_NEWLEADER, the new leader's former one) in *slot; answers
    // the slot, PARTY_LEAVE_BREAKUP or PARTY_LEAVE_NEWLEADER; -1 for a person not in the party.
    SI32 RemoveMember(SI32 personId, SI16* slot);
    SI32 ExpelMember(SI32 personId);
    void AddExperience(SI32 personId, SI32 amount);
    // The in-turn item rule over the eligible members' char uniques; -1 when none qualifies.
    SI32 PickInTurn(const SI32* charUniques, SI32 count);
    const char* GetName() const { return bInUse ? szName : nullptr; }
    bool SetName(const char* name);

    // Messages to the members whose characters exist.
    void NotifyPosition(SI32 charId, SI32 x, SI32 y, bool toAll);
    void SetItemRuleNotice(SI16 rule);
    void NotifyLevel(SI32 charUnique, SI32 level);
    // The item a member received, to every other member.
    void NotifyItem(SI32 charId, const cltItem* item);
    // A party chat line (message 118) to every member; nothing without a name or a text.
    void SendChat(SI32 charId, const char* name, const char* text);

    NMsgShareBuffer* pclTrace = nullptr;

private:
    friend class cltPartyManager;
    // The member's character when it exists and belongs to the member's person; null otherwise.
    cltCharCommon* MemberChar(SI32 slot) const;
    void SendToMembers(cltMsg& msg) const;

    SI32 siIndex;
    cltPartyMember clMember[MAX_PARTY_MEMBER];
    bool bInUse = false;
    SI16 siMemberCount = 0;
    SI16 siItemRule = PARTY_ITEMRULE_INTURN;
    char szName[PARTY_NAME_SIZE] = {};
};

class cltPartyManager : public NNodePool, public cltPartyQueries {
public:
    using ServiceInterface = cltPartyQueries;

    cltPartyManager();
    ~cltPartyManager() override;

    // The new party's index, or -1 when all 200 are in use.
    SI32 CreateParty(SI32 personId, SI32 charUnique, SI32 level);
    cltParty* GetParty(SI32 index) const;
    bool IsLeader(SI32 personId, SI32 index) const;
    bool IsMember(SI32 personId, SI32 index) const;
    bool HasRoom(SI32 index) const;
    void DeleteParty(cltParty* party);
    SI32 GetPartyCount() const;
    SI32 GetTotalMemberCount() const;
    // A character on an instance map goes back to town (a dead one only leaves its wait).
    void LeaveInstanceMap(SI32 charId);
    // -1 on failure, else PARTY_LEAVE_MEMBER, PARTY_LEAVE_BREAKUP or PARTY_LEAVE_NEWLEADER.
    SI32 LeaveParty(SI32 personId, SI32 index, SI16* slot = nullptr);
    // Every member's experience to every member, at most once per 30,000 ms.
    void BroadcastMemberInfo();
    // The trace ring the parties post to (none by default).
    void SetTrace(NMsgShareBuffer* trace);

    // ---- cltPartyQueries ----
    bool GetPartyMembers(SI32 partyUnique, cltPartyMemberEntry (&members)[MAX_PARTY_MEMBER]) override;
    void NotifyPartyMove(SI32 partyIndex, SI32 charUnique, SI32 x, SI32 y) override;
    bool IsPartyMember(SI32 id, SI32 partyIndex) override { return IsMember(id, partyIndex); }
    bool IsMyPartyMember(SI32 charUnique) override;
    bool IsMyPartyMemberPresent(SI32 id) override;
    void AddExperience(SI32 index, SI32 personId, SI32 amount) override;
    SI32 CountMembersWithQuest(SI32 index, SI32 clearKind) override;
    void NotifyItemGet(SI32 index, SI32 charId, const cltItem& item) override;
    void NotifyPartyLevel(SI32 index, SI32 charUnique, SI32 level) override;
    void NotifyPartyWarp(SI32 index, SI32 charUnique, SI32 x, SI32 y) override;

private:
    cltParty* m_party[MAX_PARTY_NUMBER + 1] = {};
    UI32 m_lastBroadcast = 0;
};

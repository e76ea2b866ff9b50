#pragma once
// What the client core asks of the party dialog (30) and the party invitation dialog (31) for the
// party messages, and what the party dialog reads of the other windows that minimise into the row of
// icons at the right edge of the screen.
#include "NLib/NDataTypes.h"
#include "common/protocol/Msg5800Party.h"
#include "common/records/cltItem.h"

// CNPartyDlg (30): the changes the server reports, the party chat lines and the reset when the stay
// on a game server ends.
class cltPartyViewFace {
public:
    virtual ~cltPartyViewFace() = default;
    virtual void PartyCreated(SI32 partyIndex, bool playerLeads, const sPartyMemberBlock& leader,
                              const sPartyMemberBlock& second) = 0;
    virtual void PartyJoined(SI32 partyIndex, SI16 itemMode) = 0;
    virtual void PartyDeleted() = 0;
    virtual void AddMember(bool leader, SI32 charUnique, const char* name, SI16 slot, SI32 level,
                           const sPartyPos& pos) = 0;
    virtual void MemberLeft(SI32 charUnique, SI16 slot) = 0;
    virtual void MemberKicked(SI32 charUnique, SI16 slot) = 0;
    virtual void ChangeLeader(SI32 charUnique, SI16 slot) = 0;
    virtual void SetMemberExp(SI32 charUnique, SI16 slot, SI32 exp) = 0;
    virtual void SetItemMode(SI16 mode) = 0;
    virtual void ShowItemGot(SI32 charUnique, const cltItem& item) = 0;
    virtual void SetMemberPos(SI32 charUnique, const sPartyPos& pos) = 0;
    virtual void SetMemberLevel(SI32 charUnique, SI32 level) = 0;
    virtual void AddChatLine(const char* name, const char* text) = 0;
    virtual void ClearMembers() = 0;
};

// CNPartyInviteDlg (31).
class cltPartyInviteFace {
public:
    virtual ~cltPartyInviteFace() = default;
    virtual void ShowInvite(SI32 personId, const char* name) = 0;
    virtual void ShowJoinInvite(const char* name, SI32 personId, SI32 partyIndex) = 0;
};

// CNPartyDlg (30): the party as the character popup menu and the minimap read it: whether the player
// is in a party and leads it, the party id, and the six member slots.
class cltPartyMembersFace {
public:
    virtual ~cltPartyMembersFace() = default;
    virtual bool IsInParty() const = 0;
    virtual bool IsPartyLeader() const = 0;
    virtual SI32 GetPartyId() const = 0;
    // Slot 0..5: false for another slot or an unused one; else the member's char unique and last
    // known position.
    virtual bool GetMemberSlot(SI32 slot, SI32* charUnique, sPartyPos* pos) const = 0;
};

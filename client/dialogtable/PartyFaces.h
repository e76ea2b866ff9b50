#pragma once
// What the character popup menu and the minimap read of the party dialog (30).
#include "NLib/NDataTypes.h"
#include "common/protocol/Msg5800Party.h"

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

#pragma once
// What the map, the characters and the combat rules ask of the party manager: a party's members, a
// member's move, a member test, the client's own party, a member's party experience and the members
// running a quest. The game layers ask the manager, never the party dialog.
// Until the manager is built the null object answers: no party exists, nobody is a member.
#include "NLib/NDataTypes.h"

class cltItem;

constexpr SI32 MAX_PARTY_MEMBER = 6;

// One member entry of a party.
struct cltPartyMemberEntry {
    bool bInUse = false;
    SI32 siPersonID = 0;
    SI32 siCharId = 0;
};

class cltPartyQueries {
public:
    virtual ~cltPartyQueries() = default;

    // The six member entries of a party; false when the party does not exist.
    virtual bool GetPartyMembers(SI32 partyUnique, cltPartyMemberEntry (&members)[MAX_PARTY_MEMBER]) = 0;
    // A member of the party takes a move order to the tile.
    virtual void NotifyPartyMove(SI32 partyIndex, SI32 charUnique, SI32 x, SI32 y) = 0;
    // The party of the index exists and one of its member entries holds the id.
    virtual bool IsPartyMember(SI32 id, SI32 partyIndex) = 0;
    // The client's own party holds the char unique among its members.
    virtual bool IsMyPartyMember(SI32 charUnique) = 0;
    // One of the client's own party's member slots is marked present and holds the id.
    virtual bool IsMyPartyMemberPresent(SI32 id) = 0;
    // The party's record of the experience its member's person earned; nothing for a missing party.
    virtual void AddExperience(SI32 partyIndex, SI32 personId, SI32 amount) = 0;
    // The used member entries whose characters exist and run a quest with a clear condition of the
    // kind; 0 for a missing party.
    virtual SI32 CountMembersWithQuest(SI32 partyIndex, SI32 clearKind) = 0;
    // The party's other members hear that the member's character got the item; nothing for a
    // missing party.
    virtual void NotifyItemGet(SI32 partyIndex, SI32 charId, const cltItem& item) = 0;
    // The party's members hear the member's new level; nothing for a missing party.
    virtual void NotifyPartyLevel(SI32 partyIndex, SI32 charUnique, SI32 level) = 0;

    // Every member of the party hears the member's new map and tile after a warp; nothing for a
    // missing party.
    virtual void NotifyPartyWarp(SI32, SI32, SI32, SI32) {}

    // The neutral answers, while no party manager implements this.
    static cltPartyQueries& Null();
};

class cltNullPartyQueries final : public cltPartyQueries {
public:
    bool GetPartyMembers(SI32, cltPartyMemberEntry (&members)[MAX_PARTY_MEMBER]) override;
    void NotifyPartyMove(SI32, SI32, SI32, SI32) override {}
    bool IsPartyMember(SI32, SI32) override { return false; }
    bool IsMyPartyMember(SI32) override { return false; }
    bool IsMyPartyMemberPresent(SI32) override { return false; }
    void AddExperience(SI32, SI32, SI32) override {}
    SI32 CountMembersWithQuest(SI32, SI32) override { return 0; }
    void NotifyItemGet(SI32, SI32, const cltItem&) override {}
    void NotifyPartyLevel(SI32, SI32, SI32) override {}
};

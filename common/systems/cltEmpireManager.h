#pragma once
// The game server's copy of the empires: leagues of up to five villages and three guilds, kept by
// the database manager and loaded at start-up. The table changes only through the database's answers.
#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg6300Empire.h"

class cltEmpireManager {
public:
    static constexpr SI32 kMaxEmpires = 45;

    // Copies the record into the first free entry (unique 0); false when none is free. An entry of the
    // same unique is not looked for.
    bool AddEmpire(const cltEmpireInfo& info);
    // The entry of an empire (unique above 0); null for none.
    cltEmpireInfo* GetEmpire(SI32 unique);
    const cltEmpireInfo* GetEmpire(SI32 unique) const;
    cltEmpireInfo* FindEmpire(SI32 unique) { return GetEmpire(unique); }
    // The first entry in use; null for none.
    const cltEmpireInfo* FindFirstEmpire() const;
    // A village above 0 takes the first empty of the empire's five village places; else a guild above
    // 0 the first empty of its three guild places. False when full or the empire is unknown.
    bool AddMember(SI32 empire, SI32 village, SI32 guild);
    // Sets the empire's money and the village's money, only when the village (above 0) is one of the
    // empire's five; false otherwise, nothing set.
    bool SetMoney(SI32 empire, SI64 empireMoney, SI32 village, SI64 villageMoney);
    // The unique of the first empire listing the village (above 0) among its five; 0 when none.
    SI32 GetEmpireOfVillage(SI32 village) const;
    // The first village of entry 0..44, 0 when the entry is not in use or out of range.
    SI32 GetFirstVillage(SI32 index) const;
    // The first (founding) village of the empire; 0 for an unknown empire.
    SI32 GetFoundingVillage(SI32 unique) const;
    bool HasVillage(SI32 empire, SI32 village) const;
    bool HasGuild(SI32 empire, SI32 guild) const;

private:
    static SI32 PlaceOf(const SI32* places, SI32 count, SI32 member);
    cltEmpireInfo clEmpire[kMaxEmpires];
};

// 7960 from an empire's record: each village's chief and residents, each guild's master and
// members, from the main object's managers (each missing one leaves its part empty).
cltGameMsgResponse_EmpireInfo EmpireView(const cltEmpireInfo& info);

/*
 * Keeps the empires in a fixed array and answers which villages and guilds belong to which of
 * them. A unique of 0 marks a free entry and a 0 in a place list an empty place, so lookups by
 * number turn away 0 and below before they search. PlaceOf is the search shared by adding, money
 * and membership. EmpireView joins one record with names and counts from other managers into a
 * reply.
 */
#include "common/systems/cltEmpireManager.h"

#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"
#include "common/map/cltVillageManager.h"
#include "common/records/RecordText.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltRankManager.h"

SI32 cltEmpireManager::PlaceOf(const SI32* places, SI32 count, SI32 member) {
    // Searching for member 0 finds the first empty place, which is how AddMember uses it.
    for (SI32 i = 0; i < count; ++i)
        if (places[i] == member) return i;
    return -1;
}

bool cltEmpireManager::AddEmpire(const cltEmpireInfo& info) {
    for (cltEmpireInfo& e : clEmpire) {
        if (e.siUnique != 0) continue;
        e = info;
        return true;
    }
    return false;
}

const cltEmpireInfo* cltEmpireManager::GetEmpire(SI32 unique) const {
    if (unique <= 0) return nullptr;  // unique 0 marks the free entries
    for (const cltEmpireInfo& e : clEmpire)
        if (e.siUnique == unique) return &e;
    return nullptr;
}

cltEmpireInfo* cltEmpireManager::GetEmpire(SI32 unique) {
    // Casting const away is allowed because this object is itself not const; both forms thus share
    // one search.
    return const_cast<cltEmpireInfo*>(static_cast<const cltEmpireManager*>(this)->GetEmpire(unique));
}

const cltEmpireInfo* cltEmpireManager::FindFirstEmpire() const {
    for (const cltEmpireInfo& e : clEmpire)
        if (e.siUnique != 0) return &e;
    return nullptr;
}

bool cltEmpireManager::AddMember(SI32 empire, SI32 village, SI32 guild) {
    cltEmpireInfo* e = GetEmpire(empire);
    if (!e) return false;
    // The village wins when both numbers are above 0; with neither above 0 nothing is added.
    SI32* places = village > 0 ? e->siVillage : guild > 0 ? e->siGuild : nullptr;
    if (!places) return false;
    const SI32 at = PlaceOf(places, village > 0 ? EMPIRE_VILLAGES : EMPIRE_GUILDS, 0);
    if (at < 0) return false;
    places[at] = village > 0 ? village : guild;
    return true;
}

bool cltEmpireManager::SetMoney(SI32 empire, SI64 empireMoney, SI32 village, SI64 villageMoney) {
    cltEmpireInfo* e = GetEmpire(empire);
    const SI32 at = e && village > 0 ? PlaceOf(e->siVillage, EMPIRE_VILLAGES, village) : -1;
    // The test stands before both writes, so the empire's money never changes without the
    // village's. The village's place is also the index of its money.
    if (at < 0) return false;
    e->siMoney = empireMoney;
    e->siVillageMoney[at] = villageMoney;
    return true;
}

SI32 cltEmpireManager::GetEmpireOfVillage(SI32 village) const {
    if (village <= 0) return 0;  // 0 marks the empty places
    for (const cltEmpireInfo& e : clEmpire)
        if (PlaceOf(e.siVillage, EMPIRE_VILLAGES, village) >= 0) return e.siUnique;
    return 0;
}

SI32 cltEmpireManager::GetFirstVillage(SI32 index) const {
    // This takes a table index, unlike GetFoundingVillage, which takes a unique; a caller can walk
    // 0 to 44 and skip the zeros.
    if (index < 0 || index >= kMaxEmpires || clEmpire[index].siUnique == 0) return 0;
    return clEmpire[index].siVillage[0];
}

SI32 cltEmpireManager::GetFoundingVillage(SI32 unique) const {
    const cltEmpireInfo* e = GetEmpire(unique);
    return e ? e->siVillage[0] : 0;
}

bool cltEmpireManager::HasVillage(SI32 empire, SI32 village) const {
    const cltEmpireInfo* e = GetEmpire(empire);
    // Without the test for a village above 0, asking for 0 would match an empty place.
    return e && village > 0 && PlaceOf(e->siVillage, EMPIRE_VILLAGES, village) >= 0;
}

bool cltEmpireManager::HasGuild(SI32 empire, SI32 guild) const {
    const cltEmpireInfo* e = GetEmpire(empire);
    return e && guild > 0 && PlaceOf(e->siGuild, EMPIRE_GUILDS, guild) >= 0;
}

namespace {

constexpr SI32 kEmpireRankChief = 1;

template <class T>
T* Manager() {
    // With no client object the result is null, which EmpireView treats like a missing manager.
    return pclClient ? MainManager<T>() : nullptr;
}

}  // namespace

cltGameMsgResponse_EmpireInfo EmpireView(const cltEmpireInfo& info) {
    // The reply starts value-initialised, so whatever is skipped below keeps its initial value.
    cltGameMsgResponse_EmpireInfo view{};
    view.uiView = 1;
    view.clEmpire = info;
    const cltVillageManager* villages = Manager<cltVillageManager>();
    cltRankManager* ranks = Manager<cltRankManager>();
    cltCityHallManager* halls = Manager<cltCityHallManager>();
    for (SI32 k = 0; k < EMPIRE_VILLAGES; ++k) {
        const SI32 v = info.siVillage[k];
        // A skipped village does not shift the others: index k in the reply is always place k in
        // the record.
        if (v < 1 || v > 99 || !villages || !villages->GetVillage(v)) continue;
        const sRankInfo* chief = ranks ? ranks->GetRank(kEmpireRankChief, v) : nullptr;
        if (chief && chief->clPerson.siPersonID != 0) CopyRecordText(view.szChiefName[k], chief->clPerson.szName);
        // The resident count does not depend on the chief, so a village without one still gets its
        // number.
        if (cltCityHallUnit* hall = halls ? halls->GetCityHallUnit(v) : nullptr) view.siResidentCount[k] = hall->Record().siResidentNum;
    }
    cltGuildManager* guilds = Manager<cltGuildManager>();
    for (SI32 j = 0; j < EMPIRE_GUILDS; ++j) {
        const cltGuild* guild = info.siGuild[j] >= 1 && guilds ? guilds->GetGuild(info.siGuild[j]) : nullptr;
        if (!guild) continue;
        for (const sGuildMember& m : guild->clMember)
            if (m.uiGrade == GUILD_GRADE_MASTER) {
                CopyRecordText(view.szMasterName[j], m.szName);
                // The first member with the master's grade gives the name, and the rest are not
                // looked at.
                break;
            }
        view.siMemberCount[j] = guild->GetMemberCount();
    }
    return view;
}

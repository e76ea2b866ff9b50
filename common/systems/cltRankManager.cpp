/*
 * Holds one person per rank type and village, keeps candidate lists per rank type, and turns a
 * post into display text. SetRank stores identity and holder in the slot that the identity itself
 * selects, and IsHolder and DeleteRank find the slot the same way. The candidate rows are
 * separate: nothing here moves a candidate into a post. The text functions read neither table;
 * they work from the rank pair or government kind they are given.
 */
#include "common/systems/cltRankManager.h"

#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "common/map/cltVillageManager.h"

namespace {

bool InRange(SI32 rankType, SI32 village) {
    return rankType >= 0 && rankType < MAX_RANKTYPE_NUMBER && village >= 0 && village < MAX_RANK_VILLAGE_NUMBER;
}

constexpr SI32 kNoPostText = 3924;
constexpr SI32 kNewMarketNameText = 9832;
constexpr SI32 kNewMarketTitleText = 9835;

SI32 GovernmentPostText(SI32 kind) {
    // Indexed by kind, so entry 0 is only a filler: kind 2 gives text 1124, while kinds 0 and 8
    // give 0, which the caller takes as no title.
    static constexpr SI32 kTexts[] = {0, 599, 1124, 1123, 1125, 1120, 1122, 1121};
    return kind >= 1 && kind <= 7 ? kTexts[kind] : 0;
}

// The title text of rank types 1..17; 0 for a type without one (18 has two, by its caller).
SI32 RankTypeText(SI32 rankType) {
    // Types 8 and 12 have no case and give 0 like a type out of range; callers test for 0 before
    // fetching a text.
    switch (rankType) {
    case 1: return 1947;
    case 2: return 3793;
    case 3: return 3794;
    case 4: return 3796;
    case 5: return 3797;
    case 6: return 3795;
    case 7: return 3798;
    case 9: return 3800;
    case 10: return 3801;
    case 11: return 3802;
    case 13: return 3804;
    case 14: return 3805;
    case 15: return 3806;
    case 16: return 3807;
    case 17: return 5361;
    default: return 0;
    }
}

const char* VillageName(SI32 village) {
    if (village < 0 || village >= MAX_RANK_VILLAGE_NUMBER) return nullptr;
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    const char* name = villages ? villages->GetName(village) : nullptr;
    return name && *name ? name : nullptr;
}

// A text too long for size is cut, stays terminated and still returns true. On false the buffer is
// left as it was.
bool WriteVillageAndTitle(const sBytePair& rank, SI32 text, char* buffer, SI32 size) {
    const char* village = VillageName(rank.GetSecond());
    if (!village || !buffer || size <= 0) return false;
    std::snprintf(buffer, static_cast<size_t>(size), "%s %s", village, GetTxtFromMgr(text));
    return true;
}

}  // namespace

// ---- the posts ----

sRankInfo* cltRankManager::GetRank(SI32 rankType, SI32 village) {
    return InRange(rankType, village) ? &m_rank[rankType][village] : nullptr;
}

const sRankInfo* cltRankManager::GetRank(SI32 rankType, SI32 village) const {
    return InRange(rankType, village) ? &m_rank[rankType][village] : nullptr;
}

SI32 cltRankManager::SetRank(const sBytePair* rank, const sPersonIdName* person) {
    if (!rank || !person) return -1;
    // Replaces the slot's former holder without a check and leaves the person's other posts alone,
    // so one person can hold several.
    if (sRankInfo* info = GetRank(rank->GetFirst(), rank->GetSecond())) info->Set(rank, person);
    return 0;
}

sRankInfo* cltRankManager::FindRankOfPerson(SI32 personId) {
    for (SI32 k = 0; k < MAX_RANKTYPE_NUMBER; ++k)
        for (SI32 v = 0; v < MAX_RANK_VILLAGE_NUMBER; ++v) {
            sRankInfo& info = m_rank[k][v];
            if (info.GetRankType() != 0 && info.clPerson.GetPersonID() == personId) return &info;
        }
    return nullptr;
}

bool cltRankManager::IsHolder(SI32 personId, const sBytePair* rank) const {
    if (!rank) return false;
    const sRankInfo* info = GetRank(rank->GetFirst(), rank->GetSecond());
    // The stored identity has to match too, since a slot chosen by position may never have been
    // filled through SetRank.
    return info && info->clPerson.GetPersonID() == personId && info->IsSame(rank);
}

bool cltRankManager::DeleteRank(SI32 personId, const sBytePair* rank) {
    if (!IsHolder(personId, rank)) return false;
    sRankInfo& info = *GetRank(rank->GetFirst(), rank->GetSecond());
    // Copied before Init because rank may point at this slot's own clRank, which Init resets; the
    // second log line still needs both values.
    const SI32 village = rank->GetSecond();
    const SI32 type = rank->GetFirst();
    cltLog* log = MainManager<cltLog>();
    if (log)
        log->Write(kResignLogFile, "DeleteRank0 Person[%s %d] Vill[%d] rank[%d]", info.clPerson.GetName(),
                   static_cast<int>(info.clPerson.GetPersonID()), static_cast<int>(village), static_cast<int>(type));
    info.Init();
    if (log)
        log->Write(kResignLogFile, "DeleteRank1 Person[%s %d] Vill[%d] rank[%d]", info.clPerson.GetName(),
                   static_cast<int>(info.clPerson.GetPersonID()), static_cast<int>(village), static_cast<int>(type));
    return true;
}

// ---- the candidates ----

cltRankCandidateTable::cltRankCandidateTable() {
    // Row 0 is allocated although Set refuses it, so loops over every row and lookups in row 0
    // never meet a null pointer.
    for (auto& row : m_row) row = std::make_unique<sPersonIdName[]>(MAX_CANDIDATE_NUMBER);
}

SI32 cltRankCandidateTable::Set(SI32 rankType, SI32 index, const sPersonIdName* person) {
    if (rankType < 1 || rankType >= MAX_RANKTYPE_NUMBER || !person) return 0;
    if (index < 0 || index >= MAX_CANDIDATE_NUMBER) return 0;
    m_row[rankType][index].Set(person);
    return 1;
}

SI32 cltRankCandidateTable::RemovePerson(SI32 personId) {
    for (auto& row : m_row)
        for (SI32 i = 0; i < MAX_CANDIDATE_NUMBER; ++i)
            if (row[i].GetPersonID() == personId) {
                row[i].Init();
                break;
            }
    return 1;
}

SI32 cltRankCandidateTable::ClearRow(SI32 rankType) {
    if (rankType < 0 || rankType >= MAX_RANKTYPE_NUMBER) return 0;
    for (SI32 i = 0; i < MAX_CANDIDATE_NUMBER; ++i)
        if (m_row[rankType][i].GetPersonID() != 0) m_row[rankType][i].Init();
    return 1;
}

const sPersonIdName* cltRankCandidateTable::Find(SI32 rankType, SI32 personId, SI32* index) const {
    if (index) *index = -1;
    // Person id 0 marks a free entry, so a search for it would return an empty place as a find.
    if (personId == 0 || rankType < 0 || rankType >= MAX_RANKTYPE_NUMBER) return nullptr;
    for (SI32 i = 0; i < MAX_CANDIDATE_NUMBER; ++i)
        if (m_row[rankType][i].GetPersonID() == personId) {
            if (index) *index = i;
            return &m_row[rankType][i];
        }
    return nullptr;
}

SI32 cltRankCandidateTable::Count(SI32 rankType) const {
    if (rankType < 0 || rankType >= MAX_RANKTYPE_NUMBER) return 0;
    SI32 n = 0;
    // RemovePerson can leave gaps: with indexes 0 and 3 taken the count is 2, so it is no upper
    // bound for the indexes to pass to Get.
    for (SI32 i = 0; i < MAX_CANDIDATE_NUMBER; ++i) n += m_row[rankType][i].GetPersonID() != 0;
    return n;
}

const sPersonIdName* cltRankCandidateTable::Get(SI32 rankType, SI32 index) const {
    if (rankType < 0 || rankType >= MAX_RANKTYPE_NUMBER || index < 0 || index >= MAX_CANDIDATE_NUMBER) return nullptr;
    return &m_row[rankType][index];
}

// ---- the title texts ----

bool GetGovernmentPostText(SI32 kind, char* buffer, SI32 size) {
    const SI32 text = GovernmentPostText(kind);
    if (text == 0 || !buffer || size <= 0) return false;
    // The title is appended, so the buffer must already hold a string, if only an empty one. With
    // size 32 and 5 characters held, the copy starts at 5 with 27 bytes left; if none of the 32
    // bytes is a terminator, one is put at 31 and 1 byte is left.
    const size_t held = ::strnlen(buffer, static_cast<size_t>(size));
    if (held >= static_cast<size_t>(size)) buffer[size - 1] = 0;
    const size_t start = held >= static_cast<size_t>(size) ? static_cast<size_t>(size) - 1 : held;
    CopyStringN(buffer + start, GetTxtFromMgr(text), size - static_cast<SI32>(start));
    return true;
}

bool GetRankTitleText(const sBytePair* rank, char* buffer, SI32 size) {
    if (!rank) return false;
    const SI32 type = rank->GetFirst();
    const SI32 text = type == 18 ? kNewMarketTitleText : RankTypeText(type);
    return text != 0 && WriteVillageAndTitle(*rank, text, buffer, size);
}

bool GetRankNameText(const sBytePair* rank, char* buffer, SI32 size, SI32 governmentKind) {
    if (!rank && governmentKind == 0) return false;
    if (rank && rank->GetFirst() == 0 && governmentKind == 0) {
        if (size >= 0) CopyStringN(buffer, GetTxtFromMgr(kNoPostText), size);
        return true;
    }
    // A government kind wins over the rank, and this is the path that appends; the village texts
    // below overwrite the buffer.
    if (governmentKind >= 1 && governmentKind <= 7) return GetGovernmentPostText(governmentKind, buffer, size);
    if (!rank) return false;
    const SI32 type = rank->GetFirst();
    if (type >= 1 && type <= 17 && RankTypeText(type) != 0) return WriteVillageAndTitle(*rank, RankTypeText(type), buffer, size);
    if (type == 18) return WriteVillageAndTitle(*rank, kNewMarketNameText, buffer, size);
    // Reached by types without a text, such as 8, 12 and 19, and by type 0 when the kind is
    // neither 0 nor 1..7.
    ReportError("fd9872j", "fd9872h:%d", static_cast<int>(type));
    return false;
}

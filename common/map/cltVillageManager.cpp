/*
 * Keeps the village records in slots indexed by unique and answers questions about them: name and
 * position lookups, war relations, ranks, grades and built structures. Queries by unique use
 * GetVillage or IsVillage to turn a bad number or an empty slot into a plain 0, false or null.
 * Scores and parent links are read here but not set. Ranks and the top list are worked out from
 * the scores at each call, while grades are stored by GradeVillages and must be computed before
 * GetGrade can return them.
 */
#include "common/map/cltVillageManager.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/cltCommonLogic.h"
#include "platform/CodePage.h"
#include "platform/ErrorSink.h"

namespace {
bool IsVillage(SI32 unique) { return unique >= 1 && unique < MAX_VILLAGE_NUMBER; }

// At most size - 1 bytes, never half a double-byte character, terminated.
void CopyName(char* to, size_t size, const char* from) {
    size_t n = 0;
    while (from[n] && n + 1 < size) {
        if (platform::IsLeadByte(static_cast<unsigned char>(from[n]))) {
            // With size 30, a lead byte at offset 28 would put its second byte where the
            // terminator goes, so the copy stops at 28 bytes. A lead byte with nothing after it is
            // dropped too.
            if (!from[n + 1] || n + 2 >= size) break;
            n += 2;
        } else {
            ++n;
        }
    }
    std::memcpy(to, from, n);
    to[n] = '\0';
}
}  // namespace

cltVillageInfo::cltVillageInfo(cltVillageManager* manager, SI32 unique, const char* name, SI32 x, SI32 y,
                               SI32 column6, SI32 kind, bool flag8, bool flag9)
    : pclManager(manager), siVillageUnique(unique), siPosX(x), siPosY(y), siColumn6(column6), bFlag8(flag8),
      bFlag9(flag9) {
    // The missing manager is reported, but the record is still built with a null pclManager.
    if (!manager) ReportError("cltVillageInfo()", "fd0982");
    CopyName(szName, sizeof szName, name ? name : "");
    // Another kind leaves both values 0. siKindValueB is also 0 for kind 0, so siKindValueA (1
    // against 0) is what tells the two apart.
    if (kind >= 0 && kind <= 2) {
        siKindValueA = kind + 1;
        siKindValueB = kind;
    }
}

// The surface is shared by all villages, so destroying one record frees it for the others too.
// Their finished labels are unaffected, and the next BuildTitle creates the surface again.
cltVillageInfo::~cltVillageInfo() { ReleaseVillageTitleSurface(); }

cltVillageManager::cltVillageManager(SI32 programMode) : siProgramMode(programMode) {
    for (SI32 i = 0; i < MAX_VILLAGE_NUMBER; ++i) clWarScore[i] = {i + 1, 0};
}

cltVillageManager::~cltVillageManager() = default;

cltVillageInfo* cltVillageManager::GetVillage(SI32 unique) const {
    return IsVillage(unique) ? m_village[unique].get() : nullptr;
}

SI32 cltVillageManager::AddVillage(SI32 unique, const char* name, SI32 x, SI32 y, SI32 column6, SI32 kind,
                                   bool flag8, bool flag9) {
    if (!name) {
        // a box would stop the server
        if (siProgramMode != PROGRAMMODE_SERVER) platform::ShowError("Error", "Not Proper Village Name.(NULL)");
        return 0;
    }
    if (!IsVillage(unique)) {
        ReportError("AddVillage()", "unique:%d", static_cast<int>(unique));
        return 0;
    }
    // The existing record stays as it is and the new arguments are dropped, yet the caller still
    // gets 1.
    if (m_village[unique]) {
        ReportError("AddVillage()", "fd972jf:%d", static_cast<int>(unique));
        return 1;
    }
    m_village[unique] = std::make_unique<cltVillageInfo>(this, unique, name, x, y, column6, kind, flag8, flag9);
    return 1;
}

void cltVillageManager::DeleteAllVillages() {
    for (auto& v : m_village) v.reset();
    // The stored grades went with the records, so GetGrade must fail until GradeVillages runs
    // again.
    m_bGradesValid = false;
}

SI32 cltVillageManager::FindVillageUnique(const char* name) const {
    if (!name) return -1;
    // The search compares with the name as CopyName stored it, so a text longer than 29 bytes
    // matches nothing. With equal names the lowest slot wins.
    for (SI32 v = 0; v < MAX_VILLAGE_NUMBER; ++v)
        if (m_village[v] && std::strcmp(m_village[v]->szName, name) == 0) return v;
    return -1;
}

SI32 cltVillageManager::GetVillageUnique(const char* name) const {
    const SI32 v = FindVillageUnique(name);
    // The search above also covers slot 0, which is no valid unique; a match there becomes -1.
    return IsVillage(v) ? v : -1;
}

const char* cltVillageManager::GetName(SI32 unique) const {
    const cltVillageInfo* v = GetVillage(unique);
    return v ? v->szName : nullptr;
}

SI32 cltVillageManager::GetUserCount(SI32 unique) const {
    const cltVillageInfo* v = GetVillage(unique);
    return v ? v->siUserCount : 0;
}

SI32 cltVillageManager::FindNearVillage(SI32 x, SI32 y) const {
    SI64 best = 10000;
    SI32 found = 0;
    for (SI32 v = 1; v < MAX_VILLAGE_NUMBER; ++v) {
        const cltVillageInfo* info = m_village[v].get();
        if (!info) continue;
        // Widened to 64 bits before subtracting, so that far apart coordinates cannot overflow.
        SI64 dx = static_cast<SI64>(x) - info->siPosX, dy = static_cast<SI64>(y) - info->siPosY;
        dx = dx < 0 ? -dx : dx;
        dy = dy < 0 ? -dy : dy;
        // From (100, 100), a village at (130, 90) has axis distances 30 and 10 and so counts as 30
        // away. The strict comparison below keeps the lower unique on a tie and leaves out a
        // distance of 10,000 or more.
        const SI64 d = dx > dy ? dx : dy;
        if (d < best) {
            best = d;
            found = v;
        }
    }
    return found;
}

bool cltVillageManager::IsWarBetween(SI32 a, SI32 b) const {
    const cltVillageInfo* va = GetVillage(a);
    const cltVillageInfo* vb = GetVillage(b);
    if (!va || !vb) return false;
    // One side's link is enough; the two records need not name each other.
    return va->siWarTarget == b || vb->siWarTarget == a;
}

bool cltVillageManager::GetGodChar(SI32, SI32& id) {
    id = 0;
    return false;
}

bool cltVillageManager::IsWarTime() { return pclClient && pclClient->uiWarSwitch != 0; }

bool cltVillageManager::IsVillageHost(SI32 unique, SI32 personId) const {
    const cltVillageInfo* v = GetVillage(unique);
    // siHostPersonID is 0 when there is no host, so the test for a positive person keeps id 0 from
    // matching a village without one.
    return v && personId > 0 && v->siHostPersonID == personId;
}

bool cltVillageManager::IsAtWar(SI32 unique) const {
    if (!IsWarTime() || !IsVillage(unique)) return false;
    const cltVillageInfo* v = m_village[unique].get();
    if (v && v->siWarTarget != 0) return true;
    // The target's own record may hold no link back, so the other villages are searched for one
    // that names it.
    for (const auto& other : m_village)
        if (other && other->siWarTarget == unique) return true;
    return false;
}

SI32 cltVillageManager::GetVillageRank(SI32 unique) const {
    const cltVillageInfo* v = GetVillage(unique);
    if (!v) return 0;
    SI32 rank = 1;
    // Equal scores share a rank: 50, 40, 40, 30 give 1, 2, 2, 4.
    for (const auto& other : m_village)
        if (other && other.get() != v && other->siVillageScore > v->siVillageScore) ++rank;
    return rank;
}

// Sorts the existing villages by siGradeScore, highest first, by insertion into two parallel
// arrays that must be shifted together. The strict comparison leaves the lower unique ahead on a
// tie.
void cltVillageManager::GradeVillages() {
    SI32 ids[MAX_VILLAGE_NUMBER] = {};
    SI32 scores[MAX_VILLAGE_NUMBER] = {};
    SI32 count = 0;
    for (SI32 v = 1; v < MAX_VILLAGE_NUMBER; ++v) {
        if (!m_village[v]) continue;
        // fill the free places first; once full, the top-N insert keeps the order
        const SI32 score = m_village[v]->siGradeScore;
        SI32 at = count;
        while (at > 0 && scores[at - 1] < score) --at;
        for (SI32 i = count; i > at; --i) {
            ids[i] = ids[i - 1];
            scores[i] = scores[i - 1];
        }
        ids[at] = v;
        scores[at] = score;
        ++count;
    }
    // Integer division gives position 0 grade 10, positions 1 to 10 grade 9 and position 11 grade
    // 8 (89 / 10). From position 91 on the grade is 0.
    for (SI32 p = 0; p < count; ++p) m_village[ids[p]]->siGrade = (100 - p) / 10;
    m_bGradesValid = true;
}

bool cltVillageManager::GetGrade(SI32 unique, SI32& grade) const {
    const cltVillageInfo* v = GetVillage(unique);
    // On failure the caller's grade is left untouched.
    if (!m_bGradesValid || !v) return false;
    grade = v->siGrade;
    return true;
}

SI32 cltVillageManager::GetTopVillages(SI32 (&uniques)[kTopVillageCount]) const {
    SI32 count = 0;
    for (SI32 v = 1; v < MAX_VILLAGE_NUMBER; ++v) {
        if (!m_village[v]) continue;
        const SI32 score = m_village[v]->siVillageScore;
        SI32 at = count;
        while (at > 0 && m_village[uniques[at - 1]]->siVillageScore < score) --at;
        // A full list that already holds five scores at least as high has no place for this
        // village.
        if (at >= kTopVillageCount) continue;
        // When the list is full the shift starts at the last entry, which falls out. With scores
        // 9, 7, 5, 3, 1 a new 6 gets place 2, the 5 and 3 move down and the 1 is lost.
        for (SI32 i = count < kTopVillageCount ? count : kTopVillageCount - 1; i > at; --i) uniques[i] = uniques[i - 1];
        uniques[at] = v;
        if (count < kTopVillageCount) ++count;
    }
    return count;
}

bool cltVillageManager::IsStructureBuilt(SI32 unique, SI32 rankType) const {
    const cltVillageInfo* v = GetVillage(unique);
    return v && v->clStrSlots.HasRankType(rankType);
}

bool cltVillageManager::FindStructureSite(SI32 unique, SI32 kind, SI32& x, SI32& y) const {
    const cltVillageInfo* v = GetVillage(unique);
    return v && v->clStrSlots.GetSitePos(kind, x, y);
}

// The walk starts at the parent of b, so a village is not its own subordinate unless the links
// loop back to it.
bool cltVillageManager::IsSubordinate(SI32 a, SI32 b) const {
    const cltVillageInfo* v = GetVillage(b);
    // a chain is at most as long as there are villages; a loop in the links ends there
    for (SI32 step = 0; v && step < MAX_VILLAGE_NUMBER; ++step) {
        const SI32 parent = v->siParentVillage;
        // A parent of 0 means none; checking a as well keeps a == 0 from matching the top of a
        // chain.
        if (parent == a && IsVillage(a)) return true;
        v = GetVillage(parent);
    }
    return false;
}

void cltVillageManager::SetVillageMoney(SI32 unique, SI64 money) {
    if (cltVillageInfo* v = GetVillage(unique)) v->siMoney = money;
}

// Zeroed dates have year 0, which stands for no declaration. The war scores are not touched.
void cltVillageManager::ClearWarTables() {
    std::memset(siDeclareWar, 0, sizeof siDeclareWar);
    std::memset(clDeclareDate, 0, sizeof clDeclareDate);
    for (auto& v : m_village)
        if (v) v->siWarTarget = 0;
}

bool GetFlag100(const cltCommonLogic* main, SI32 unique) {
    const cltVillageManager* villages = main ? MainManager<cltVillageManager>(main) : nullptr;
    return villages && villages->GetFlag100(unique);
}

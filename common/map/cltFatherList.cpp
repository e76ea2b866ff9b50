/*
 * Keeps two separate fixed arrays, the registered teachers and the received display entries, plus
 * an order of indices. Teacher entries hold a character id next to the person id. Since character
 * ids are reused, the level and flag lookups go through CharacterOf, which checks that both still
 * belong together.
 */
#include "common/map/cltFatherList.h"

#include "common/records/cltCharTable.h"
#include "common/records/cltPersonInfo.h"

cltFatherList::cltFatherList() {
    for (auto& t : m_clTeacher) t.Clear();
    ClearReceived();
    for (SI32& o : m_siOrder) o = -1;
}

bool cltFatherList::Contains(SI32 personId) const {
    if (personId <= 0) return false;
    for (const auto& t : m_clTeacher)
        if (t.siValue2 == personId) return true;
    return false;
}

bool cltFatherList::Remove(SI32 personId) {
    if (personId <= 0) return false;
    for (auto& t : m_clTeacher)
        if (t.siValue2 == personId) t.Clear();
    // True says only that the id was usable, even when no entry matched.
    return true;
}

const cltPersonInfo* cltFatherList::CharacterOf(const sTwoNames& entry, cltCharTable* chars) const {
    if (!chars || entry.siValue1 <= 0) return nullptr;
    const cltPersonInfo* person = chars->GetPersonInfo(entry.siValue1);
    // an id freed by a teacher who logged out may stand for someone else by now
    if (!person || person->clBI.clPerson.GetPersonID() != entry.siValue2) return nullptr;
    return person;
}

SI32 cltFatherList::Add(const sTwoNames* entry, SI32* result, cltCharTable* chars) {
    if (!entry || entry->siValue2 <= 0 || !chars || !chars->IsValidCharId(entry->siValue1)) return 0;
    if (Contains(entry->siValue2)) {
        if (result) *result = FATHERLIST_ALREADY;
        return 0;
    }
    // The first entry with character id 0 is taken at once. Only a full list gets as far as
    // comparing levels.
    SI32 weakest = -1;
    SI32 weakestLevel = 1000;
    for (SI32 i = 0; i < MAX_FATHER_LIST; ++i) {
        sTwoNames& t = m_clTeacher[i];
        if (t.siValue1 == 0) {
            t.Copy(entry);
            return 1;
        }
        const cltPersonInfo* person = CharacterOf(t, chars);
        // A teacher whose character is gone has no level to compare, so the entry is passed over
        // and never chosen for replacement.
        if (!person) continue;
        const SI32 level = person->clIP.GetLevel();
        if (level < weakestLevel) {
            weakestLevel = level;
            weakest = i;
        }
    }
    // The newcomer must be strictly stronger: against a weakest level of 12, level 12 is refused
    // and 13 replaces it.
    if (weakest >= 0 && weakestLevel < entry->siValue3) {
        m_clTeacher[weakest].Copy(entry);
        return 1;
    }
    if (result) *result = FATHERLIST_FULL;
    return 0;
}

void cltFatherList::RefreshFlags(cltCharTable* chars) {
    for (auto& t : m_clTeacher) {
        if (t.siValue1 == 0) continue;
        const cltPersonInfo* person = CharacterOf(t, chars);
        t.uiValue5 = person && person->clBI.uiAngel > 0 ? 1 : 0;
    }
}

bool cltFatherList::AddReceived(const sPersonIdName2* entry) {
    if (!entry) return false;
    const SI32 personId = entry->clPerson.GetPersonID();
    if (personId <= 0) return false;
    sPersonIdName2* empty = nullptr;
    for (auto& r : m_clReceived) {
        const SI32 id = r.clPerson.GetPersonID();
        // The scan runs on past the first empty entry because the same person may be stored
        // further along.
        if (id == personId) return false;
        if (id == 0 && !empty) empty = &r;
    }
    if (!empty) return false;
    empty->Copy(entry);
    return true;
}

void cltFatherList::ClearReceived() {
    for (auto& r : m_clReceived) r.Init();
}

const char* cltFatherList::FindReceived(SI32 personId) const {
    if (personId <= 0) return nullptr;
    for (const auto& r : m_clReceived)
        if (r.clPerson.GetPersonID() == personId) return r.clPerson.GetName();
    return nullptr;
}

// Picks the largest value not yet taken on each pass. Values 5, 9, -1, 9 followed by -1 throughout
// give the order 1, 3, 0, then -1.
void cltFatherList::SortByValue(const SI32 (&values)[MAX_FATHER_LIST]) {
    bool taken[MAX_FATHER_LIST] = {};
    for (SI32& o : m_siOrder) o = -1;
    for (SI32 n = 0; n < MAX_FATHER_LIST; ++n) {
        SI32 best = -1;
        for (SI32 i = 0; i < MAX_FATHER_LIST; ++i)
            if (!taken[i] && values[i] > -1 && (best < 0 || values[i] > values[best])) best = i;
        if (best < 0) break;
        taken[best] = true;
        m_siOrder[n] = best;
    }
}

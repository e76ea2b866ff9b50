/*
 * Keeps one block of entries per skill, ordered by falling level and without gaps, so that entry 0
 * is the master and entry 1 the runner-up. Insert and Remove shift entries to hold that order, and
 * unused entries stay zeroed. Insert asks IsListed first, so a character stands at most once in a
 * skill. SortOrder is separate: it ranks the caller's values and leaves the blocks alone.
 */
#include "common/systems/cltSkillMasterList.h"

#include <cstring>
#include <utility>

#include "platform/CodePage.h"

void sSkillMasterEntry::Clear() { std::memset(this, 0, sizeof *this); }

// Copies field by field; the reserved bytes of the target keep what they held.
void sSkillMasterEntry::Copy(const sSkillMasterEntry& from) {
    siCharId = from.siCharId;
    platform::CopyText(szName, sizeof szName, from.szName);
    platform::CopyText(szSecondName, sizeof szSecondName, from.szSecondName);
    siLevel = from.siLevel;
    siValue2 = from.siValue2;
    siValue3 = from.siValue3;
    siValue4 = from.siValue4;
    siPersonID = from.siPersonID;
}

// Adds at the end with no sorting and no check for duplicates, so the caller must append in the
// order the block should have.
bool cltSkillMasterBlock::Append(const sSkillMasterEntry& entry) {
    if (siCount < 0 || siCount >= MAX_SKILLMASTER_ENTRY) return false;
    clEntry[siCount++].Copy(entry);
    return true;
}

cltSkillMasterList::cltSkillMasterList() {
    for (cltSkillMasterBlock& b : clBlock) {
        b.siCount = 0;
        for (sSkillMasterEntry& e : b.clEntry) e.Clear();
    }
}

cltSkillMasterBlock* cltSkillMasterList::Block(SI32 skill) {
    return skill >= 0 && skill < MAX_SKILLMASTER_SKILL ? &clBlock[skill] : nullptr;
}

const cltSkillMasterBlock* cltSkillMasterList::GetBlock(SI32 skill) const {
    return skill >= 0 && skill < MAX_SKILLMASTER_SKILL ? &clBlock[skill] : nullptr;
}

bool cltSkillMasterList::IsListed(SI32 charId, SI32 skill) const {
    const cltSkillMasterBlock* b = GetBlock(skill);
    if (!b || charId <= 0) return false;
    for (SI32 i = 0; i < b->siCount; ++i)
        if (b->clEntry[i].siCharId == charId) return true;
    return false;
}

bool cltSkillMasterList::IsMaster(SI32 charId, SI32 skill) const {
    const cltSkillMasterBlock* b = GetBlock(skill);
    return b && charId > 0 && b->siCount > 0 && b->clEntry[0].siCharId == charId;
}

SI32 cltSkillMasterList::GetRunnerUp(SI32 skill) const {
    const cltSkillMasterBlock* b = GetBlock(skill);
    // Needs no look at the count: with fewer than two listed, entry 1 is zeroed and the answer is
    // 0.
    return b ? b->clEntry[1].siCharId : 0;
}

bool cltSkillMasterList::Insert(SI32 charId, SI32 skill, SI32 level, SI32 personId) {
    cltSkillMasterBlock* b = Block(skill);
    if (!b || IsListed(charId, skill)) return false;
    // The place is the first entry with a strictly lower level, or the end, so a newcomer goes
    // below its equals. With levels 50, 40, 40 a new 45 takes place 1 and a new 40 place 3.
    SI32 place = b->siCount;
    for (SI32 i = 0; i < b->siCount; ++i)
        if (b->clEntry[i].siLevel < level) {
            place = i;
            break;
        }
    if (place >= MAX_SKILLMASTER_ENTRY) return false;
    // the ones below move down; the twentieth drops out
    for (SI32 i = MAX_SKILLMASTER_ENTRY - 1; i > place; --i) b->clEntry[i] = b->clEntry[i - 1];
    sSkillMasterEntry& e = b->clEntry[place];
    // After the shift this slot still holds the entry that moved down; without the clear its names
    // and values would stay with the newcomer.
    e.Clear();
    e.siCharId = static_cast<SI16>(charId);
    e.siLevel = static_cast<SI16>(level);
    e.siPersonID = personId;
    if (b->siCount < MAX_SKILLMASTER_ENTRY) ++b->siCount;
    return true;
}

bool cltSkillMasterList::Remove(SI32 charId, SI32 skill) {
    cltSkillMasterBlock* b = Block(skill);
    if (!b || charId <= 0) return false;
    for (SI32 i = 0; i < b->siCount; ++i) {
        if (b->clEntry[i].siCharId != charId) continue;
        for (SI32 j = i; j + 1 < b->siCount; ++j) b->clEntry[j] = b->clEntry[j + 1];
        // Closing the gap leaves the last entry doubled. Clearing it keeps unused entries zeroed,
        // which GetRunnerUp relies on.
        b->clEntry[b->siCount - 1].Clear();
        --b->siCount;
        return true;
    }
    return false;
}

bool cltSkillMasterList::RemoveFromAll(SI32 charId) {
    for (SI32 skill = 0; skill < MAX_SKILLMASTER_SKILL; ++skill) Remove(charId, skill);
    return true;
}

void cltSkillMasterList::SortOrder(const SI32 (&values)[MAX_SKILLMASTER_ENTRY]) {
    SI32 v[MAX_SKILLMASTER_ENTRY];
    for (SI32 i = 0; i < MAX_SKILLMASTER_ENTRY; ++i) {
        v[i] = values[i];
        siOrder[i] = i;
    }
    // Selection sort on the copy, with siOrder swapped in step. Values 5, 9, 7 followed by zeros
    // give an order starting 1, 2, 0.
    for (SI32 i = 0; i < MAX_SKILLMASTER_ENTRY; ++i) {
        SI32 best = i;
        for (SI32 j = i + 1; j < MAX_SKILLMASTER_ENTRY; ++j)
            if (v[j] > v[best]) best = j;
        if (best == i) continue;
        std::swap(v[i], v[best]);
        std::swap(siOrder[i], siOrder[best]);
    }
    siOrderCount = MAX_SKILLMASTER_ENTRY;
}

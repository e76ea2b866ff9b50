/*
 * Fills summon records, and finds and edits them in a person's fixed arrays of summons, stored
 * summons and equipment. clSummon and clEquip run in parallel: one index names both a summon and
 * its item list. Equipment access goes through GetEquipItems, which checks the index and the
 * summon's kind, so the functions built on it only test for null and check the slot. Searches by
 * id or item number answer -1 when nothing matches, and the two that return pointers turn that
 * into null.
 */
#include "common/records/SummonInfo.h"

#include <algorithm>

#include "NLib/NString.h"
#include "common/records/RecordText.h"
#include "common/records/cltItemLookup.h"

void sSummon::Set(SI32 id, SI16 kind, const char* name, UI8 a, UI8 b, UI8 c, SI32 f, SI16 d, SI16 e,
                  const cltPIPInfoCommon* ip, const sShort4* values) {
    // With a null ip the whole of clIP stays as Init leaves it; a given ip overwrites only the
    // fields copied below.
    clIP.Init();
    siSummonID = id;
    siKind = kind;
    CopyStringN(szName, name, MAX_SUMMON_NAME);
    uiValueA = a;
    uiValueB = b;
    uiValueC = c;
    siValueF = f;
    siValueD = d;
    siValueE = e;
    if (ip) {
        clIP.clBA.Copy(&ip->clBA);
        clIP.siLevel = ip->siLevel;
        clIP.siBonus = ip->siBonus;
        clIP.siLife = ip->siLife;
        clIP.siMana = ip->siMana;
        clIP.siExp = ip->siExp;
    }
    clShort4.Copy(values);
}

void sStoredSummon::Set(SI16 kind, SI16 level, SI32 id, const char* name) {
    siKind = kind;
    siLevel = level;
    siSummonID = id;
    CopyStringN(szName, name, MAX_SUMMON_NAME);
}

void sStoredSummon::Set(const sSummon* summon) {
    if (!summon) return;
    siKind = summon->siKind;
    siLevel = summon->clIP.siLevel;
    siSummonID = summon->siSummonID;
    // The source is a record field here, so the array form is used: it reads at most the 12 bytes
    // of the field and zeroes the rest of szName.
    CopyRecordText(szName, summon->szName);
}

bool cltSummonInfo::HasFreeSummon() const {
    for (const sSummon& s : clSummon)
        if (s.IsFree()) return true;
    return false;
}

bool cltSummonInfo::FindEmpty(SI32* index) const {
    for (SI32 i = 0; i < MAX_SUMMON_OWN; ++i) {
        if (clSummon[i].IsFree()) {
            if (index) *index = i;
            return true;
        }
    }
    return false;
}

bool cltSummonInfo::FindEmptyPlace(SI32* index) const {
    for (SI32 i = 0; i < MAX_SUMMON_STORED; ++i) {
        // A stored entry is judged by its id alone, whereas a free entry of clSummon must also
        // have no summon kind.
        if (clStored[i].siSummonID == 0) {
            if (index) *index = i;
            return true;
        }
    }
    return false;
}

bool cltSummonInfo::HaveSummon() const {
    for (const sSummon& s : clSummon)
        if (s.IsSummon()) return true;
    return false;
}

void cltSummonInfo::SetSummon(SI32 index, const sSummon* summon) {
    if (index < 0 || index >= MAX_SUMMON_OWN) return;
    // A null summon leaves the record unchanged, since Copy ignores it. The equipment list at this
    // index is not touched in either case.
    clSummon[index].Copy(summon);
}

void cltSummonInfo::ClearSummon(SI32 index) {
    if (index < 0 || index >= MAX_SUMMON_OWN) return;
    // Zeroes the summon record only. clEquip[index] keeps its items, but GetEquipItems answers
    // null for it until the record has a summon kind again.
    clSummon[index].Clear();
}

sSummon* cltSummonInfo::GetSummon(SI32 index) {
    return index >= 0 && index < MAX_SUMMON_OWN ? &clSummon[index] : nullptr;
}

const sSummon* cltSummonInfo::GetSummon(SI32 index) const {
    return index >= 0 && index < MAX_SUMMON_OWN ? &clSummon[index] : nullptr;
}

sStoredSummon* cltSummonInfo::GetStored(SI32 index) {
    return index >= 0 && index < MAX_SUMMON_STORED ? &clStored[index] : nullptr;
}

SI32 cltSummonInfo::GetIndexById(SI32 id) const {
    for (SI32 i = 0; i < MAX_SUMMON_OWN; ++i) {
        // Id 0 means "a free record": a summon just made from an item has id 0 too and is not free.
        bool match = id == 0 ? clSummon[i].IsFree() : clSummon[i].siSummonID == id;
        if (match) return i;
    }
    return -1;
}

SI32 cltSummonInfo::GetStoredIndexById(SI32 id) const {
    for (SI32 i = 0; i < MAX_SUMMON_STORED; ++i)
        if (clStored[i].siSummonID == id) return i;
    return -1;
}

sSummon* cltSummonInfo::FindById(SI32 id) {
    SI32 i = GetIndexById(id);
    return i < 0 ? nullptr : &clSummon[i];
}

sStoredSummon* cltSummonInfo::FindStoredById(SI32 id) {
    SI32 i = GetStoredIndexById(id);
    return i < 0 ? nullptr : &clStored[i];
}

const cltItemList15* cltSummonInfo::GetEquipItems(SI32 summon) const {
    const sSummon* s = GetSummon(summon);
    return s && s->IsSummon() ? &clEquip[summon] : nullptr;
}

cltItemList15* cltSummonInfo::GetEquipItems(SI32 summon) {
    // The const version does the checks; the cast only takes off the const that was added for this
    // call.
    return const_cast<cltItemList15*>(static_cast<const cltSummonInfo*>(this)->GetEquipItems(summon));
}

cltItem* cltSummonInfo::GetEquipItem(SI32 summon, SI32 slot) {
    cltItemList15* list = GetEquipItems(summon);
    if (!list || slot < 0 || slot >= MAX_SUMMON_EQUIP) return nullptr;
    return &list->clItem[slot];
}

bool cltSummonInfo::SetEquipItem(SI32 summon, SI32 slot, const cltItem* item) {
    cltItem* target = GetEquipItem(summon, slot);
    if (!target || !item) return false;
    *target = *item;
    return true;
}

bool cltSummonInfo::HasEquipItem(SI32 summon) const {
    const cltItemList15* list = GetEquipItems(summon);
    if (!list) return false;
    for (const cltItem& item : list->clItem)
        if (item.siUnique > 0) return true;
    return false;
}

SI32 cltSummonInfo::FindEquipUnique(SI32 summon, SI32 unique) const {
    const cltItemList15* list = GetEquipItems(summon);
    if (!list) return -1;
    for (SI32 i = 0; i < MAX_SUMMON_EQUIP; ++i)
        if (list->clItem[i].siUnique == unique) return i;
    return -1;
}

SI32 cltSummonInfo::GetEquipUniqueNum(SI32 summon, SI32 unique) const {
    const cltItemList15* list = GetEquipItems(summon);
    SI32 slot = FindEquipUnique(summon, unique);
    // A null list always comes with slot -1, as FindEquipUnique makes the same check, so list is
    // not dereferenced then.
    return slot < 0 ? 0 : list->clItem[slot].siItemNum;
}

SI32 cltSummonInfo::EquipOption(SI32 summon, SI32 slot, const cltItemLookup* items, SI32 optionKind) const {
    SI64 atbBit;
    switch (optionKind) {
        case 4: atbBit = 0x80; break;
        case 5: atbBit = 0x100; break;
        case 6: atbBit = 0x2000; break;
        default: return 0;
    }
    const cltItemList15* list = GetEquipItems(summon);
    if (!list || !items || slot < 0 || slot >= MAX_SUMMON_EQUIP) return 0;
    const cltItem& item = list->clItem[slot];
    // The item type must carry the attribute bit of the requested kind; without it the options
    // count for nothing, even if their kind matches.
    if (item.siUnique <= 0 || (items->GetItemAtb(item.siUnique) & atbBit) == 0) return 0;
    SI32 total = 0;
    // Both options may be of the same kind and then add up: values 30 and 20 give 50.
    if (item.GetOptionKind(0) == optionKind) total += item.GetOptionValue(0);
    if (item.GetOptionKind(1) == optionKind) total += item.GetOptionValue(1);
    return total;
}

SI32 GetSummonEvolveItemCount(SI32 rank) {
    if (rank < 7) return 10;
    if (rank == 48) return 200;
    if (rank == 46 || rank == 47) return 100;
    // Integer division makes the steps: rank 8 gives 20, rank 24 gives 40. The cap then cuts rank
    // 32 from 50 to 40 and rank 40 from 60 to 50. Ranks 46 to 48 have to return earlier, or the
    // cap would hold them at 50.
    const SI32 count = (rank / 8 + 1) * 10;
    return std::min(count, rank < 39 ? 40 : 50);
}

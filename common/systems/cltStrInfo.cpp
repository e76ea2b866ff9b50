/*
 * Copies a structure's record by its kind and keeps its list of keyed money entries. Copy takes
 * the common fields first, then the parts of the kind's byte area that belong to the source's
 * type, correcting fee rates and text ends on the way. SetKeyedA and AddKeyedB share one lookup,
 * which holds the entries in falling key order and makes a missing one.
 */
#include "common/systems/cltStrInfo.h"

#include <cstring>

#include "common/records/RecordBase.h"
#include "platform/ErrorSink.h"

namespace {

// The offset applies to both sides, so a part keeps its place in the byte area.
void CopyBytes(UI8* to, const UI8* from, size_t at, size_t size) { std::memcpy(to + at, from + at, size); }

// A fee record: the 24 bytes, then a rate below 1 raised to 1.
void CopyFee(UI8* to, const UI8* from, size_t at) {
    CopyBytes(to, from, at, sizeof(cltFee));
    SI32 rate = 0;
    // The rate is the first four bytes of the fee. It is read and written by memcpy because the
    // area is plain bytes with no promise of alignment.
    std::memcpy(&rate, to + at, sizeof rate);
    if (rate < 1) {
        rate = 1;
        std::memcpy(to + at, &rate, sizeof rate);
    }
}

// Copies field by field, so a field added to the record has to be added here as well or the copy
// keeps its old value.
void CopyCityHall(cltCityHallPart& to, const cltCityHallPart& from) {
    std::memcpy(to.uiAccountBook, from.uiAccountBook, sizeof to.uiAccountBook);
    std::memcpy(to.uiDividends, from.uiDividends, sizeof to.uiDividends);
    std::memcpy(to.uiHiredNPC, from.uiHiredNPC, sizeof to.uiHiredNPC);
    std::memcpy(to.uiEventStructures, from.uiEventStructures, sizeof to.uiEventStructures);
    to.siResidentNum = from.siResidentNum;
    to.siTotalStock = from.siTotalStock;
    to.siCurrentPrice = from.siCurrentPrice;
    to.siIssuePrice = from.siIssuePrice;
    to.siTopValue = from.siTopValue;
    to.siStateValue = from.siStateValue;
    to.siParentVillage = from.siParentVillage;
    std::memcpy(to.siWarDeclare, from.siWarDeclare, sizeof to.siWarDeclare);
    std::memcpy(to.uiDeclareDate, from.uiDeclareDate, sizeof to.uiDeclareDate);
    std::memcpy(to.uiPayDate, from.uiPayDate, sizeof to.uiPayDate);
    to.siValues[0] = from.siValues[0];
    to.siValues[1] = from.siValues[1];
    to.siGodKind = from.siGodKind;
    to.siGodLife = from.siGodLife;
    to.siGodMana = from.siGodMana;
    to.siGodLevel = from.siGodLevel;
    to.siGodMaxLife = from.siGodMaxLife;
    to.siGodDate = from.siGodDate;
    to.siCastleKind = from.siCastleKind;
    to.siCastleLife = from.siCastleLife;
    to.siCastleMana = from.siCastleMana;
    to.siCastleLevel = from.siCastleLevel;
    to.siCastleMaxLife = from.siCastleMaxLife;
    to.siCastleDate = from.siCastleDate;
    to.siValue2304 = from.siValue2304;
    to.clProfit = from.clProfit;
    to.siChiefDate = from.siChiefDate;
    to.siValue2324 = from.siValue2324;
    to.siSuccessionDate = from.siSuccessionDate;
    to.uiSuccessionState = from.uiSuccessionState;
    to.siVillageScore = from.siVillageScore;
}

// Shared by both keyed operations: the entry of the key (made when missing) or null when it does not
// fit. A key below every held key goes at the end while there is room.
sStrKeyedEntry* FindOrInsert(cltStrInfo& info, UI16 key, bool& made) {
    made = false;
    SI32& count = info.siKeyedCount;
    // The count is a reference into the record: a value out of range is set to 0 there too, and
    // the list counts as empty.
    if (count < 0 || count > MAX_STR_KEYED_ENTRIES) count = 0;
    SI32 at = count;
    for (SI32 i = 0; i < count; ++i) {
        if (info.clKeyed[i].uiKey == key) return &info.clKeyed[i];
        // Keys fall from front to back, so the first smaller key proves that the wanted one is
        // absent and marks the place where it belongs.
        if (info.clKeyed[i].uiKey < key) {
            at = i;
            break;
        }
    }
    if (at >= MAX_STR_KEYED_ENTRIES) return nullptr;  // full and smaller than every key
    // In a full list the last entry, the one with the smallest key, is overwritten by the shift
    // and lost. Moving from the back keeps the others whole: with keys 9, 7, 4, a new 8 moves 4,
    // then 7, and lands at place 1.
    const SI32 last = count < MAX_STR_KEYED_ENTRIES ? count : MAX_STR_KEYED_ENTRIES - 1;
    for (SI32 i = last; i > at; --i) info.clKeyed[i] = info.clKeyed[i - 1];
    if (count < MAX_STR_KEYED_ENTRIES) ++count;
    sStrKeyedEntry& e = info.clKeyed[at];
    // The slot still holds the money of the entry just moved away, which would otherwise pass to
    // the new key.
    ZeroRecord(&e);
    e.uiKey = key;
    made = true;
    return &e;
}

}  // namespace

cltStrInfo::cltStrInfo() { ZeroRecord(this); }

void cltStrInfo::Copy(const cltStrInfo* source) {
    // Copying a record onto itself would hand memcpy overlapping ranges.
    if (!source || source == this) return;
    siStrType = source->siStrType;
    clMoney = source->clMoney;
    siKeyedCount = source->siKeyedCount;
    std::memcpy(clKeyed, source->clKeyed, sizeof clKeyed);
    std::memcpy(szText, source->szText, sizeof szText);
    siDura = source->siDura;
    siValue524 = source->siValue524;
    siValue528 = source->siValue528;
    siValue530 = source->siValue530;
    siValue532 = source->siValue532;
    clMoney2 = source->clMoney2;

    UI8* to = uiKindPart.uiBytes;
    const UI8* from = source->uiKindPart.uiBytes;
    // Bytes outside the ranges listed for a kind keep what the destination held before.
    switch (source->siStrType) {
    case RANKTYPE_CITYHALL: CopyCityHall(*CityHall(), *source->CityHall()); break;
    case RANKTYPE_BANK:
        CopyFee(to, from, 0);
        CopyBytes(to, from, 24, 16);
        break;
    case RANKTYPE_HOUSE: CopyBytes(to, from, 0, 20); break;
    case RANKTYPE_HUNT:
        CopyBytes(to, from, 0, 8);
        // Bytes 10 and 11 are left out; from 12 on the ranges join up to byte 127.
        CopyBytes(to, from, 8, 2);
        CopyBytes(to, from, 12, 4);
        CopyBytes(to, from, 16, 8);
        CopyBytes(to, from, 24, 4);
        CopyBytes(to, from, 28, 40);
        CopyBytes(to, from, 68, 60);
        break;
    case RANKTYPE_POSTOFFICE:
        CopyFee(to, from, 0);
        CopyFee(to, from, 24);
        CopyBytes(to, from, 48, 16);
        break;
    case RANKTYPE_LAND:
    case RANKTYPE_MINE: CopyBytes(to, from, 0, 24); break;
    case RANKTYPE_FEAST:
        CopyBytes(to, from, 0, 72);
        CopyBytes(to, from, 72, 40);
        CopyBytes(to, from, 112, 164);
        // Both texts are cut at their last byte, 135 and 273, so a source without an end mark
        // cannot make a reader run on.
        to[112 + 23] = 0;   // the 24-byte name
        to[146 + 127] = 0;  // the 128-byte text
        CopyBytes(to, from, 276, 80);
        break;
    case RANKTYPE_GUILD:
        CopyBytes(to, from, 0, 8);
        CopyFee(to, from, 8);
        CopyBytes(to, from, 32, 4);
        break;
    case RANKTYPE_STOCK:
    case RANKTYPE_MARKET:
    case RANKTYPE_HORSEMARKET:
    case RANKTYPE_REALESTATEMARKET:
    case RANKTYPE_SUMMONMARKET:
    case RANKTYPE_SUMMONHEROMARKET:
    case RANKTYPE_NEWMARKET: CopyFee(to, from, 0); break;
    // The common fields, the type included, have already been copied when an unlisted type is
    // reported.
    default: platform::ShowError("Err", "cltStrInfo"); break;
    }
}

void cltStrInfo::SetKeyedA(UI16 key, const cltMoney* money) {
    bool made = false;
    sStrKeyedEntry* e = FindOrInsert(*this, key, made);
    // The entry is made even when money is null; it then stays with zeroed amounts.
    if (e && money) e->clMoneyA.Set(money);
}

void cltStrInfo::AddKeyedB(UI16 key, const cltMoney* money) {
    bool made = false;
    sStrKeyedEntry* e = FindOrInsert(*this, key, made);
    if (!e || !money) return;
    // A new entry takes the amount as it is, an existing one adds it. An entry first made by
    // SetKeyedA counts as existing, so the amount is added to its zeroed second money.
    if (made) e->clMoneyB.Set(money);
    else e->clMoneyB.Increase(money);
}

#pragma once
// The structure information of one village structure: a common part every kind has, then a part laid
// out by the kind. It travels whole in messages and database answers; objects copy it only through
// Copy, which takes the common part and exactly the kind's own fields.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/map/cltStrKindSet.h"  // the rank types
#include "common/records/DateMoney.h"
#include "common/systems/cltStrKindParts.h"


constexpr SI32 MAX_STR_KEYED_ENTRIES = 10;
constexpr size_t kStrKindPartSize = 5120;

struct sStrKeyedEntry {
    UI16 uiKey;
    UI8 uiPad[6];
    cltMoney clMoneyA;
    cltMoney clMoneyB;
};
static_assert(sizeof(sStrKeyedEntry) == 24 && std::is_trivially_copyable_v<sStrKeyedEntry>);


// The kind's part: its bytes, or the record of the kind that owns them. The markets, the stock and
// the other fee kinds begin with their fee; the rest of theirs is read by position.
union uStrKindPart {
    UI8 uiBytes[kStrKindPartSize];
    cltCityHallPart clCityHall;
    cltBankPart clBank;
    cltHousePart clHouse;
    cltRentalPart clRental;  // the land and the mine
    cltHuntPart clHunt;
    cltFeastPart clFeast;
    cltPostOfficePart clPostOffice;
    cltFee clFee;

    uStrKindPart() : uiBytes{} {}
};
static_assert(sizeof(uStrKindPart) == kStrKindPartSize && alignof(uStrKindPart) == 8);
static_assert(std::is_trivially_copyable_v<uStrKindPart>);

struct cltStrInfo {
    SI32 siStrType;
    UI8 uiPad0[4];
    cltMoney clMoney;
    SI32 siKeyedCount;
    UI8 uiPad1[4];
    sStrKeyedEntry clKeyed[MAX_STR_KEYED_ENTRIES];
    char szText[256];
    SI32 siDura;  // out of 10,000
    SI32 siValue524;
    SI16 siValue528;
    SI16 siValue530;
    SI32 siValue532;
    cltMoney clMoney2;
    uStrKindPart uiKindPart;

    cltStrInfo();

    // The typed copy; a source of a type outside the kinds copies the common part only and reports.
    void Copy(const cltStrInfo* source);
    // The keyed list, descending by key (unsigned), at most ten entries.
    void SetKeyedA(UI16 key, const cltMoney* money);
    void AddKeyedB(UI16 key, const cltMoney* money);

    cltCityHallPart* CityHall() { return &uiKindPart.clCityHall; }
    const cltCityHallPart* CityHall() const { return &uiKindPart.clCityHall; }
};
static_assert(sizeof(cltStrInfo) == 5664 && std::is_trivially_copyable_v<cltStrInfo>);
static_assert(offsetof(cltStrInfo, clMoney) == 8 && offsetof(cltStrInfo, siKeyedCount) == 16);
static_assert(offsetof(cltStrInfo, clKeyed) == 24 && offsetof(cltStrInfo, szText) == 264);
static_assert(offsetof(cltStrInfo, siDura) == 520 && offsetof(cltStrInfo, siValue532) == 532);
static_assert(offsetof(cltStrInfo, clMoney2) == 536 && offsetof(cltStrInfo, uiKindPart) == 544);
static_assert(alignof(cltStrInfo) == 8, "the kind part must hold 64-bit fields aligned");

#pragma once
// The structure information of one village structure: a common part every kind has, then a part laid
// out by the kind. It travels whole in messages and database answers; objects copy it only through
// Copy, which takes the common part and exactly the kind's own fields.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/map/cltStrKindSet.h"  // the rank types
#include "common/records/DateMoney.h"


constexpr SI32 MAX_STR_KEYED_ENTRIES = 10;
constexpr size_t kStrKindPartSize = 5120;

struct sStrKeyedEntry {
    UI16 uiKey;
    UI8 uiPad[6];
    cltMoney clMoneyA;
    cltMoney clMoneyB;
};
static_assert(sizeof(sStrKeyedEntry) == 24 && std::is_trivially_copyable_v<sStrKeyedEntry>);

// The city hall's part (2,340 bytes used): only the fields the villages read are named; the rest is
// copied by position. Packed to 4 so that its stated 2,340 bytes hold (natural alignment rounds to 2,344).
#pragma pack(push, 4)
struct cltCityHallPart {
    UI8 uiAccountBook[968];
    UI8 uiDividends[584];
    UI8 uiHiredNPC[128];
    UI8 uiEventStructures[128];
    SI32 siResidentNum;
    SI32 siTotalStock;
    SI64 siCurrentPrice;
    SI64 siIssuePrice;
    SI32 siTopValue;
    SI32 siStateValue;
    SI32 siParentVillage;
    SI32 siWarDeclare[100];
    UI8 uiDeclareDate[4];
    UI8 uiPayDate[4];
    SI16 siValues[2];
    SI16 siGodKind;
    SI16 siPad1;
    SI32 siGodLife;
    SI32 siGodMana;
    SI16 siGodLevel;
    SI16 siPad2;
    SI32 siGodMaxLife;
    SI32 siGodDate;
    SI16 siCastleKind;
    SI16 siPad3;
    SI32 siCastleLife;
    SI32 siCastleMana;
    SI16 siCastleLevel;
    SI16 siPad4;
    SI32 siCastleMaxLife;
    SI32 siCastleDate;
    SI32 siValue2304;
    SI32 siPad5;
    cltMoney clProfit;
    SI32 siChiefDate;
    SI32 siValue2324;
    SI32 siSuccessionDate;
    UI8 uiSuccessionState;
    UI8 uiPad6[3];
    SI32 siVillageScore;
};
#pragma pack(pop)
static_assert(sizeof(cltCityHallPart) == 2340 && std::is_trivially_copyable_v<cltCityHallPart>);
static_assert(offsetof(cltCityHallPart, siResidentNum) == 1808 && offsetof(cltCityHallPart, siWarDeclare) == 1844);
static_assert(offsetof(cltCityHallPart, siGodKind) == 2256 && offsetof(cltCityHallPart, siGodLevel) == 2268);
static_assert(offsetof(cltCityHallPart, siCastleKind) == 2280 && offsetof(cltCityHallPart, siCastleLevel) == 2292);
static_assert(offsetof(cltCityHallPart, clProfit) == 2312 && offsetof(cltCityHallPart, uiSuccessionState) == 2332);
static_assert(offsetof(cltCityHallPart, siVillageScore) == 2336);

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
    UI8 uiKindPart[kStrKindPartSize];

    cltStrInfo();

    // The typed copy; a source of a type outside the kinds copies the common part only and reports.
    void Copy(const cltStrInfo* source);
    // The keyed list, descending by key (unsigned), at most ten entries.
    void SetKeyedA(UI16 key, const cltMoney* money);
    void AddKeyedB(UI16 key, const cltMoney* money);

    cltCityHallPart* CityHall() { return reinterpret_cast<cltCityHallPart*>(uiKindPart); }
    const cltCityHallPart* CityHall() const { return reinterpret_cast<const cltCityHallPart*>(uiKindPart); }
};
static_assert(sizeof(cltStrInfo) == 5664 && std::is_trivially_copyable_v<cltStrInfo>);
static_assert(offsetof(cltStrInfo, clMoney) == 8 && offsetof(cltStrInfo, siKeyedCount) == 16);
static_assert(offsetof(cltStrInfo, clKeyed) == 24 && offsetof(cltStrInfo, szText) == 264);
static_assert(offsetof(cltStrInfo, siDura) == 520 && offsetof(cltStrInfo, siValue532) == 532);
static_assert(offsetof(cltStrInfo, clMoney2) == 536 && offsetof(cltStrInfo, uiKindPart) == 544);
static_assert(alignof(cltStrInfo) == 8, "the kind part must hold 64-bit fields aligned");

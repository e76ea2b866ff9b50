#pragma once
// The kinds' own parts of the structure information: each kind lays out the same 5,120 bytes as its
// record, and the parts travel whole in messages and database answers.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/DateMoney.h"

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

// The bank's part of the structure information.
struct cltBankPart {
    cltFee clFee;
    cltMoney clMoney[2];
};
static_assert(sizeof(cltBankPart) == 40 && offsetof(cltBankPart, clMoney) == 24);
static_assert(std::is_trivially_copyable_v<cltBankPart>);

// The house's part of the structure information: the offered contract and a value.
struct cltHousePart {
    cltRentContract clContract;
    SI32 siValue;
};
static_assert(sizeof(cltHousePart) == 24 && offsetof(cltHousePart, siValue) == 16);
static_assert(std::is_trivially_copyable_v<cltHousePart>);

// The land's and the mine's part of the structure information: the offered contract and two values.
struct cltRentalPart {
    cltRentContract clContract;
    SI32 siValue[2];
};
static_assert(sizeof(cltRentalPart) == 24 && offsetof(cltRentalPart, siValue) == 16);
static_assert(std::is_trivially_copyable_v<cltRentalPart>);

constexpr SI32 MAX_HUNT_ENTRIES = 10;

struct sHuntDoll {
    SI16 siItemUnique;  // 0 = empty
    SI16 siCount;
};
struct sHuntMonster {
    SI16 siKind;  // 0 = empty
    SI16 siCount;
    SI16 siLevel;  // shown, not used when spawning
};
static_assert(sizeof(sHuntDoll) == 4 && sizeof(sHuntMonster) == 6);

// The hunting ground's part of the structure information.
struct cltHuntPart {
    SI32 siValue[2];
    SI16 siCanOpen;  // 1: the dolls in stock cover every monster entry
    UI8 uiPad10[2];
    SI32 siChiefExp;  // pending
    SI64 siIncome;    // pending
    SI32 siVisitors;
    sHuntDoll clDoll[MAX_HUNT_ENTRIES];
    sHuntMonster clMonster[MAX_HUNT_ENTRIES];
};
static_assert(sizeof(cltHuntPart) == 128 && offsetof(cltHuntPart, siChiefExp) == 12 &&
              offsetof(cltHuntPart, siIncome) == 16 && offsetof(cltHuntPart, siVisitors) == 24 &&
              offsetof(cltHuntPart, clDoll) == 28 && offsetof(cltHuntPart, clMonster) == 68);
static_assert(std::is_trivially_copyable_v<cltHuntPart>);

// The party hall's part of a village's structure information.
struct cltFeastPart {
    SI64 siPrice;
    UI8 uiMenu[60];  // ten menu places: uniques, counts, served flags
    SI32 siState;    // 0 none, 1 running, 2 reserved
    SI16 siPresent[10][2];  // item unique, count
    SI32 siHostPersonID;
    char szHostName[20];
    SI16 siYear, siMonth, siDay, siHour, siMinute;
    char szText[128];
    UI8 uiPad[2];
    SI16 siDecoration[20][2];  // kind, count
};
static_assert(sizeof(cltFeastPart) == 360 && offsetof(cltFeastPart, siState) == 68 &&
              offsetof(cltFeastPart, siPresent) == 72 &&
              offsetof(cltFeastPart, siHostPersonID) == 112 && offsetof(cltFeastPart, siYear) == 136 &&
              offsetof(cltFeastPart, szText) == 146 && offsetof(cltFeastPart, siDecoration) == 276);
static_assert(std::is_trivially_copyable_v<cltFeastPart>);

// The post office's part: the money and item fees, the price of one message and of each further one.
struct cltPostOfficePart {
    cltFee clMoneyFee;
    cltFee clItemFee;
    SI64 siMsgFee;
    SI64 siFurtherFee;
};
static_assert(sizeof(cltPostOfficePart) == 64 && offsetof(cltPostOfficePart, clItemFee) == 24 &&
              offsetof(cltPostOfficePart, siMsgFee) == 48 && offsetof(cltPostOfficePart, siFurtherFee) == 56);
static_assert(std::is_trivially_copyable_v<cltPostOfficePart>);

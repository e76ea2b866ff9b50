#pragma once
// Database-manager block 300, making and enchanting: the requests the server character sends once a
// make or an enchant ran its time, their answers, the performance upgrade's answer, the village's
// share of making experience, and the bodies those answers send to the clients.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

constexpr UI16 DBMSG_RESPONSE_PERFORMANCEUPGRADEITEM = 325;
constexpr UI16 DBMSG_REQUEST_MAKEITEM = 330;
constexpr UI16 DBMSG_RESPONSE_MAKEITEM = 331;
constexpr UI16 DBMSG_REQUEST_ENCHANTITEM = 332;
constexpr UI16 DBMSG_RESPONSE_ENCHANTITEM = 333;
constexpr UI16 DBMSG_REQUEST_VILLAGEMAKEEXP = 444;

// One material a make or an enchant takes out of a slot.
struct sMakeMaterialRow {
    SI16 siPos;
    UI8 uiPad[2];
    SI32 siUnique;
    SI32 siAmount;
};
VARDUN_WIRE_RECORD(sMakeMaterialRow, 12);
static_assert(offsetof(sMakeMaterialRow, siUnique) == 4 && offsetof(sMakeMaterialRow, siAmount) == 8);

constexpr SI32 kMakeMaterialRows = 12;
constexpr SI32 kEnchantMaterialRows = 5;

// 330: the materials out of the owner's slots and the made item into one of them; the fee travels
// as its two 32-bit halves.
struct sDBRequest_MakeItem {
    sDBRequest_Head clHead{DBMSG_REQUEST_MAKEITEM, 272};
    SI32 siPersonID;
    SI32 siMaterialPersonID;
    sMakeMaterialRow clMaterial[kMakeMaterialRows];
    SI16 siOutputPos;
    UI8 uiPad0[2];
    cltItem clItem;
    UI8 bCanPile;
    UI8 bLucky;
    UI8 bObject;
    UI8 uiPad1;
    SI16 siZero;
    UI8 uiPad2[2];
    UI32 uiFeeLow;
    UI32 uiFeeHigh;
    SI16 siPaidCount;
    SI16 siOrderUnique;
    UI8 bService;
    UI8 uiPad3;
    SI16 siServerUnique;

    sDBRequest_MakeItem() {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_MAKEITEM, 272);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_MakeItem, 272);
static_assert(offsetof(sDBRequest_MakeItem, siMaterialPersonID) == 12 && offsetof(sDBRequest_MakeItem, clMaterial) == 16 &&
              offsetof(sDBRequest_MakeItem, siOutputPos) == 160 && offsetof(sDBRequest_MakeItem, clItem) == 164 &&
              offsetof(sDBRequest_MakeItem, bCanPile) == 248 && offsetof(sDBRequest_MakeItem, bObject) == 250 &&
              offsetof(sDBRequest_MakeItem, siZero) == 252 && offsetof(sDBRequest_MakeItem, uiFeeLow) == 256 &&
              offsetof(sDBRequest_MakeItem, siPaidCount) == 264 && offsetof(sDBRequest_MakeItem, siOrderUnique) == 266 &&
              offsetof(sDBRequest_MakeItem, bService) == 268 && offsetof(sDBRequest_MakeItem, siServerUnique) == 270);

// 331: the receiver's slot after a make (result 1 or 3 made, 2 failed with the slot restored).
struct sDBResponse_MakeItem {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siPersonID;
    SI32 siReceiverPersonID;
    SI16 siItemPos;
    SI16 siMadeNum;
    cltItem clItem;
    UI8 bLucky;
    UI8 uiPad0;
    SI16 siShopTool;
    SI64 siChangedMoney;
    SI64 siMakerMoney;
    SI64 siReceiverMoney;
    SI16 siAddBackCount;
    SI16 siOrderUnique;
    UI8 bNoExp;
    UI8 uiPad1[3];
};
VARDUN_WIRE_RECORD(sDBResponse_MakeItem, 144);
static_assert(offsetof(sDBResponse_MakeItem, siResult) == 8 && offsetof(sDBResponse_MakeItem, siReceiverPersonID) == 16 &&
              offsetof(sDBResponse_MakeItem, siItemPos) == 20 && offsetof(sDBResponse_MakeItem, siMadeNum) == 22 &&
              offsetof(sDBResponse_MakeItem, clItem) == 24 && offsetof(sDBResponse_MakeItem, bLucky) == 108 &&
              offsetof(sDBResponse_MakeItem, siShopTool) == 110 && offsetof(sDBResponse_MakeItem, siChangedMoney) == 112 &&
              offsetof(sDBResponse_MakeItem, siReceiverMoney) == 128 && offsetof(sDBResponse_MakeItem, siAddBackCount) == 136 &&
              offsetof(sDBResponse_MakeItem, siOrderUnique) == 138 && offsetof(sDBResponse_MakeItem, bNoExp) == 140);

// 332: the materials, the fee and the item after the roll (1 success, 0 nothing, -1 a level lost,
// -2 destroyed).
struct sDBRequest_EnchantItem {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siPersonID;
    SI32 siOwnerPersonID;
    sMakeMaterialRow clMaterial[kEnchantMaterialRows];
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
    UI32 uiFeeLow;
    UI32 uiFeeHigh;
    UI8 bObject;
    UI8 uiPad1[95];

    sDBRequest_EnchantItem() {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_ENCHANTITEM, 272);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_EnchantItem, 272);
static_assert(offsetof(sDBRequest_EnchantItem, siPersonID) == 12 && offsetof(sDBRequest_EnchantItem, clMaterial) == 20 &&
              offsetof(sDBRequest_EnchantItem, siItemPos) == 80 && offsetof(sDBRequest_EnchantItem, clItem) == 84 &&
              offsetof(sDBRequest_EnchantItem, uiFeeLow) == 168 && offsetof(sDBRequest_EnchantItem, bObject) == 176);

// 333: the owner's slot after an enchant (mode 1 done, 2 refused with the slot restored).
struct sDBResponse_EnchantItem {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siMode;
    SI32 siPersonID;
    SI32 siOwnerPersonID;
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
    SI64 siChangedMoney;
    SI64 siPersonMoney;
    SI64 siOwnerMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_EnchantItem, 136);
static_assert(offsetof(sDBResponse_EnchantItem, siMode) == 12 && offsetof(sDBResponse_EnchantItem, siOwnerPersonID) == 20 &&
              offsetof(sDBResponse_EnchantItem, siItemPos) == 24 && offsetof(sDBResponse_EnchantItem, clItem) == 28 &&
              offsetof(sDBResponse_EnchantItem, clItem) + offsetof(cltItem, siEnchantLevel) == 46 &&
              offsetof(sDBResponse_EnchantItem, siChangedMoney) == 112 && offsetof(sDBResponse_EnchantItem, siOwnerMoney) == 128);

// 325: an item upgraded with a scroll, and the scroll's slot after it.
struct sDBResponse_PerformanceUpgradeItem {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siCharID;
    SI32 siPersonID;
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
    SI16 siScrollPos;
    UI8 uiPad1[2];
    cltItem clScroll;
};
VARDUN_WIRE_RECORD(sDBResponse_PerformanceUpgradeItem, 196);
static_assert(offsetof(sDBResponse_PerformanceUpgradeItem, siCharID) == 12 &&
              offsetof(sDBResponse_PerformanceUpgradeItem, siItemPos) == 20 &&
              offsetof(sDBResponse_PerformanceUpgradeItem, clItem) == 24 &&
              offsetof(sDBResponse_PerformanceUpgradeItem, siScrollPos) == 108 &&
              offsetof(sDBResponse_PerformanceUpgradeItem, clScroll) == 112);

// 444: the maker's home village takes a hundredth of the skill experience.
struct sDBRequest_VillageMakeExp {
    sDBRequest_Head clHead{DBMSG_REQUEST_VILLAGEMAKEEXP, 20};
    SI32 siPersonID;
    SI32 siExp;
    SI32 siVillage;

    sDBRequest_VillageMakeExp(SI32 personId, SI32 exp, SI32 village) : siPersonID(personId), siExp(exp), siVillage(village) {}
};
VARDUN_WIRE_RECORD(sDBRequest_VillageMakeExp, 20);
static_assert(offsetof(sDBRequest_VillageMakeExp, siExp) == 12 && offsetof(sDBRequest_VillageMakeExp, siVillage) == 16);

// 323: the made item with the count made, the experience, the skill, the skill experience and the
// maker's making record.
struct sMakeItemResultBody {
    cltItem clItem;
    SI32 siExp;
    SI32 siSkill;
    SI32 siSkillExp;
    SI32 siMakeLogValue;
};
VARDUN_WIRE_RECORD(sMakeItemResultBody, 100);
static_assert(offsetof(sMakeItemResultBody, siExp) == 84 && offsetof(sMakeItemResultBody, siMakeLogValue) == 96);

// 7017: the maker's order at a shop was served.
struct sMakeOrderDoneBody {
    SI16 siCharID;
    SI16 siOne;
    SI32 siOrderUnique;
    SI32 siCount;
};
VARDUN_WIRE_RECORD(sMakeOrderDoneBody, 12);

// 7009: a shop closed (reason 2: its making order is complete).
struct sShopClosedBody {
    SI32 siCharUnique;
    SI32 siPersonID;
    SI16 siReason;
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(sShopClosedBody, 12);

// 8089: the item quest's progress.
struct sItemQuestProgressBody {
    SI32 siQuestID;
    SI32 siProgress;
    UI8 uiKind;
    UI8 uiPad[3];
};
VARDUN_WIRE_RECORD(sItemQuestProgressBody, 12);

// 322: the upgraded item's slot and the scroll's slot.
struct sPerformanceUpgradeBody {
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
    SI16 siScrollPos;
    UI8 uiPad1[2];
    cltItem clScroll;
};
VARDUN_WIRE_RECORD(sPerformanceUpgradeBody, 176);
static_assert(offsetof(sPerformanceUpgradeBody, siScrollPos) == 88 && offsetof(sPerformanceUpgradeBody, clScroll) == 92);

// 310: a scroll used on an object item: the scroll's slot and unique, the target's slot and the
// client's copy of the target.
constexpr UI16 GAMEMSG_REQUEST_USESCROLL = 310;
struct sUseScrollBody {
    SI16 siScrollPos;
    SI16 siScrollUnique;
    SI16 siTargetPos;
    UI8 uiPad[2];
    cltItem clTarget;
};
VARDUN_WIRE_RECORD(sUseScrollBody, 92);
static_assert(offsetof(sUseScrollBody, clTarget) == 8);

// 334: the scroll out of its slot and the upgraded target into its own.
constexpr UI16 DBMSG_REQUEST_USESCROLL = 334;
struct sDBRequest_UseScroll {
    sDBRequest_Head clHead{DBMSG_REQUEST_USESCROLL, 104};
    UI32 uiPersonID = 0;
    SI16 siScrollPos = 0;
    SI16 siScrollUnique = 0;
    SI16 siTargetPos = 0;
    UI8 uiPad[2] = {};
    cltItem clTarget{};
};
VARDUN_WIRE_RECORD(sDBRequest_UseScroll, 104);
static_assert(offsetof(sDBRequest_UseScroll, siScrollPos) == 12 && offsetof(sDBRequest_UseScroll, siTargetPos) == 16 &&
              offsetof(sDBRequest_UseScroll, clTarget) == 20);

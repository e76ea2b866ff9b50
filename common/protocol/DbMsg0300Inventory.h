#pragma once
// Database-manager block 300, the inventory: the uses and additions the server character sends in
// batches, the requests of its item-use frame, the answers that give back a slot's new content, and
// the game messages those answers send to the person's own client.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/protocol/Msg5200NPCTradeBodies.h"
#include "common/records/PersonBasicInfo.h"
#include "common/records/RecordBase.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 DBMSG_REQUEST_DELBUF = 107;
constexpr UI16 DBMSG_REQUEST_USEDATEITEM = 357;
constexpr UI16 DBMSG_REQUEST_OPENBOXITEM = 363;
constexpr UI16 DBMSG_REQUEST_SUMMONUSEITEM = 381;

constexpr UI16 DBMSG_RESPONSE_INPUTITEMTOPERSON = 301;
constexpr UI16 DBMSG_RESPONSE_SETPERSONITEM = 303;
constexpr UI16 DBMSG_RESPONSE_MOVEITEM = 305;
constexpr UI16 DBMSG_RESPONSE_ITEMCHANGELOG = 319;
constexpr UI16 DBMSG_RESPONSE_EXCHANGEITEM = 323;
constexpr UI16 DBMSG_RESPONSE_DROPITEM = 329;
constexpr UI16 DBMSG_RESPONSE_CONVERTITEM = 335;
constexpr UI16 DBMSG_RESPONSE_UPDATEITEM = 336;
constexpr UI16 DBMSG_RESPONSE_USEDATEITEM = 358;
constexpr UI16 DBMSG_RESPONSE_SETITEMVALUE = 360;
constexpr UI16 DBMSG_RESPONSE_ITEMSTATCHANGE = 362;
constexpr UI16 DBMSG_RESPONSE_GMITEMLOG = 366;
constexpr UI16 DBMSG_RESPONSE_ENCHANTNOTICE100 = 368;
constexpr UI16 DBMSG_RESPONSE_ENCHANTNOTICE110 = 370;

// The set-item state goes out as the four values of 7617 and an item's two values as 5213
// (GAMEMSG_RESPONSE_SETITEMSTATE and GAMEMSG_RESPONSE_RPBUY, SharedTypes.h).

// 308: items of a slot used up (the item's count is the number used).
struct sDBRequest_UseItem {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
    SI16 siUseReason;
    UI8 uiPad1[2];

    sDBRequest_UseItem(UI16 charId, SI32 personId, SI16 pos, const cltItem& item, SI16 reason);
};
VARDUN_WIRE_RECORD(sDBRequest_UseItem, 104);
static_assert(offsetof(sDBRequest_UseItem, siPersonID) == 8 && offsetof(sDBRequest_UseItem, siItemPos) == 12 &&
              offsetof(sDBRequest_UseItem, clItem) == 16 && offsetof(sDBRequest_UseItem, siUseReason) == 100);

// 381: ammunition a summon spent out of its item list.
struct sDBRequest_SummonUseItem {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siSummonID;
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
    SI16 siValue;
    UI8 uiPad1[2];

    sDBRequest_SummonUseItem(UI16 charId, SI32 personId, SI32 summonId, SI16 pos, const cltItem& item);
};
VARDUN_WIRE_RECORD(sDBRequest_SummonUseItem, 108);
static_assert(offsetof(sDBRequest_SummonUseItem, siPersonID) == 8 && offsetof(sDBRequest_SummonUseItem, siSummonID) == 12 &&
              offsetof(sDBRequest_SummonUseItem, siItemPos) == 16 && offsetof(sDBRequest_SummonUseItem, clItem) == 20 &&
              offsetof(sDBRequest_SummonUseItem, siValue) == 104);

// 107: a buff entry taken off a person.
struct sDBRequest_DelBuf {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siIndex;
    stBuf clBuf;
    UI8 uiPad[100];  // the stated 128 bytes

    sDBRequest_DelBuf(SI32 personId, SI32 index, const stBuf& buf);
};
VARDUN_WIRE_RECORD(sDBRequest_DelBuf, 128);
static_assert(offsetof(sDBRequest_DelBuf, siPersonID) == 8 && offsetof(sDBRequest_DelBuf, siIndex) == 12 &&
              offsetof(sDBRequest_DelBuf, clBuf) == 16);

// 357: an item that extends a dated service of the person.
struct sDBRequest_UseDateItem {
    sDBRequest_Head clHead;
    SI32 siCharUnique;
    SI32 siPersonID;
    SI32 siOne;
    SI32 siDate[5];  // premium, combat, item making, bullets, summon stamina; 0 unchanged
    cltItem clItem;
    SI16 siItemPos;
    SI16 siKind;

    sDBRequest_UseDateItem(SI32 charUnique, SI32 personId, const cltItem& item, SI16 pos, SI16 kind);
};
VARDUN_WIRE_RECORD(sDBRequest_UseDateItem, 128);
static_assert(offsetof(sDBRequest_UseDateItem, siCharUnique) == 8 && offsetof(sDBRequest_UseDateItem, siPersonID) == 12 &&
              offsetof(sDBRequest_UseDateItem, siOne) == 16 && offsetof(sDBRequest_UseDateItem, siDate) == 20 &&
              offsetof(sDBRequest_UseDateItem, clItem) == 40 && offsetof(sDBRequest_UseDateItem, siItemPos) == 124 &&
              offsetof(sDBRequest_UseDateItem, siKind) == 126);

// 363: a used item that turns into one or two other items.
struct sDBRequest_OpenBoxItem {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siUsedPos;
    UI8 uiPad0[2];
    cltItem clUsed;
    SI16 siValue;
    UI8 uiPad1[2];
    cltItem clEmpty;
    SI16 siPos1;
    UI8 uiPad2[2];
    cltItem clItem1;
    UI8 bNotObject1;
    UI8 bIsObject1;
    SI16 siPos2;
    cltItem clItem2;
    UI8 bIsObject2;
    UI8 bNotObject2;
    UI8 uiPad3[2];

    sDBRequest_OpenBoxItem(SI32 personId, SI16 usedPos, const cltItem& used);
};
VARDUN_WIRE_RECORD(sDBRequest_OpenBoxItem, 368);
static_assert(offsetof(sDBRequest_OpenBoxItem, siPersonID) == 8 && offsetof(sDBRequest_OpenBoxItem, siUsedPos) == 12 &&
              offsetof(sDBRequest_OpenBoxItem, clUsed) == 16 && offsetof(sDBRequest_OpenBoxItem, siValue) == 100 &&
              offsetof(sDBRequest_OpenBoxItem, clEmpty) == 104 && offsetof(sDBRequest_OpenBoxItem, siPos1) == 188 &&
              offsetof(sDBRequest_OpenBoxItem, clItem1) == 192 && offsetof(sDBRequest_OpenBoxItem, bNotObject1) == 276 &&
              offsetof(sDBRequest_OpenBoxItem, bIsObject1) == 277 && offsetof(sDBRequest_OpenBoxItem, siPos2) == 278 &&
              offsetof(sDBRequest_OpenBoxItem, clItem2) == 280 && offsetof(sDBRequest_OpenBoxItem, bIsObject2) == 364 &&
              offsetof(sDBRequest_OpenBoxItem, bNotObject2) == 365);

// ---- the box openings' answers ----
constexpr UI16 DBMSG_RESPONSE_OPENBOXITEM = 364;
constexpr UI16 DBMSG_RESPONSE_ITEMUSEVALUES = 9056;
constexpr UI16 DBMSG_RESPONSE_OPENKEYBOX = 9059;
constexpr UI16 DBMSG_RESPONSE_NEWYEARBOX = 9089;

// 364: a box opened: the box's slot, the key's, the prize's and a second prize's, each with its new
// content, and two values passed on to the client.
struct sDBResponse_OpenBoxItem {
    sDBRequest_Head clHead;
    SI32 siResult;  // 1: opened
    SI32 siPersonID;
    SI16 siBoxPos;
    UI8 uiPad0[2];
    cltItem clBox;  // its unique names the box
    SI16 siKeyPos;
    UI8 uiPad1[2];
    cltItem clKey;
    SI16 siPrizePos;
    UI8 uiPad2[2];
    cltItem clPrize;
    SI32 siPrizeValue;
    SI16 siSecondPos;
    UI8 uiPad3[2];
    cltItem clSecond;
    SI32 siSecondValue;
};
VARDUN_WIRE_RECORD(sDBResponse_OpenBoxItem, 376);
static_assert(offsetof(sDBResponse_OpenBoxItem, siPersonID) == 12 && offsetof(sDBResponse_OpenBoxItem, siBoxPos) == 16 &&
              offsetof(sDBResponse_OpenBoxItem, clBox) == 20 && offsetof(sDBResponse_OpenBoxItem, siKeyPos) == 104 &&
              offsetof(sDBResponse_OpenBoxItem, clKey) == 108 && offsetof(sDBResponse_OpenBoxItem, siPrizePos) == 192 &&
              offsetof(sDBResponse_OpenBoxItem, clPrize) == 196 && offsetof(sDBResponse_OpenBoxItem, siPrizeValue) == 280 &&
              offsetof(sDBResponse_OpenBoxItem, siSecondPos) == 284 && offsetof(sDBResponse_OpenBoxItem, clSecond) == 288 &&
              offsetof(sDBResponse_OpenBoxItem, siSecondValue) == 372);

// 9056: the values the database decided for an item used (13334, 13339).
struct sDBResponse_ItemUseValues {
    sDBRequest_Head clHead;
    SI32 siResult;  // not tested
    SI32 siCharID;
    SI32 siValue[4];
    SI16 siValue5;
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(sDBResponse_ItemUseValues, 36);
static_assert(offsetof(sDBResponse_ItemUseValues, siCharID) == 12 && offsetof(sDBResponse_ItemUseValues, siValue) == 16 &&
              offsetof(sDBResponse_ItemUseValues, siValue5) == 32);

// 9059: a key box opened: the box's slot and the prize's with their new contents, the box as used
// and the prize handed out.
struct sDBResponse_OpenKeyBox {
    sDBRequest_Head clHead;
    SI32 siResult;  // 1 and more: opened
    SI32 siPersonID;
    SI32 siCharID;
    SI16 siBoxPos;
    UI8 uiPad0[2];
    cltItem clBox;
    SI16 siPrizePos;
    UI8 uiPad1[2];
    cltItem clPrizeSlot;
    cltItem clBoxUsed;
    cltItem clPrize;
};
VARDUN_WIRE_RECORD(sDBResponse_OpenKeyBox, 364);
static_assert(offsetof(sDBResponse_OpenKeyBox, siCharID) == 16 && offsetof(sDBResponse_OpenKeyBox, siBoxPos) == 20 &&
              offsetof(sDBResponse_OpenKeyBox, clBox) == 24 && offsetof(sDBResponse_OpenKeyBox, siPrizePos) == 108 &&
              offsetof(sDBResponse_OpenKeyBox, clPrizeSlot) == 112 && offsetof(sDBResponse_OpenKeyBox, clBoxUsed) == 196 &&
              offsetof(sDBResponse_OpenKeyBox, clPrize) == 280);

// 9089: the New-Year select box: the box as used, the item got, the index chosen, and the two slots
// with their new contents.
struct sDBResponse_NewYearBox {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siCharID;
    SI32 siResult;  // 1: opened
    cltItem clBox;
    cltItem clGot;
    SI16 siSelectIndex;
    UI8 uiPad0[2];
    cltItem clItem1;
    SI16 siPos1;
    UI8 uiPad1[2];
    cltItem clItem2;
    SI16 siPos2;
    SI16 siGotNum;
};
VARDUN_WIRE_RECORD(sDBResponse_NewYearBox, 368);
static_assert(offsetof(sDBResponse_NewYearBox, siCharID) == 12 && offsetof(sDBResponse_NewYearBox, siResult) == 16 &&
              offsetof(sDBResponse_NewYearBox, clBox) == 20 && offsetof(sDBResponse_NewYearBox, clGot) == 104 &&
              offsetof(sDBResponse_NewYearBox, siSelectIndex) == 188 && offsetof(sDBResponse_NewYearBox, clItem1) == 192 &&
              offsetof(sDBResponse_NewYearBox, siPos1) == 276 && offsetof(sDBResponse_NewYearBox, clItem2) == 280 &&
              offsetof(sDBResponse_NewYearBox, siPos2) == 364 && offsetof(sDBResponse_NewYearBox, siGotNum) == 366);

// 254: the food eaten and the hunger after it.
struct sEatFoodBody {
    SI16 siUnique;
    SI16 siHunger;
};
VARDUN_WIRE_RECORD(sEatFoodBody, 4);

// ---- the answers ----

// The head of every answer: the header, the character id at 6, the result at 8.
struct sDBResponse_ItemHead {
    sDBRequest_Head clHead;
    SI32 siResult;
};
VARDUN_WIRE_RECORD(sDBResponse_ItemHead, 12);

// 301: an item put into a slot for an input reason.
struct sDBResponse_InputItemToPerson {
    sDBResponse_ItemHead clHead;
    SI32 siPersonID;
    UI8 uiReserved[84];
    SI16 siItemPos;
    SI16 siInputReason;
    SI16 siCount;
    UI8 uiPad[2];
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sDBResponse_InputItemToPerson, 192);
static_assert(offsetof(sDBResponse_InputItemToPerson, siPersonID) == 12 &&
              offsetof(sDBResponse_InputItemToPerson, siItemPos) == 100 &&
              offsetof(sDBResponse_InputItemToPerson, siInputReason) == 102 &&
              offsetof(sDBResponse_InputItemToPerson, siCount) == 104 &&
              offsetof(sDBResponse_InputItemToPerson, clItem) == 108);

// 303, 336: one slot and its new content.
struct sDBResponse_OneSlot {
    sDBResponse_ItemHead clHead;
    SI32 siPersonID;
    SI16 siItemPos;
    UI8 uiPad[2];
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sDBResponse_OneSlot, 104);
static_assert(offsetof(sDBResponse_OneSlot, siPersonID) == 12 && offsetof(sDBResponse_OneSlot, siItemPos) == 16 &&
              offsetof(sDBResponse_OneSlot, clItem) == 20);

// 305, 335, 368, 370: two slots and their new contents.
struct sDBResponse_TwoSlots {
    sDBResponse_ItemHead clHead;
    SI32 siPersonID;
    SI16 siPosA;
    UI8 uiPad0[2];
    cltItem clItemA;
    SI16 siPosB;
    UI8 uiPad1[2];
    cltItem clItemB;
};
VARDUN_WIRE_RECORD(sDBResponse_TwoSlots, 192);
static_assert(offsetof(sDBResponse_TwoSlots, siPosA) == 16 && offsetof(sDBResponse_TwoSlots, clItemA) == 20 &&
              offsetof(sDBResponse_TwoSlots, siPosB) == 104 && offsetof(sDBResponse_TwoSlots, clItemB) == 108);

// 319: a change log kept; 366: a game master's item log kept.
struct sDBResponse_ItemLogHead {
    sDBResponse_ItemHead clHead;
    SI32 siPersonID;
};
VARDUN_WIRE_RECORD(sDBResponse_ItemLogHead, 16);

// 323: two slots exchanged, with the village city hall's money afterwards.
struct sDBResponse_ExchangeItem {
    sDBResponse_ItemHead clHead;
    SI32 siCharID;
    SI32 siPersonID;
    SI16 siPosA;
    UI8 uiPad0[2];
    cltItem clItemA;
    SI16 siPosB;
    UI8 uiPad1[2];
    cltItem clItemB;
    SI32 siVillage;
    SI64 siCityHallMoney;
    UI8 bFlag;
    UI8 uiPad2[7];
};
VARDUN_WIRE_RECORD(sDBResponse_ExchangeItem, 216);
static_assert(offsetof(sDBResponse_ExchangeItem, siCharID) == 12 && offsetof(sDBResponse_ExchangeItem, siPersonID) == 16 &&
              offsetof(sDBResponse_ExchangeItem, siPosA) == 20 && offsetof(sDBResponse_ExchangeItem, clItemA) == 24 &&
              offsetof(sDBResponse_ExchangeItem, siPosB) == 108 && offsetof(sDBResponse_ExchangeItem, clItemB) == 112 &&
              offsetof(sDBResponse_ExchangeItem, siVillage) == 196 &&
              offsetof(sDBResponse_ExchangeItem, siCityHallMoney) == 200 && offsetof(sDBResponse_ExchangeItem, bFlag) == 208);

// 329: a slot's new content after a drop, the dropped item and where it lies.
struct sDBResponse_DropItem {
    sDBResponse_ItemHead clHead;
    SI32 siPersonID;
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
    cltItem clDropped;
    SI16 siMapIndex;
    SI16 siX;
    SI16 siY;
    UI8 uiPad1[2];
};
VARDUN_WIRE_RECORD(sDBResponse_DropItem, 196);
static_assert(offsetof(sDBResponse_DropItem, clItem) == 20 && offsetof(sDBResponse_DropItem, clDropped) == 104 &&
              offsetof(sDBResponse_DropItem, siMapIndex) == 188 && offsetof(sDBResponse_DropItem, siX) == 190 &&
              offsetof(sDBResponse_DropItem, siY) == 192);

// 358: a dated service extended.
struct sDBResponse_UseDateItem {
    sDBResponse_ItemHead clHead;
    SI32 siCharID;
    SI32 siPersonID;
    UI8 bServiceFlag;
    UI8 uiPad0[3];
    SI32 siDate[5];
    cltItem clItem;
    SI16 siItemPos;
    UI8 uiKind;
    UI8 uiPad1;
};
VARDUN_WIRE_RECORD(sDBResponse_UseDateItem, 132);
static_assert(offsetof(sDBResponse_UseDateItem, siCharID) == 12 && offsetof(sDBResponse_UseDateItem, siPersonID) == 16 &&
              offsetof(sDBResponse_UseDateItem, bServiceFlag) == 20 && offsetof(sDBResponse_UseDateItem, siDate) == 24 &&
              offsetof(sDBResponse_UseDateItem, clItem) == 44 && offsetof(sDBResponse_UseDateItem, siItemPos) == 128 &&
              offsetof(sDBResponse_UseDateItem, uiKind) == 130);

// 360: a slot's item with two values.
struct sDBResponse_SetItemValue {
    sDBResponse_OneSlot clSlot;
    SI32 siValue1;
    SI32 siValue2;
};
VARDUN_WIRE_RECORD(sDBResponse_SetItemValue, 112);
static_assert(offsetof(sDBResponse_SetItemValue, siValue1) == 104 && offsetof(sDBResponse_SetItemValue, siValue2) == 108);

// 362: a slot's item and an item statistic to add.
struct sDBResponse_ItemStatChange {
    sDBResponse_ItemHead clHead;
    SI32 siPersonID;
    SI16 siItemPos;
    UI8 uiPad0[2];
    SI16 siStatUnique;
    SI16 siStatAmount;
    UI8 uiPad1[80];
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sDBResponse_ItemStatChange, 188);
static_assert(offsetof(sDBResponse_ItemStatChange, siStatUnique) == 20 &&
              offsetof(sDBResponse_ItemStatChange, siStatAmount) == 22 && offsetof(sDBResponse_ItemStatChange, clItem) == 104);

// ---- game messages to the person's own client ----

// 7617: the set-item state.
struct sSetItemStateBody {
    SI16 siKind1, siStep1, siKind2, siStep2;
};
VARDUN_WIRE_RECORD(sSetItemStateBody, 8);

// 320: two exchanged slots.
struct sExchangeItemBody {
    SI16 siPosA;
    UI8 uiPad0[2];
    cltItem clItemA;
    SI16 siPosB;
    UI8 uiPad1[2];
    cltItem clItemB;
    UI8 bFlag;
    UI8 uiPad2[3];
};
VARDUN_WIRE_RECORD(sExchangeItemBody, 180);
static_assert(offsetof(sExchangeItemBody, clItemA) == 4 && offsetof(sExchangeItemBody, siPosB) == 88 &&
              offsetof(sExchangeItemBody, clItemB) == 92 && offsetof(sExchangeItemBody, bFlag) == 176);

// 324: an enchant notice of a kind.
struct sEnchantNoticeBody {
    cltItem clItem;
    SI32 siKind;
};
VARDUN_WIRE_RECORD(sEnchantNoticeBody, 88);

// 331: a dated service's new dates and the slot's content.
struct sUseDateItemBody {
    SI32 siItemPos;
    cltItem clItem;
    UI8 bServiceFlag;
    UI8 uiPad0[3];
    SI32 siDate[5];
    UI8 uiKind;
    UI8 uiPad1[3];
};
VARDUN_WIRE_RECORD(sUseDateItemBody, 116);
static_assert(offsetof(sUseDateItemBody, clItem) == 4 && offsetof(sUseDateItemBody, bServiceFlag) == 88 &&
              offsetof(sUseDateItemBody, siDate) == 92 && offsetof(sUseDateItemBody, uiKind) == 112);

// 5213: two values of an item (the count and the points left) and the slot's content.
using sItemValueBody = sMsgRPBought;

// ---- the item requests of the client-request handlers ----
constexpr UI16 DBMSG_REQUEST_MOVEITEM = 304;
constexpr UI16 DBMSG_REQUEST_SETITEM = 318;
constexpr UI16 DBMSG_REQUEST_REPAIRITEM = 326;
constexpr UI16 DBMSG_REQUEST_DROPITEM = 328;
constexpr UI16 DBMSG_REQUEST_STORAGEBOXQUERY1 = 348;
constexpr UI16 DBMSG_REQUEST_STORAGEBOXQUERY2 = 350;
constexpr UI16 DBMSG_REQUEST_EXTENDITEMDAYS = 367;
constexpr UI16 DBMSG_REQUEST_CHANGEWEAPONVALUE = 369;
constexpr UI16 DBMSG_REQUEST_PUTINTOSTORAGEBOX = 371;
constexpr UI16 DBMSG_REQUEST_TAKEFROMSTORAGEBOX = 373;
constexpr UI16 DBMSG_REQUEST_SUMMONEQUIP = 377;
constexpr UI16 DBMSG_REQUEST_SUMMONUNEQUIP = 379;

// The head of these requests: the character id and the person id.
inline sDBRequest_Head ItemRequestHead(UI16 type, UI16 size, UI16 charId) {
    sDBRequest_Head head(type, size);
    head.usCharID = charId;
    return head;
}

// 304: an item (with the count that moves) from a slot onto another; the stack flag is set when
// both sides can pile.
struct sDBRequest_MoveItem {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siFromPos;
    UI8 uiPad0[2];
    cltItem clFromItem;
    UI8 bCanPile;
    UI8 uiPad1;
    SI16 siToPos;
    cltItem clToItem;

    sDBRequest_MoveItem(UI16 charId, SI32 personId, SI16 from, const cltItem& item, bool canPile, SI16 to,
                        const cltItem& toItem) {
        ZeroRecord(this);
        clHead = ItemRequestHead(DBMSG_REQUEST_MOVEITEM, sizeof *this, charId);
        siPersonID = personId, siFromPos = from, clFromItem = item, bCanPile = canPile ? 1 : 0;
        siToPos = to, clToItem = toItem;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_MoveItem, 188);
static_assert(offsetof(sDBRequest_MoveItem, siFromPos) == 12 && offsetof(sDBRequest_MoveItem, clFromItem) == 16 &&
              offsetof(sDBRequest_MoveItem, bCanPile) == 100 && offsetof(sDBRequest_MoveItem, siToPos) == 102 &&
              offsetof(sDBRequest_MoveItem, clToItem) == 104);

// 328: an item dropped from a slot onto a tile.
struct sDBRequest_DropItem {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
    SI16 siMapIndex;
    SI16 siX;
    SI16 siY;
    UI8 uiPad1[2];

    sDBRequest_DropItem(UI16 charId, SI32 personId, SI16 pos, const cltItem& item, SI16 map, SI16 x, SI16 y) {
        ZeroRecord(this);
        clHead = ItemRequestHead(DBMSG_REQUEST_DROPITEM, sizeof *this, charId);
        siPersonID = personId, siItemPos = pos, clItem = item, siMapIndex = map, siX = x, siY = y;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_DropItem, 108);
static_assert(offsetof(sDBRequest_DropItem, clItem) == 16 && offsetof(sDBRequest_DropItem, siMapIndex) == 100 &&
              offsetof(sDBRequest_DropItem, siY) == 104);

// 318: a slot's new item.
struct sDBRequest_SetItem {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;

    sDBRequest_SetItem(UI16 charId, SI32 personId, SI16 pos, const cltItem& item) {
        ZeroRecord(this);
        clHead = ItemRequestHead(DBMSG_REQUEST_SETITEM, sizeof *this, charId);
        siPersonID = personId, siItemPos = pos, clItem = item;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SetItem, 100);
static_assert(offsetof(sDBRequest_SetItem, clItem) == 16);

// 367 and 369: a changed item and the item consumed for it (its unique, count 1).
struct sDBRequest_ChangeItemPair {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
    SI16 siUsedPos;
    UI8 uiPad1[2];
    cltItem clUsedItem;

    sDBRequest_ChangeItemPair(UI16 type, UI16 charId, SI32 personId, SI16 pos, const cltItem& item, SI16 usedPos,
                              const cltItem& used) {
        ZeroRecord(this);
        clHead = ItemRequestHead(type, sizeof *this, charId);
        siPersonID = personId, siItemPos = pos, clItem = item, siUsedPos = usedPos, clUsedItem = used;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_ChangeItemPair, 188);
static_assert(offsetof(sDBRequest_ChangeItemPair, siUsedPos) == 100 && offsetof(sDBRequest_ChangeItemPair, clUsedItem) == 104);

// 326: a repaired item, the repairer (0 an NPC), the fee and the NPC's map type (0 without one).
struct sDBRequest_RepairItem {
    sDBRequest_Head clHead;
    UI32 uiPersonID;
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
    UI32 uiRepairerPersonID;
    SI64 siFee;
    UI32 uiMapType;
    UI8 uiPad1[4];

    sDBRequest_RepairItem(UI16 charId, SI32 personId, SI16 pos, const cltItem& item, SI32 repairer, SI64 fee,
                          SI32 mapType) {
        ZeroRecord(this);
        clHead = ItemRequestHead(DBMSG_REQUEST_REPAIRITEM, sizeof *this, charId);
        uiPersonID = static_cast<UI32>(personId), siItemPos = pos, clItem = item;
        uiRepairerPersonID = static_cast<UI32>(repairer), siFee = fee, uiMapType = static_cast<UI32>(mapType);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_RepairItem, 120);
static_assert(offsetof(sDBRequest_RepairItem, uiRepairerPersonID) == 100 && offsetof(sDBRequest_RepairItem, siFee) == 104 &&
              offsetof(sDBRequest_RepairItem, uiMapType) == 112);

// 371 and 373: an inventory slot and its item, a box slot and its item, the box.
struct sDBRequest_StorageBox {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
    SI16 siBoxPos;
    UI8 uiPad1[2];
    cltItem clBoxItem;
    UI8 uiBox;
    UI8 uiPad2[3];

    sDBRequest_StorageBox(UI16 type, UI16 charId, SI32 personId, SI16 pos, const cltItem& item, SI16 boxPos,
                          const cltItem& boxItem, UI8 box) {
        ZeroRecord(this);
        clHead = ItemRequestHead(type, sizeof *this, charId);
        siPersonID = personId, siItemPos = pos, clItem = item, siBoxPos = boxPos, clBoxItem = boxItem, uiBox = box;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_StorageBox, 192);
static_assert(offsetof(sDBRequest_StorageBox, siBoxPos) == 100 && offsetof(sDBRequest_StorageBox, clBoxItem) == 104 &&
              offsetof(sDBRequest_StorageBox, uiBox) == 188);

// 348 and 350: the box lists asked with no character named.
struct sDBRequest_StorageBoxQuery {
    sPacketHeader clHeader;
    UI8 uiZero[4];

    explicit sDBRequest_StorageBoxQuery(UI16 type) {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = type;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_StorageBoxQuery, 9);

// 377 and 379: an item from one side to a summon's equipment or back (377: inventory slot and item,
// then the equipment slot and the summon's item there; 379 the other way round).
struct sDBRequest_SummonItem {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    UI32 uiSummonID;
    SI16 siFromPos;
    UI8 uiPad0[2];
    cltItem clFromItem;
    UI8 bCanPile;
    UI8 uiPad1;
    SI16 siToPos;
    cltItem clToItem;
};
VARDUN_WIRE_RECORD(sDBRequest_SummonItem, 192);
static_assert(offsetof(sDBRequest_SummonItem, uiSummonID) == 12 && offsetof(sDBRequest_SummonItem, siFromPos) == 16 &&
              offsetof(sDBRequest_SummonItem, clFromItem) == 20 && offsetof(sDBRequest_SummonItem, bCanPile) == 104 &&
              offsetof(sDBRequest_SummonItem, siToPos) == 106 && offsetof(sDBRequest_SummonItem, clToItem) == 108);

// ---- the summon answers ----
constexpr UI16 DBMSG_RESPONSE_SUMMONACTION = 344;
constexpr UI16 DBMSG_RESPONSE_SUMMONREVIVE = 346;
constexpr UI16 DBMSG_RESPONSE_SUMMONEVOLVE = 348;
constexpr UI16 DBMSG_RESPONSE_SUMMONSCROLL = 350;
constexpr UI16 DBMSG_RESPONSE_SUMMONABILITYINIT = 352;
constexpr UI16 DBMSG_RESPONSE_SUMMONSETTING = 354;
constexpr UI16 DBMSG_RESPONSE_BUYSUMMON = 356;
constexpr UI16 DBMSG_RESPONSE_SUMMONEQUIP = 378;
constexpr UI16 DBMSG_RESPONSE_SUMMONUNEQUIP = 380;
constexpr UI16 DBMSG_RESPONSE_SETSUMMONEQUIP = 384;
constexpr UI16 DBMSG_RESPONSE_9041 = 9041;
constexpr UI16 DBMSG_REQUEST_SETSUMMONBONUS = 9047;
constexpr UI16 DBMSG_RESPONSE_SETSUMMONSLOT = 9048;
constexpr UI16 DBMSG_RESPONSE_DELETESUMMON = 9050;

// The character and the person of a summon answer: the character id at 12, the person at 16.
struct sDBResponse_SummonHead {
    sDBResponse_ItemHead clHead;
    SI32 siCharID;  // 344 and the equipment answers read its low 16 bits
    SI32 siPersonID;
};
VARDUN_WIRE_RECORD(sDBResponse_SummonHead, 20);

// 344: an action of the summon dialog on the summon record at 24 (kind at 28, the values at 30 and
// 32, id at 40, name at 44, abilities at 56, level at 84), for the summon of the id at 128.
struct sDBResponse_SummonAction {
    sDBResponse_SummonHead clHead;
    SI16 siAction;
    SI16 siBonusIndex;
    sSummon clSummon;
    UI8 uiReserved[16];
    SI32 siSummonID;
    UI8 uiPad[4];
};
VARDUN_WIRE_RECORD(sDBResponse_SummonAction, 136);
static_assert(offsetof(sDBResponse_SummonAction, siAction) == 20 && offsetof(sDBResponse_SummonAction, siBonusIndex) == 22 &&
              offsetof(sDBResponse_SummonAction, clSummon) == 24 && offsetof(sDBResponse_SummonAction, siSummonID) == 128);

// 346 and 350: a revival or a scroll paid with an item, the village's share of it, and the summon's
// new record (its id at 128).
struct sDBResponse_SummonRevive {
    sDBResponse_SummonHead clHead;
    SI32 siVillage;  // 1..99 takes a share
    SI16 siShareCount;
    SI16 siItemPos;
    cltItem clItem;
    sSummon clSummon;
};
VARDUN_WIRE_RECORD(sDBResponse_SummonRevive, 200);
static_assert(offsetof(sDBResponse_SummonRevive, siVillage) == 20 && offsetof(sDBResponse_SummonRevive, siShareCount) == 24 &&
              offsetof(sDBResponse_SummonRevive, siItemPos) == 26 && offsetof(sDBResponse_SummonRevive, clItem) == 28 &&
              offsetof(sDBResponse_SummonRevive, clSummon) == 112);

// 348: a change of kind, as 346 with the item's change mark and the unique used.
struct sDBResponse_SummonEvolve {
    sDBResponse_SummonRevive clRevive;
    UI8 uiFlag;         // sets the person's byte 211 at a plain change
    UI8 bItemChanged;   // the item's slot is told to the client
    SI16 siValue;       // 0: a plain change
    SI16 siItemUnique;  // the unique paid with, for the share's price
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(sDBResponse_SummonEvolve, 208);
static_assert(offsetof(sDBResponse_SummonEvolve, uiFlag) == 200 && offsetof(sDBResponse_SummonEvolve, bItemChanged) == 201 &&
              offsetof(sDBResponse_SummonEvolve, siValue) == 202 && offsetof(sDBResponse_SummonEvolve, siItemUnique) == 204);

// 352: an ability reset paid with an item.
struct sDBResponse_SummonAbilityInit {
    sDBResponse_SummonHead clHead;
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
    UI8 uiPad1[4];
    sSummon clSummon;
};
VARDUN_WIRE_RECORD(sDBResponse_SummonAbilityInit, 200);
static_assert(offsetof(sDBResponse_SummonAbilityInit, siItemPos) == 20 && offsetof(sDBResponse_SummonAbilityInit, clItem) == 24 &&
              offsetof(sDBResponse_SummonAbilityInit, clSummon) == 112);

// 354: the summons' auto-heal level and switch.
struct sDBResponse_SummonSetting {
    sDBResponse_SummonHead clHead;
    SI16 siValue;
    UI8 uiValue;
    UI8 uiPad;
};
VARDUN_WIRE_RECORD(sDBResponse_SummonSetting, 24);
static_assert(offsetof(sDBResponse_SummonSetting, siValue) == 20 && offsetof(sDBResponse_SummonSetting, uiValue) == 22);

// 356: a summon sold to the merchant: its index, the price and the money afterwards.
struct sDBResponse_BuySummon {
    sDBResponse_SummonHead clHead;
    UI8 uiReserved0[20];
    SI32 siSummonIndex;
    UI8 uiReserved1[68];
    SI32 siPrice;
    SI32 siValue;
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_BuySummon, 128);
static_assert(offsetof(sDBResponse_BuySummon, siSummonIndex) == 40 && offsetof(sDBResponse_BuySummon, siPrice) == 112 &&
              offsetof(sDBResponse_BuySummon, siValue) == 116 && offsetof(sDBResponse_BuySummon, siMoney) == 120);

// 378 and 380: an item between an inventory slot and a summon's equipment slot (378: A the
// inventory, B the summon; 380 the other way round); 384: a summon slot's new content alone.
struct sDBResponse_SummonEquip {
    sDBResponse_SummonHead clHead;
    SI32 siSummonID;
    SI16 siPosA;
    UI8 uiPad0[2];
    cltItem clItemA;
    UI8 uiPad1[2];
    SI16 siPosB;
    cltItem clItemB;
};
VARDUN_WIRE_RECORD(sDBResponse_SummonEquip, 200);
static_assert(offsetof(sDBResponse_SummonEquip, siSummonID) == 20 && offsetof(sDBResponse_SummonEquip, siPosA) == 24 &&
              offsetof(sDBResponse_SummonEquip, clItemA) == 28 && offsetof(sDBResponse_SummonEquip, siPosB) == 114 &&
              offsetof(sDBResponse_SummonEquip, clItemB) == 116);
struct sDBResponse_SetSummonEquip {
    sDBResponse_SummonHead clHead;
    SI32 siSummonID;
    SI16 siPos;
    UI8 uiPad[2];
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sDBResponse_SetSummonEquip, 112);
static_assert(offsetof(sDBResponse_SetSummonEquip, siPos) == 24 && offsetof(sDBResponse_SetSummonEquip, clItem) == 28);

// 9047: a summon placed in a free record (the index in the header's spare byte).
struct sDBRequest_SetSummonBonus {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siPersonID;
    SI32 siSummonID;

    sDBRequest_SetSummonBonus(UI8 index, SI32 charId, SI32 personId, SI32 summonId)
        : clHead(DBMSG_REQUEST_SETSUMMONBONUS, sizeof *this), siCharID(charId), siPersonID(personId), siSummonID(summonId) {
        clHead.uiReserved = index;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SetSummonBonus, 20);
static_assert(offsetof(sDBRequest_SetSummonBonus, siCharID) == 8 && offsetof(sDBRequest_SetSummonBonus, siSummonID) == 16);

// 9048: a summon record placed, with its 15 items (the index echoed in the header's spare byte).
struct sDBResponse_SetSummonSlot {
    sDBResponse_ItemHead clHead;
    SI32 siCharID;
    UI8 uiReserved[8];
    sSummon clSummon;
    cltItemList15 clItems;
    UI8 uiPad[4];
};
VARDUN_WIRE_RECORD(sDBResponse_SetSummonSlot, 1376);
static_assert(offsetof(sDBResponse_SetSummonSlot, siCharID) == 12 && offsetof(sDBResponse_SetSummonSlot, clSummon) == 24 &&
              offsetof(sDBResponse_SetSummonSlot, clItems) == 112);

// 9050: a summon record deleted; the result sits at 12.
struct sDBResponse_DeleteSummon {
    sDBRequest_Head clHead;
    UI8 uiSummonIndex;
    UI8 uiPad[3];
    SI32 siResult;
    SI32 siCharID;
};
VARDUN_WIRE_RECORD(sDBResponse_DeleteSummon, 20);
static_assert(offsetof(sDBResponse_DeleteSummon, uiSummonIndex) == 8 && offsetof(sDBResponse_DeleteSummon, siResult) == 12 &&
              offsetof(sDBResponse_DeleteSummon, siCharID) == 16);

// ---- the summon requests the shaman and the summon window send ----
constexpr UI16 DBMSG_REQUEST_SUMMONREVIVE = 345;
constexpr UI16 DBMSG_REQUEST_SUMMONEVOLVE = 347;
constexpr UI16 DBMSG_REQUEST_SUMMONSCROLL = 349;
constexpr UI16 DBMSG_REQUEST_SUMMONABILITYINIT = 351;
constexpr UI16 DBMSG_REQUEST_SUMMONSETTING = 353;
constexpr UI16 DBMSG_REQUEST_BUYSUMMON = 355;

// 345, 347 and 349 begin alike: the owner, the map type, the item paid with (slot 0 when none) and
// the summon's new record.
struct sDBRequest_SummonItemHead {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siPersonID;
    SI32 siMapType;
    UI16 uiItemPos;
    UI16 uiItemUnique;
    UI16 uiItemCount;
    UI8 uiPad26[6];
    sSummon clSummon;
};
VARDUN_WIRE_RECORD(sDBRequest_SummonItemHead, 120);
static_assert(offsetof(sDBRequest_SummonItemHead, siMapType) == 16 && offsetof(sDBRequest_SummonItemHead, uiItemPos) == 20 &&
              offsetof(sDBRequest_SummonItemHead, uiItemCount) == 24 && offsetof(sDBRequest_SummonItemHead, clSummon) == 32);

// 345: a dead summon revived with dolls or a revival item.
struct sDBRequest_SummonRevive {
    sDBRequest_SummonItemHead clBase;
    cltItem clItem;
    UI8 uiPad204[4];
};
VARDUN_WIRE_RECORD(sDBRequest_SummonRevive, 208);
static_assert(offsetof(sDBRequest_SummonRevive, clItem) == 120);

// 347: a change of kind (mode 0 evolve, 1 devolve, 2 transform); the stated 216 bytes end in eight
// spare ones.
struct sDBRequest_SummonEvolve {
    sDBRequest_SummonItemHead clBase;
    UI8 uiQuestFree;
    UI8 uiItemsUsed;
    UI16 uiMode;
    cltItem clItem;
    UI8 uiPad208[8];
};
VARDUN_WIRE_RECORD(sDBRequest_SummonEvolve, 216);
static_assert(offsetof(sDBRequest_SummonEvolve, uiQuestFree) == 120 && offsetof(sDBRequest_SummonEvolve, uiMode) == 122 &&
              offsetof(sDBRequest_SummonEvolve, clItem) == 124);

// 349: a supplement item fed to the summon out (count 1).
using sDBRequest_SummonScroll = sDBRequest_SummonItemHead;

// 351: the summon's abilities back to its kind's, paid with an item or free (slot 0, empty item).
struct sDBRequest_SummonAbilityInit {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siPersonID;
    UI16 uiItemPos;
    UI8 uiPad18[2];
    cltItem clItem;
    sSummon clSummon;
};
VARDUN_WIRE_RECORD(sDBRequest_SummonAbilityInit, 192);
static_assert(offsetof(sDBRequest_SummonAbilityInit, uiItemPos) == 16 && offsetof(sDBRequest_SummonAbilityInit, clItem) == 20 &&
              offsetof(sDBRequest_SummonAbilityInit, clSummon) == 104);

// 353: the person's summon setting.
struct sDBRequest_SummonSetting {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siPersonID;
    UI16 uiOption;
    UI8 uiValue;
    UI8 uiPad19;
};
VARDUN_WIRE_RECORD(sDBRequest_SummonSetting, 20);
static_assert(offsetof(sDBRequest_SummonSetting, uiOption) == 16 && offsetof(sDBRequest_SummonSetting, uiValue) == 18);

// 355: the summon out sold to the server at the quoted price.
struct sDBRequest_BuySummon {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    UI8 uiPad12[4];
    sSummon clSummon;
    SI64 siPrice;
};
VARDUN_WIRE_RECORD(sDBRequest_BuySummon, 112);
static_assert(offsetof(sDBRequest_BuySummon, clSummon) == 16 && offsetof(sDBRequest_BuySummon, siPrice) == 104);

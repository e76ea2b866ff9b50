#pragma once
// Database-manager block 300, the inventory: the uses and additions the server character sends in
// batches, the requests of its item-use frame, the answers that give back a slot's new content, and
// the game messages those answers send to the person's own client.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/PersonBasicInfo.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

constexpr UI16 DBMSG_REQUEST_DELBUF = 107;
constexpr UI16 DBMSG_REQUEST_USEITEM = 308;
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

constexpr UI16 GAMEMSG_RESPONSE_EATFOOD = 254;
constexpr UI16 GAMEMSG_RESPONSE_EXCHANGEITEM = 320;
constexpr UI16 GAMEMSG_RESPONSE_ENCHANTNOTICE = 324;
constexpr UI16 GAMEMSG_RESPONSE_USEDATEITEM = 331;
// The set-item state goes out as the four values of 7617 and an item's two values as 5213; both
// numbers are shared with the records of their blocks (Msg7600CountryAnswers, Msg5200NPCTradeBodies).
constexpr UI16 GAMEMSG_RESPONSE_SETITEMSTATE = 7617;
constexpr UI16 GAMEMSG_RESPONSE_ITEMVALUE = 5213;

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

// 5213: two values of an item and the slot's content.
struct sItemValueBody {
    SI32 siValue1;
    SI32 siValue2;
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sItemValueBody, 92);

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

#pragma once
// Database-manager answers of item dismantling (both forms) and of the item exchanges, with the
// result windows they fill. Some message fields sit unaligned after a 16-bit slot: those records
// keep the item as its 84 bytes.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 DBMSG_RESPONSE_DISMANTLEITEM = 5861;
constexpr UI16 DBMSG_RESPONSE_DISMANTLEDONE = 5863;
constexpr UI16 DBMSG_REQUEST_GETDISMANTLELIST = 5864;
constexpr UI16 DBMSG_RESPONSE_GETDISMANTLELIST = 5865;
constexpr UI16 DBMSG_REQUEST_GETDISMANTLELIST2 = 8914;
constexpr UI16 DBMSG_RESPONSE_GETDISMANTLELIST2 = 8915;
constexpr UI16 DBMSG_RESPONSE_DISMANTLEITEM2 = 8917;
constexpr UI16 DBMSG_RESPONSE_DISMANTLEDONE2 = 8919;
constexpr UI16 DBMSG_RESPONSE_ITEMEXCHANGE5 = 8921;
constexpr UI16 DBMSG_RESPONSE_ITEMEXCHANGE10 = 8923;
constexpr UI16 DBMSG_RESPONSE_ITEMEXCHANGE2 = 8925;
constexpr UI16 GAMEMSG_RESPONSE_DISMANTLERESULT = 7314;
constexpr UI16 GAMEMSG_RESPONSE_DISMANTLELIST = 7316;

constexpr SI32 kDismantleItems = 20;
constexpr SI32 kDismantleItems2 = 5;
constexpr SI32 kExchangeList = 5;

// 5861: the first form of a dismantling.
struct sDBResponse_DismantleItem {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siSlot;
    UI8 uiPad14[2];
    SI32 siCount;
    SI16 siResultKind;
    SI16 siValue;
    cltItem clSlotItem;
    cltItem clProduced[kDismantleItems];
    SI16 siUnique;
    UI8 uiPad1790[2];
    SI32 siUniqueCount;
};
VARDUN_WIRE_RECORD(sDBResponse_DismantleItem, 1796);
static_assert(offsetof(sDBResponse_DismantleItem, siCount) == 16 && offsetof(sDBResponse_DismantleItem, clSlotItem) == 24 &&
              offsetof(sDBResponse_DismantleItem, clProduced) == 108 && offsetof(sDBResponse_DismantleItem, siUnique) == 1788 &&
              offsetof(sDBResponse_DismantleItem, siUniqueCount) == 1792);

// 8917: the second form.
struct sDBResponse_DismantleItem2 {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siSlot;
    SI16 siCount;
    SI16 siResultKind;
    SI16 siValue;
    cltItem clSlotItem;
    cltItem clProduced[kDismantleItems2];
    SI16 siUnique;
    UI8 uiPad526[2];
    SI16 siUniqueCount;
    SI16 siResolved;
};
VARDUN_WIRE_RECORD(sDBResponse_DismantleItem2, 532);
static_assert(offsetof(sDBResponse_DismantleItem2, clSlotItem) == 20 && offsetof(sDBResponse_DismantleItem2, clProduced) == 104 &&
              offsetof(sDBResponse_DismantleItem2, siUnique) == 524 && offsetof(sDBResponse_DismantleItem2, siUniqueCount) == 528 &&
              offsetof(sDBResponse_DismantleItem2, siResolved) == 530);

// 5863 and 8919: a dismantling finished.
struct sDBResponse_DismantleDone {
    sDBRequest_Head clHead;
    SI32 siResult;
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sDBResponse_DismantleDone, 96);
struct sDBResponse_DismantleDone2 {
    sDBRequest_Head clHead;
    SI16 siResult;
    UI8 uiPad10[2];
};
VARDUN_WIRE_RECORD(sDBResponse_DismantleDone2, 12);

// 5864 and 8914: the stored dismantled items asked again.
struct sDBRequest_GetDismantleList {
    sDBRequest_Head clHead;
    SI32 siPersonID;

    sDBRequest_GetDismantleList(UI16 type, UI16 charId, SI32 personId) : clHead(type, sizeof *this), siPersonID(personId) {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_GetDismantleList, 12);

// 5865 and 8915: the stored dismantled items (the second form's count is 16 bits).
struct sDBResponse_GetDismantleList {
    sDBRequest_Head clHead;
    UI8 uiPad8[4];
    SI32 siCount;
    cltItem clItem[kDismantleItems];
};
VARDUN_WIRE_RECORD(sDBResponse_GetDismantleList, 1696);
static_assert(offsetof(sDBResponse_GetDismantleList, clItem) == 16);

// 7314, 7316.
struct sMsgDismantleResult {
    SI32 siCount;
    cltItem clItem[kDismantleItems];
    SI16 siResultKind;
    SI16 siValue;
    SI32 siForm;  // 0 first form, 1 second
};
VARDUN_WIRE_RECORD(sMsgDismantleResult, 1692);
static_assert(offsetof(sMsgDismantleResult, siResultKind) == 1684 && offsetof(sMsgDismantleResult, siForm) == 1688);
struct sMsgDismantleList {
    SI32 siCount;
    cltItem clItem[kDismantleItems];
    SI32 siForm;
};
VARDUN_WIRE_RECORD(sMsgDismantleList, 1688);

// 8921: one main item and five more.
struct sDBResponse_ItemExchange5 {
    sDBRequest_Head clHead;
    UI8 uiPad8[6];
    SI16 siMainSlot;
    cltItem clMainItem;
    UI8 uiSlots[12];  // five SI16 slots and two bytes carried along
    cltItem clItem[kExchangeList];
    cltItem clLogItem[kExchangeList];
};
VARDUN_WIRE_RECORD(sDBResponse_ItemExchange5, 952);
static_assert(offsetof(sDBResponse_ItemExchange5, clMainItem) == 16 && offsetof(sDBResponse_ItemExchange5, uiSlots) == 100 &&
              offsetof(sDBResponse_ItemExchange5, clItem) == 112 && offsetof(sDBResponse_ItemExchange5, clLogItem) == 532);

// 8923: one main item and two lists of five.
struct sDBResponse_ItemExchange10 {
    sDBRequest_Head clHead;
    UI8 uiPad8[6];
    SI16 siMainSlot;
    cltItem clMainItem;
    UI8 uiSlots1[12];
    cltItem clItem1[kExchangeList];
    UI8 uiSlots2[12];
    cltItem clItem2[kExchangeList];
};
VARDUN_WIRE_RECORD(sDBResponse_ItemExchange10, 964);
static_assert(offsetof(sDBResponse_ItemExchange10, uiSlots2) == 532 && offsetof(sDBResponse_ItemExchange10, clItem2) == 544);

// 8925: two items into their slots; the second item sits unaligned at 102.
struct sDBResponse_ItemExchange2 {
    sDBRequest_Head clHead;
    UI8 uiPad8[6];
    SI16 siFirstSlot;
    cltItem clFirstItem;
    SI16 siSecondSlot;
    UI8 uiSecondItem[sizeof(cltItem)];
    UI8 uiPad186[2];
};
VARDUN_WIRE_RECORD(sDBResponse_ItemExchange2, 188);
static_assert(offsetof(sDBResponse_ItemExchange2, siSecondSlot) == 100 && offsetof(sDBResponse_ItemExchange2, uiSecondItem) == 102);

// 5869: the recommendation merchant's list page. The 32-bit value at 12 and the 16-bit one at 14
// share bytes 14..15, so the 224 bytes from 12 (4 bytes, then 220 of entries) are carried as they
// stand, which is the list message's body.
constexpr UI16 DBMSG_RESPONSE_GETRPLIST = 5869;
constexpr UI32 kRPListRecordBytes = 224;
struct sDBResponse_GetRPList {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    UI8 uiList[kRPListRecordBytes];
};
VARDUN_WIRE_RECORD(sDBResponse_GetRPList, 236);
static_assert(offsetof(sDBResponse_GetRPList, uiList) == 12);

// The exchange windows: each item follows its 16-bit slot unaligned, so the bodies are bytes.
constexpr UI32 kItemExchange5Body = 520;
constexpr UI32 kItemExchange10Body = 952;
constexpr UI32 kItemExchange2Body = 176;

// 8924: new crystal places on an item: the changed item (its places emptied), the material taken
// and the item as it was.
constexpr UI16 DBMSG_REQUEST_CREATECRYSTALSLOT = 8924;
struct sDBRequest_CreateCrystalSlot {
    sDBRequest_Head clHead;
    UI32 uiPersonID;
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
    SI16 siMaterialPos;
    UI8 uiPad1[2];
    cltItem clMaterial;
    cltItem clBefore;

    sDBRequest_CreateCrystalSlot(UI16 charId, SI32 personId, SI16 itemPos, const cltItem& item, SI16 materialPos,
                                 const cltItem& material, const cltItem& before) {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_CREATECRYSTALSLOT, sizeof *this);
        clHead.usCharID = charId;
        uiPersonID = static_cast<UI32>(personId), siItemPos = itemPos, clItem = item;
        siMaterialPos = materialPos, clMaterial = material, clBefore = before;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_CreateCrystalSlot, 272);
static_assert(offsetof(sDBRequest_CreateCrystalSlot, siItemPos) == 12 && offsetof(sDBRequest_CreateCrystalSlot, clItem) == 16 &&
              offsetof(sDBRequest_CreateCrystalSlot, siMaterialPos) == 100 &&
              offsetof(sDBRequest_CreateCrystalSlot, clMaterial) == 104 && offsetof(sDBRequest_CreateCrystalSlot, clBefore) == 188);

// 8920: crystals mixed into an item's places: the changed item, the crystals' slots and the crystals
// taken (an empty record where no crystal is taken).
constexpr UI16 DBMSG_REQUEST_MIXCRYSTAL = 8920;
struct sDBRequest_MixCrystal {
    sDBRequest_Head clHead;
    UI32 uiPersonID;
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
    SI16 siCrystalPos[6];
    cltItem clCrystal[5];

    sDBRequest_MixCrystal() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_MixCrystal, 532);
static_assert(offsetof(sDBRequest_MixCrystal, siItemPos) == 12 && offsetof(sDBRequest_MixCrystal, clItem) == 16 &&
              offsetof(sDBRequest_MixCrystal, siCrystalPos) == 100 && offsetof(sDBRequest_MixCrystal, clCrystal) == 112);

// 8922: crystals out of an item's places: the changed item, the material slots and materials taken,
// then the slots and items of the crystals given back.
constexpr UI16 DBMSG_REQUEST_REMOVECRYSTAL = 8922;
struct sDBRequest_RemoveCrystal {
    sDBRequest_Head clHead;
    UI32 uiPersonID;
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
    SI16 siMaterialPos[6];
    cltItem clMaterial[5];
    SI16 siReturnPos[6];
    cltItem clReturned[5];

    sDBRequest_RemoveCrystal() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_RemoveCrystal, 964);
static_assert(offsetof(sDBRequest_RemoveCrystal, siMaterialPos) == 100 && offsetof(sDBRequest_RemoveCrystal, clMaterial) == 112 &&
              offsetof(sDBRequest_RemoveCrystal, siReturnPos) == 532 && offsetof(sDBRequest_RemoveCrystal, clReturned) == 544);

// 5860: an item tuned: the slot, the item taken (count 1), the 20 results with their flags (1: an
// object item that cannot stack), the dismantling kind and the recipe's percentage.
constexpr UI16 DBMSG_REQUEST_TUNEITEM = 5860;
struct sDBRequest_TuneItem {
    sDBRequest_Head clHead;
    UI32 uiPersonID;
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
    cltItem clResult[kDismantleItems];
    UI8 bObject[kDismantleItems];
    SI16 siKind;
    UI8 uiPad1[2];
    SI32 siPercent;
    UI8 uiPad2[4];

    sDBRequest_TuneItem() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_TuneItem, 1812);
static_assert(offsetof(sDBRequest_TuneItem, clItem) == 16 && offsetof(sDBRequest_TuneItem, clResult) == 100 &&
              offsetof(sDBRequest_TuneItem, bObject) == 1780 && offsetof(sDBRequest_TuneItem, siKind) == 1800 &&
              offsetof(sDBRequest_TuneItem, siPercent) == 1804);

// 8916: an item resolved: the slot, the item, the five results and their flags.
constexpr UI16 DBMSG_REQUEST_RESOLVEITEM = 8916;
struct sDBRequest_ResolveItem {
    sDBRequest_Head clHead;
    UI32 uiPersonID;
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
    cltItem clResult[kDismantleItems2];
    UI32 uiFlags;
    UI8 uiFlag;
    UI8 uiPad1;
    SI16 siZero;
    SI32 siZero2;
    UI8 uiPad2[4];

    sDBRequest_ResolveItem() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_ResolveItem, 536);
static_assert(offsetof(sDBRequest_ResolveItem, clResult) == 100 && offsetof(sDBRequest_ResolveItem, uiFlags) == 520 &&
              offsetof(sDBRequest_ResolveItem, uiFlag) == 524 && offsetof(sDBRequest_ResolveItem, siZero) == 526 &&
              offsetof(sDBRequest_ResolveItem, siZero2) == 528);

// 5862 and 8918: a stored result taken into an inventory slot: the list index, the slot, the item and
// whether it is a count item.
constexpr UI16 DBMSG_REQUEST_TAKETUNED = 5862;
constexpr UI16 DBMSG_REQUEST_TAKERESOLVED = 8918;
struct sDBRequest_TakeDismantled {
    sDBRequest_Head clHead;
    SI16 siIndex;
    UI8 uiPad0[2];
    UI32 uiPersonID;
    SI16 siInvPos;
    UI8 uiPad1[2];
    cltItem clItem;
    UI8 bCountItem;
    UI8 uiPad2[3];

    sDBRequest_TakeDismantled(UI16 type, UI16 charId, SI16 index, SI32 personId, SI16 pos, const cltItem& item, bool count) {
        ZeroRecord(this);
        clHead = sDBRequest_Head(type, sizeof *this);
        clHead.usCharID = charId;
        siIndex = index, uiPersonID = static_cast<UI32>(personId), siInvPos = pos, clItem = item;
        bCountItem = count ? 1 : 0;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_TakeDismantled, 108);
static_assert(offsetof(sDBRequest_TakeDismantled, uiPersonID) == 12 && offsetof(sDBRequest_TakeDismantled, siInvPos) == 16 &&
              offsetof(sDBRequest_TakeDismantled, clItem) == 20 && offsetof(sDBRequest_TakeDismantled, bCountItem) == 104);

#pragma once
// Database-manager block 300: dated items of the inventory and of an item store, and the answers
// that load the two space boxes, purge them and move items between them and the inventory.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "common/records/cltPItemInfo.h"
#include "common/protocol/SharedTypes.h"

// Requests 308 (a dated item of the inventory) and 310 (of an item store), 104 bytes.
constexpr UI16 DBMSG_REQUEST_INPUTITEMTOPERSON = 300;
constexpr UI16 DBMSG_REQUEST_CHARITEMSTORE_UPDATE = 310;
constexpr UI16 DBMSG_REQUEST_CHARITEMSTORE2_UPDATE = 312;  // the second space box

struct sMsgCharItemUpdate {
    sPacketHeader clHeader;
    UI8 uiReserved;
    SI16 siCharId;
    SI32 siPersonId;
    SI32 siItemPos;
    cltItem clItem;
    SI32 siValue;  // 7 from the inventory check, 1 from the item-store check

    void Init(UI16 type, SI32 charId, SI32 personId, SI32 itemPos, const cltItem* item, SI32 value);
};
VARDUN_WIRE_RECORD(sMsgCharItemUpdate, 104);
static_assert(offsetof(sMsgCharItemUpdate, uiReserved) == 5 && offsetof(sMsgCharItemUpdate, siCharId) == 6 &&
              offsetof(sMsgCharItemUpdate, siPersonId) == 8 && offsetof(sMsgCharItemUpdate, siItemPos) == 12 &&
              offsetof(sMsgCharItemUpdate, clItem) == 16 && offsetof(sMsgCharItemUpdate, siValue) == 100);

// 300: an item put into a slot of a person's inventory for an input reason; its answer is 301.
struct sDBRequest_InputItemToPerson {
    sPacketHeader clHeader;
    UI8 uiReserved;
    UI16 usCharID;
    SI32 siPersonID;
    SI16 siItemPos;
    SI16 siInputReason;
    UI8 bCanPile;
    UI8 uiPad0[3];
    cltItem clItem;
    SI32 siValue;
    UI8 bIsObject;
    UI8 uiPad1[3];

    sDBRequest_InputItemToPerson(UI16 charId, SI32 personId, SI16 pos, SI16 reason, bool canPile, const cltItem& item,
                                 bool isObject);
};
VARDUN_WIRE_RECORD(sDBRequest_InputItemToPerson, 112);
static_assert(offsetof(sDBRequest_InputItemToPerson, usCharID) == 6 &&
              offsetof(sDBRequest_InputItemToPerson, siPersonID) == 8 &&
              offsetof(sDBRequest_InputItemToPerson, siItemPos) == 12 &&
              offsetof(sDBRequest_InputItemToPerson, siInputReason) == 14 &&
              offsetof(sDBRequest_InputItemToPerson, bCanPile) == 16 && offsetof(sDBRequest_InputItemToPerson, clItem) == 20 &&
              offsetof(sDBRequest_InputItemToPerson, siValue) == 104 &&
              offsetof(sDBRequest_InputItemToPerson, bIsObject) == 108);

struct sMsgCharInfoUpdate : sMsgCharItemUpdate {
    void Init(SI32 charId, SI32 personId, SI32 itemPos, const cltItem* item, SI32 value) {
        sMsgCharItemUpdate::Init(DBMSG_REQUEST_USEITEM, charId, personId, itemPos, item, value);
    }
};
struct sMsgCharItemStoreUpdate : sMsgCharItemUpdate {
    void Init(SI32 charId, SI32 personId, SI32 itemPos, const cltItem* item, SI32 value) {
        sMsgCharItemUpdate::Init(DBMSG_REQUEST_CHARITEMSTORE_UPDATE, charId, personId, itemPos, item, value);
    }
};
static_assert(sizeof(sMsgCharInfoUpdate) == 104 && sizeof(sMsgCharItemStoreUpdate) == 104);

// ---- the space boxes' answers ----
constexpr UI16 DBMSG_RESPONSE_CHARITEMSTORE_UPDATE = 311;
constexpr UI16 DBMSG_RESPONSE_CHARITEMSTORE2_UPDATE = 313;
constexpr UI16 DBMSG_RESPONSE_PUTINTOSTORAGEBOX = 372;
constexpr UI16 DBMSG_RESPONSE_TAKEFROMSTORAGEBOX = 374;
constexpr UI16 DBMSG_RESPONSE_STORAGEBOXLIST = 376;

// 311 and 313: a box place's new content after a removal (the character id at 6, the place at 16).
using sDBResponse_StorageBoxUpdate = sDBResponse_OneSlot;

// 372 and 374: an inventory slot and a box place after a move, and the box they belong to.
struct sDBResponse_StorageBoxMove {
    sDBResponse_TwoSlots clSlots;  // the person; A the inventory slot, B the box place
    UI8 uiBox;                     // 0 the first box, any other the second
    UI8 uiPad[3];
};
VARDUN_WIRE_RECORD(sDBResponse_StorageBoxMove, 196);
static_assert(offsetof(sDBResponse_StorageBoxMove, uiBox) == 192);

// 376: both boxes of the character at 6.
struct sDBResponse_StorageBoxList {
    sDBResponse_ItemHead clHead;
    SI32 siPersonID;
    cltItem clBox1[MAX_ITEM_SPACE_BOX];
    cltItem clBox2[MAX_ITEM_SPACE_BOX];
};
VARDUN_WIRE_RECORD(sDBResponse_StorageBoxList, 5392);
static_assert(offsetof(sDBResponse_StorageBoxList, clBox1) == 16 && offsetof(sDBResponse_StorageBoxList, clBox2) == 2704);

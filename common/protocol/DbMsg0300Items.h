#pragma once
// Database-manager block 300: dated items of the inventory and of an item store.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

// Requests 308 (a dated item of the inventory) and 310 (of an item store), 104 bytes.
constexpr UI16 DBMSG_REQUEST_INPUTITEMTOPERSON = 300;
constexpr UI16 DBMSG_REQUEST_CHARINFO_UPDATE = 308;
constexpr UI16 DBMSG_REQUEST_CHARITEMSTORE_UPDATE = 310;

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
        sMsgCharItemUpdate::Init(DBMSG_REQUEST_CHARINFO_UPDATE, charId, personId, itemPos, item, value);
    }
};
struct sMsgCharItemStoreUpdate : sMsgCharItemUpdate {
    void Init(SI32 charId, SI32 personId, SI32 itemPos, const cltItem* item, SI32 value) {
        sMsgCharItemUpdate::Init(DBMSG_REQUEST_CHARITEMSTORE_UPDATE, charId, personId, itemPos, item, value);
    }
};
static_assert(sizeof(sMsgCharInfoUpdate) == 104 && sizeof(sMsgCharItemStoreUpdate) == 104);

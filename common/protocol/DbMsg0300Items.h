#pragma once
// Database-manager block 300: dated items of the inventory and of an item store.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

// Requests 308 (a dated item of the inventory) and 310 (of an item store), 104 bytes.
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

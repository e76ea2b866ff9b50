/*
 * Builds inventory requests for the database manager. Each constructor zeroes the record first,
 * then writes the head with type and full size, then the fields. Padding and members without an
 * argument therefore stay zero.
 */
#include "common/protocol/DbMsg0300Inventory.h"

sDBRequest_UseItem::sDBRequest_UseItem(UI16 charId, SI32 personId, SI16 pos, const cltItem& item, SI16 reason) {
    ZeroRecord(this);
    clHead = sDBRequest_Head(DBMSG_REQUEST_USEITEM, sizeof *this);
    // Must follow the head's assignment, which would overwrite it.
    clHead.usCharID = charId;
    siPersonID = personId;
    siItemPos = pos;
    clItem = item;
    siUseReason = reason;
}

sDBRequest_SummonUseItem::sDBRequest_SummonUseItem(UI16 charId, SI32 personId, SI32 summonId, SI16 pos,
                                                   const cltItem& item) {
    ZeroRecord(this);
    clHead = sDBRequest_Head(DBMSG_REQUEST_SUMMONUSEITEM, sizeof *this);
    clHead.usCharID = charId;
    siPersonID = personId;
    siSummonID = summonId;
    siItemPos = pos;
    clItem = item;
    siValue = 1;
}

sDBRequest_DelBuf::sDBRequest_DelBuf(SI32 personId, SI32 index, const stBuf& buf) {
    ZeroRecord(this);
    // The size counts uiPad too: 16 + 12 + 100 = 128.
    clHead = sDBRequest_Head(DBMSG_REQUEST_DELBUF, sizeof *this);
    siPersonID = personId;
    siIndex = index;
    clBuf = buf;
}

sDBRequest_UseDateItem::sDBRequest_UseDateItem(SI32 charUnique, SI32 personId, const cltItem& item, SI16 pos,
                                               SI16 kind) {
    ZeroRecord(this);
    clHead = sDBRequest_Head(DBMSG_REQUEST_USEDATEITEM, sizeof *this);
    siCharUnique = charUnique;
    siPersonID = personId;
    // siDate stays zero, so no date changes unless one is set after construction.
    siOne = 1;
    clItem = item;
    siItemPos = pos;
    siKind = kind;
}

sDBRequest_OpenBoxItem::sDBRequest_OpenBoxItem(SI32 personId, SI16 usedPos, const cltItem& used) {
    ZeroRecord(this);
    clHead = sDBRequest_Head(DBMSG_REQUEST_OPENBOXITEM, sizeof *this);
    siPersonID = personId;
    siUsedPos = usedPos;
    // Fills the used side only; the two resulting items, their slots and flags are still zero
    // here.
    clUsed = used;
}

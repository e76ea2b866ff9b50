/*
 * Fills two fixed-size item requests for the database manager, zeroing the whole record before
 * writing its size, type and fields.
 */
#include "common/protocol/DbMsg0300Items.h"

void sMsgCharItemUpdate::Init(UI16 type, SI32 charId, SI32 personId, SI32 itemPos, const cltItem* item,
                              SI32 value) {
    ZeroRecord(this);
    clHeader.uiSize = sizeof *this;
    clHeader.uiType = type;
    // Keeps only the low 16 bits: 65537 would arrive as 1.
    siCharId = static_cast<SI16>(charId);
    siPersonId = personId;
    siItemPos = itemPos;
    // A null item leaves clItem zeroed; the size stays 104.
    if (item) clItem = *item;
    siValue = value;
}

sDBRequest_InputItemToPerson::sDBRequest_InputItemToPerson(UI16 charId, SI32 personId, SI16 pos, SI16 reason,
                                                           bool canPile, const cltItem& item, bool isObject) {
    // Must come first; siValue and the padding keep their zero from here.
    ZeroRecord(this);
    clHeader.uiSize = sizeof *this;
    clHeader.uiType = DBMSG_REQUEST_INPUTITEMTOPERSON;
    usCharID = charId;
    siPersonID = personId;
    siItemPos = pos;
    siInputReason = reason;
    bCanPile = canPile ? 1 : 0;
    clItem = item;
    bIsObject = isObject ? 1 : 0;
}

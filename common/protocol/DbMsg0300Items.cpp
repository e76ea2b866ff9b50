#include "common/protocol/DbMsg0300Items.h"

void sMsgCharItemUpdate::Init(UI16 type, SI32 charId, SI32 personId, SI32 itemPos, const cltItem* item,
                              SI32 value) {
    ZeroRecord(this);
    clHeader.uiSize = sizeof *this;
    clHeader.uiType = type;
    siCharId = static_cast<SI16>(charId);
    siPersonId = personId;
    siItemPos = itemPos;
    if (item) clItem = *item;
    siValue = value;
}

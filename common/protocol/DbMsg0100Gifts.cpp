#include "common/protocol/DbMsg0100Gifts.h"

#include "common/protocol/MsgText.h"

void sGiveItemInfo::Set(const platform::SYSTEMTIME& date, const cltItem& item, const char* text) {
    ZeroRecord(this);
    clDate = date;
    clItem = item;
    protocolinternal::CopyField(szText, sizeof szText, text);
}

void sDBRequest_GiveGift::Init(SI32 kind, SI32 personId, SI32 charId, const sGiveItemInfo& gift) {
    ZeroRecord(this);
    clHeader.uiSize = sizeof *this;
    clHeader.uiType = DBMSG_REQUEST_GIVEGIFT;
    siPersonID = personId;
    siCharId = static_cast<SI16>(charId);
    siKind = kind;
    clGift = gift;
}

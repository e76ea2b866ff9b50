/*
 * Resets, copies and builds gift records, and packs one by value into a zeroed database request.
 */
#include "common/protocol/DbMsg0100Gifts.h"

#include "common/protocol/MsgText.h"

#include <cstring>

void sGiveItemInfo::Init() {
    clItem.Init();
    Clear();
}

void sGiveItemInfo::Set(const sGiveItemInfo* other) {
    if (!other || other == this) return;
    // Copies 36 bytes, the number and both times: 4 + 16 + 16.
    std::memcpy(static_cast<void*>(this), other, offsetof(sGiveItemInfo, uiPad36));
    siMoney = other->siMoney;
    clItem = other->clItem;
    protocolinternal::CopyField(szText, 256, other->szText);
}

void sGiveItemInfo::Set(const platform::SYSTEMTIME& limit, const cltItem& item, const char* text) {
    // Wipes the record before the arguments are read, so none may point into it.
    ZeroRecord(this);
    clLimitTime = limit;
    clItem = item;
    protocolinternal::CopyField(szText, 256, text);
}

void sDBRequest_GiveGift::Init(SI32 kind, SI32 personId, SI32 charId, const sGiveItemInfo& gift) {
    ZeroRecord(this);
    clHeader.uiSize = sizeof *this;
    clHeader.uiType = DBMSG_REQUEST_GIVEGIFT;
    siPersonID = personId;
    // Keeps the low 16 bits: 70000 becomes 4464.
    siCharId = static_cast<SI16>(charId);
    siKind = kind;
    clGift = gift;
}

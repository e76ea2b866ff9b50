#pragma once
// Database-manager block 100: gifts posted to a person.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "platform/SystemTime.h"

constexpr UI16 DBMSG_REQUEST_GIVEGIFT = 123;

// The gift record of request 123: its date, the item at 28 and a text of 256 characters.
struct sGiveItemInfo {
    platform::SYSTEMTIME clDate;
    UI8 uiReserved16[12];
    cltItem clItem;
    char szText[256];
    UI8 uiReserved368[24];

    // The text is cut to 255 characters and terminated.
    void Set(const platform::SYSTEMTIME& date, const cltItem& item, const char* text);
};
VARDUN_WIRE_RECORD(sGiveItemInfo, 392);
static_assert(offsetof(sGiveItemInfo, clItem) == 28 && offsetof(sGiveItemInfo, szText) == 112);

// 123: a gift posted to a person.
constexpr SI32 GIVEGIFT_KIND_EVENT = 3;
struct sDBRequest_GiveGift {
    sPacketHeader clHeader;
    UI8 uiReserved5[3];
    SI32 siPersonID;
    SI16 siCharId;
    UI8 uiReserved14[2];
    SI32 siKind;
    UI8 uiReserved20[4];
    sGiveItemInfo clGift;

    void Init(SI32 kind, SI32 personId, SI32 charId, const sGiveItemInfo& gift);
};
VARDUN_WIRE_RECORD(sDBRequest_GiveGift, 416);
static_assert(offsetof(sDBRequest_GiveGift, siPersonID) == 8 && offsetof(sDBRequest_GiveGift, siCharId) == 12 &&
              offsetof(sDBRequest_GiveGift, siKind) == 16 && offsetof(sDBRequest_GiveGift, clGift) == 24);

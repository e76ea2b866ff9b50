#pragma once
// Database-manager block 100: gifts posted to a person.
#include <cstddef>
#include <cstring>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "platform/SystemTime.h"

constexpr UI16 DBMSG_REQUEST_GIVEGIFT = 123;

// The system reward record: gifts of request 123, the reward list (7811) and a collected row (7812).
struct sGiveItemInfo {
    SI32 siIndex;                     // the reward's number
    platform::SYSTEMTIME clGiveTime;  // when it was given
    platform::SYSTEMTIME clLimitTime; // until when it can be collected
    UI8 uiPad36[4];                   // not copied by Set
    SI64 siMoney;
    cltItem clItem;
    char szText[260];  // at most 255 characters

    void Init();
    void Clear() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
    // The number, both times, the money, the item and the text cut to 255 characters.
    void Set(const sGiveItemInfo* other);
    // A reward of an item and a text to be collected until the date; the rest zero.
    void Set(const platform::SYSTEMTIME& limit, const cltItem& item, const char* text);
    // A row of the reward list is filled by an item or money.
    bool IsEmpty() const { return clItem.siUnique == 0 && siMoney == 0; }
    void Destroy() {}
};
VARDUN_WIRE_RECORD(sGiveItemInfo, 392);
static_assert(offsetof(sGiveItemInfo, clGiveTime) == 4 && offsetof(sGiveItemInfo, clLimitTime) == 20 &&
              offsetof(sGiveItemInfo, siMoney) == 40 && offsetof(sGiveItemInfo, clItem) == 48 &&
              offsetof(sGiveItemInfo, szText) == 132);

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

#pragma once
// Database-manager block 1100: money moved in and out and a character's values.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/DateMoney.h"
#include "common/records/RecordBase.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 DBMSG_REQUEST_INOUTMONEY = 1136;

// 1136: four values and two money values behind the message header.
struct sDBRequest_InOutMoney {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siValue1;
    SI32 siValue2;
    SI32 siValue3;
    SI32 siValue4;
    cltMoney clMoney1;
    cltMoney clMoney2;

    sDBRequest_InOutMoney() { ZeroRecord(this); }
    // The fourth value is the one `value4` points to (0 when null); a null money value gives 0.
    void Init(SI32 value1, SI32 value2, SI32 value3, const SI32* value4, const cltMoney* money1,
              const cltMoney* money2);
};
VARDUN_WIRE_RECORD(sDBRequest_InOutMoney, 40);
static_assert(offsetof(sDBRequest_InOutMoney, siValue1) == 8 && offsetof(sDBRequest_InOutMoney, siValue4) == 20 &&
              offsetof(sDBRequest_InOutMoney, clMoney1) == 24 && offsetof(sDBRequest_InOutMoney, clMoney2) == 32);

// 1144: three values and a 64-bit value behind the message header.
struct sMsgCharValue {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siValue1;
    SI32 siValue2;
    SI32 siValue3;
    UI8 uiPad20[4];
    SI64 siValue64;

    sMsgCharValue() { ZeroRecord(this); }
    void Init(SI32 value1, SI32 value2, SI32 value3, SI64 value64);
};
VARDUN_WIRE_RECORD(sMsgCharValue, 32);
static_assert(offsetof(sMsgCharValue, siValue1) == 8 && offsetof(sMsgCharValue, siValue2) == 12 &&
              offsetof(sMsgCharValue, siValue3) == 16 && offsetof(sMsgCharValue, siValue64) == 24);

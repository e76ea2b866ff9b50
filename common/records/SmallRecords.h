#pragma once
// Small records that the calendar, the server's item use, its logs and its messages share: item slot
// and short-list entries, the big-item and item-use notices, two database requests with their
// message header, and the black-army war ranking. Plain records with plain setters; none owns
// anything. Wire layouts: fields in order, natural alignment, sizes pinned below.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/BasicRecords.h"
#include "common/records/DateMoney.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

// A 16-bit amount held elsewhere, raised by Add to at most 300 (there is no lower bound).
struct cltCappedAmount {
    static constexpr SI32 kMax = 300;
    SI16* psiAmount = nullptr;

    void Add(SI32 value);
};

// The item-use test of these records: every value may be used.
inline bool IsUsableValue(SI32) { return true; }

// A 16-bit index 0..4.
struct cltSmallIndex {
    SI16 siIndex = 0;

    // Values outside 0..4 keep the old index.
    void SetIndex(SI32 value) {
        if (value >= 0 && value <= 4) siIndex = static_cast<SI16>(value);
    }
};

// An item record with a 16-bit value after it.
struct cltItemSlot {
    cltItem clItem;
    SI16 siValue;
    UI8 uiPad[2];

    cltItemSlot() { Clear(); }
    void Clear() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(cltItemSlot, 88);
static_assert(offsetof(cltItemSlot, siValue) == 84);

// One entry of a short list with a value and a datum.
struct sShortList {
    SI16 siEntry;
    SI16 siValue;
    SI16 siData;

    sShortList() { ZeroRecord(this); }
    // The entry is the list's first element when a list of at least one element is given (only that
    // one is taken), else 0.
    void Set(const SI16* list, SI32 count, SI16 value, SI16 data) {
        siEntry = list && count >= 1 ? list[0] : SI16{0};
        siValue = value;
        siData = data;
    }
};
VARDUN_WIRE_RECORD(sShortList, 6);

// The body of message 138, the notice of a big item given to a person (121 bytes with the header).
constexpr UI16 GAMEMSG_RESPONSE_BIGITEMNOTICE = 138;
struct cltGameMsgResponse_BigItemNotice {
    char szName[MAX_PLAYER_NAME];
    SI32 siPersonID;
    cltItem clItem;
    SI32 siValue;
    SI16 siReason;
    SI16 siValue2;

    cltGameMsgResponse_BigItemNotice() { ZeroRecord(this); }
    // The item is zeroed, then taken when given; the name is cut to 19 characters.
    void Init(const char* name, SI32 personId, const cltItem* item, SI32 value, SI16 reason, SI16 value2);
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_BigItemNotice, 116);
static_assert(offsetof(cltGameMsgResponse_BigItemNotice, siPersonID) == 20 &&
              offsetof(cltGameMsgResponse_BigItemNotice, clItem) == 24 &&
              offsetof(cltGameMsgResponse_BigItemNotice, siValue) == 108 &&
              offsetof(cltGameMsgResponse_BigItemNotice, siReason) == 112 &&
              offsetof(cltGameMsgResponse_BigItemNotice, siValue2) == 114);

// The body of message 139, the notice of an item use (37 bytes with the header).
constexpr UI16 GAMEMSG_RESPONSE_ITEMUSENOTICE = 139;
struct cltGameMsgResponse_ItemUseNotice {
    char szName[MAX_PLAYER_NAME];
    SI32 siValue1;
    SI16 siValue2;
    UI8 uiPad[2];
    SI32 siValue3;

    cltGameMsgResponse_ItemUseNotice() { ZeroRecord(this); }
    // The name is cut to 19 characters.
    void Init(const char* name, SI32 value1, SI16 value2, SI32 value3);
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_ItemUseNotice, 32);
static_assert(offsetof(cltGameMsgResponse_ItemUseNotice, siValue1) == 20 &&
              offsetof(cltGameMsgResponse_ItemUseNotice, siValue2) == 24 &&
              offsetof(cltGameMsgResponse_ItemUseNotice, siValue3) == 28);

// Database request 1144: three values and a 64-bit value behind the message header.
constexpr UI16 DBMSG_REQUEST_CHARVALUE = 1144;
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

// Database request 1136: four values and two money values behind the message header.
constexpr UI16 DBMSG_REQUEST_INOUTMONEY = 1136;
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

// The black-army war's ranking as the game systems fill and send it: six values, two further
// values, a flag, then two columns of five names with five points each.
constexpr SI32 BLACKWAR_RANK_LINES = 5;
struct sBlackWarRankInfo {
    SI32 siValue[6];
    SI32 siExtra[2];
    UI8 uiFlag;
    char szName1[BLACKWAR_RANK_LINES][MAX_PLAYER_NAME];
    UI8 uiPad[3];
    SI32 siPoint1[BLACKWAR_RANK_LINES];
    char szName2[BLACKWAR_RANK_LINES][MAX_PLAYER_NAME];
    SI32 siPoint2[BLACKWAR_RANK_LINES];

    sBlackWarRankInfo() { ZeroRecord(this); }
    // Null blocks leave theirs zeroed.
    void Init(const SI32* values /*6*/, const SI32* extra /*2*/, UI8 flag, const char* names1 /*100*/,
              const SI32* points1 /*5*/, const char* names2 /*100*/, const SI32* points2 /*5*/);
};
VARDUN_WIRE_RECORD(sBlackWarRankInfo, 276);
static_assert(offsetof(sBlackWarRankInfo, uiFlag) == 32 && offsetof(sBlackWarRankInfo, szName1) == 33 &&
              offsetof(sBlackWarRankInfo, siPoint1) == 136 && offsetof(sBlackWarRankInfo, szName2) == 156 &&
              offsetof(sBlackWarRankInfo, siPoint2) == 256);

#pragma once
// Small records that the calendar, the server's item use, its logs and its messages share: item slot
// and short-list entries and the black-army war ranking. Plain records with plain setters; none owns
// anything. Wire layouts: fields in order, natural alignment, sizes pinned below.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/BasicRecords.h"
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

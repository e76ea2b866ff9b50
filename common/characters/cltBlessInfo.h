#pragma once
// A character's running magic and buff state: two entries. A least form: it is cleared and held;
// the running magic's rules come with combat.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"

constexpr SI32 MAX_BLESS_ENTRY = 2;

struct cltBlessEntry {
    SI32 siMagic;  // 0: free
    SI32 siLevel;
    SI32 siTimeLeft;
    SI32 siValue[3];
};
VARDUN_WIRE_RECORD(cltBlessEntry, 24);

struct cltBlessInfo {
    cltBlessEntry clEntry[MAX_BLESS_ENTRY];

    cltBlessInfo() { Clear(); }
    void Clear() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(cltBlessInfo, 48);

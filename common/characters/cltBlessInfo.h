#pragma once
// A character's running magic and buff state: two entries. A least form: it is cleared and held, and
// a blessing cast puts its kind and the caster's delay-reduction percent into a slot; the running
// blessing's durations, delays and values come with combat.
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
    // The slot already holding the kind, else the first free one, takes the kind (siMagic) and the
    // reduction (siValue[0]); nothing when both slots hold other kinds.
    void SetBless(SI32 kind, SI32 reduction) {
        cltBlessEntry* slot = nullptr;
        for (cltBlessEntry& e : clEntry)
            if (!slot && e.siMagic == kind) slot = &e;
        for (cltBlessEntry& e : clEntry)
            if (!slot && e.siMagic <= 0) slot = &e;
        if (!slot) return;
        slot->siMagic = kind;
        slot->siValue[0] = reduction;
    }
};
VARDUN_WIRE_RECORD(cltBlessInfo, 48);

#pragma once
// The field-object types and sets as the map grid asks them: whether a set unique names a known set
// and the attribute bits of its type. This least form holds no sets yet (the field-object tables
// come with the map manager), so every set is unknown.
#include "NLib/NDataTypes.h"

enum : SI32 {
    FOATB_VILLAGE = 1,
    FOATB_TREE = 2,
    FOATB_MOUNTINE = 4,
    FOATB_GATE = 8,
    FOATB_STATUE = 16,
    FOATB_BUILD = 32,
    FOATB_FLOOR = 64,
    FOATB_BRIDGE = 128,
};

class cltFieldObjectInfo {
public:
    // Position of the set in the set list; -1 for a unique outside 1..9,999 or an unknown one.
    SI32 GetTypeIndex(SI32 unique) const {
        (void)unique;
        return -1;
    }
    // The FOATB_ bits of the set's type; 0 for an unknown set or type.
    SI32 GetAttributes(SI32 unique) const {
        (void)unique;
        return 0;
    }
};

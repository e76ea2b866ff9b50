#pragma once
// A gate inside an instance map, as the gate manager keeps it and the field-object message sends it.
#include <type_traits>

#include "NLib/NDataTypes.h"

struct sInstantGateInfo {
    SI32 siUnique;
    char szName[100];
    SI32 siObjectUnique;
    SI32 siMapIndex;
    SI32 siX;
    SI32 siY;
    SI32 siDestMapIndex;
    SI32 siDestX;
    SI32 siDestY;

    void Set(SI32 unique, const char* name, SI32 objectUnique, SI32 mapIndex, SI32 x, SI32 y, SI32 destMapIndex,
             SI32 destX, SI32 destY);
    void Copy(const sInstantGateInfo& other) { *this = other; }
    void Clear();
};
static_assert(std::is_trivially_copyable_v<sInstantGateInfo>);

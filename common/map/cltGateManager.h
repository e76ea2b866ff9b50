#pragma once
// Gates: field objects on a map tile that take whoever steps on them to another map. The world's
// gates (800, indexed by gate unique) come from the edition's GateInfo table; the gates inside
// instance maps (uniques 10,000..14,799 in five variants each) are read by the server only.
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/InstantGateInfo.h"

constexpr SI32 MAX_GATE_NUMBER = 800;
constexpr SI32 INSTANTGATE_FIRST_UNIQUE = 10000;
constexpr SI32 MAX_INSTANTGATE_NUMBER = 4800;
constexpr SI32 MAX_INSTANTGATE_VARIANT = 5;
constexpr SI32 INSTANTGATE_CLONE_BASE = 10800;  // clone k's copies: + 800 k
constexpr SI32 INSTANTGATE_CLONE_STEP = 800;

struct sGateInfo {
    SI32 siUnique;
    char szName[100];
    SI32 siObjectUnique;  // 0: empty entry
    SI32 siNeedItemUnique;
    SI32 siNeedItemNum;
    SI32 siMapIndex;
    SI32 siX;
    SI32 siY;
    SI32 siDestMapIndex;
    SI32 siDestX;
    SI32 siDestY;
    UI8 bAskConfirm;

    // The name is cut to 99 characters; null gives an empty one.
    void Set(SI32 unique, const char* name, SI32 objectUnique, SI32 needItemUnique, SI32 needItemNum, SI32 mapIndex,
             SI32 x, SI32 y, SI32 destMapIndex, SI32 destX, SI32 destY, UI8 askConfirm);
    void Copy(const sGateInfo& other) { *this = other; }
    void Clear();
};
static_assert(std::is_trivially_copyable_v<sGateInfo>);

class cltGateManager {
public:
    // Loads the edition's Data/GateInfo<letter>.txt.
    cltGateManager();

    // False for a null record or one without an object; else the record goes into the entry of its
    // unique (1..799) and the answer says whether that entry was empty.
    bool SetGate(const sGateInfo* gate);
    // The first entry at or after the start index that has an object; false (out zeroed) when none.
    bool GetNextGate(SI32 start, sGateInfo* out) const;
    bool FindGateByMaps(SI32 mapIndex, SI32 destMapIndex, sGateInfo* out) const;
    // The tile of the first gate (lowest unique) leading to the map.
    bool FindGateToMap(SI32 destMapIndex, SI32& x, SI32& y) const;
    // The arrival tile of the first gate leading to the map.
    bool GetArrivalOfMap(SI32 destMapIndex, SI32& x, SI32& y) const;
    UI8 IsAskConfirm(SI32 unique) const;
    // Null outside 0..799.
    const sGateInfo* GetGate(SI32 unique) const;

private:
    void Load();
    sGateInfo m_gate[MAX_GATE_NUMBER];
};

class cltMapManager;

class cltInstantGateManager {
public:
    // Loads ServerData/InstantMap/InstantMapGateInfo<letter>.txt in server mode only; the clone maps
    // of the map manager get copies of the mother maps' gates.
    explicit cltInstantGateManager(const cltMapManager* maps);

    // Null outside the rows 0..4,799 and variants 0..4.
    const sInstantGateInfo* GetEntry(SI32 row, SI32 variant) const;
    const sInstantGateInfo* GetEntryByUnique(SI32 unique, SI32 variant) const;
    // False for a gate without an object, a unique outside 10,000..14,799 or a variant outside 0..4;
    // else the answer says whether the entry was empty.
    bool SetEntry(SI32 variant, const sInstantGateInfo& gate);
    // Copies of the filled entries of the variant standing on the map, up to the capacity.
    SI32 CollectGates(SI32 mapIndex, SI32 variant, sInstantGateInfo* out, SI32 capacity) const;
    SI32 GetMaxVariant() const { return m_maxVariant; }

private:
    void Load(const cltMapManager* maps);
    SI32 m_maxVariant = 0;
    sInstantGateInfo m_gate[MAX_INSTANTGATE_NUMBER][MAX_INSTANTGATE_VARIANT];
};

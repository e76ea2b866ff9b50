#pragma once
// The event structures built from items (Data/EventStructure.txt): per key the items and counts
// that build one, and two values.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"

class cltItemManager;

constexpr SI32 MAX_EVENTSTRUCTURE_INFO = 15;
constexpr SI32 MAX_EVENTSTRUCTURE_ITEM = 10;
constexpr SI32 MAX_EVENTSTRUCTURE_ITEM_NUM = 10000;
constexpr SI32 EVENTSTRUCTURE_ITEMLIST_SIZE = 128;

struct sEventStructureItem {
    SI32 siUnique;  // 0: free pair
    SI32 siNum;
};

struct sEventStructure {
    SI16 siKey;
    UI8 uiReserved2[2];
    sEventStructureItem clItem[MAX_EVENTSTRUCTURE_ITEM];
    SI16 siValue1;
    SI16 siValue2;
};
static_assert(sizeof(sEventStructure) == 88);
static_assert(offsetof(sEventStructure, clItem) == 4);
static_assert(offsetof(sEventStructure, siValue1) == 84);
static_assert(std::is_trivially_copyable_v<sEventStructure>);

class cltEventStructureInfo {
public:
    // Loads the table, checking the listed uniques against the item manager; a missing file leaves
    // it empty without a report.
    explicit cltEventStructureInfo(const cltItemManager* manager);
    ~cltEventStructureInfo();
    cltEventStructureInfo(const cltEventStructureInfo&) = delete;
    cltEventStructureInfo& operator=(const cltEventStructureInfo&) = delete;

    bool Load(const char* fileName);
    // The first record of the key; null for a key of 0 or less or when none.
    const sEventStructure* Find(SI32 key) const;

    // "unique(count)+..." into the free pairs: spaces are ignored, a "NULL" unique ends the list
    // (false), and a term with an unregistered unique or a count outside 1..10,000 is dropped.
    static bool ParseItemList(const cltItemManager* manager, const char* text, sEventStructure* out);

    sEventStructure* pclInfo[MAX_EVENTSTRUCTURE_INFO];

private:
    const cltItemManager* m_pclItemManager;
};

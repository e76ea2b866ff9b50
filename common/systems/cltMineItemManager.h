#pragma once
// The mines: which field objects are mines and which items each yields (up to 128 records from
// Agriculture/Mine/Mine.txt), and the fixed list of items the gathering accepts.
#include <cstddef>
#include <memory>

#include "NLib/NDataTypes.h"

constexpr SI32 MAX_MINE_RECORDS = 128;
constexpr SI32 MAX_MINE_ITEMS = 9;
constexpr SI32 MAX_MINE_ITEM_LIST = 128;

struct cltMineItemInfo {
    SI16 siMineID;
    SI16 siItemUnique[MAX_MINE_ITEMS];  // 0 = none
    SI16 siFieldObject;                 // the field object that is this mine
};

class cltMineItemManager {
public:
    static constexpr const char* kFile = "Agriculture/Mine/Mine.txt";
    static constexpr SI32 kSkippedLines = 6;
    static constexpr size_t kMaxLine = 2047;
    // Reads the file; a missing file leaves the table empty.
    cltMineItemManager();
    ~cltMineItemManager();
    cltMineItemManager(const cltMineItemManager&) = delete;
    cltMineItemManager& operator=(const cltMineItemManager&) = delete;

    bool LoadFile(const char* fileName);
    // The file's text: the first six lines skipped, then one record a line of eleven whole numbers
    // (the mine id, nine item uniques, the field object); the items end at the first value of 0 or
    // less. A line of more than 2,047 characters goes on as the next line; a line without a number
    // makes no record. Lines past the 128th record are dropped. Replaces the table.
    void LoadBuffer(const void* bytes, size_t length);
    void Clear();

    SI32 GetCount() const;
    const cltMineItemInfo* GetRecord(SI32 slot) const;
    bool IsMineObject(SI32 fieldObject) const;
    bool IsMineItem(SI32 itemUnique) const;
    // The first item of the mine; 0 for an id of 0 or less or one no record has.
    SI32 GetFirstItem(SI32 mineId) const;
    // An item of the mine (of the first record when no record has the id; 0 when that slot is
    // empty): a draw of 0..99 takes item r / 11, the ninth for 88..99.
    SI32 GetRandomItem(SI32 mineId) const;
    // The item of a draw 0..99.
    static SI32 ItemOfDraw(const cltMineItemInfo& record, SI32 draw);
    // Nine values a record, zeros included, in table order into the zeroed list of 128; the count
    // written, at most 128.
    SI32 ListAllItems(SI16* out) const;

private:
    std::unique_ptr<cltMineItemInfo> pclRecord[MAX_MINE_RECORDS];
};

// The items the gathering request accepts: 3,600, then 3,605 to 3,665 in steps of 5.
class cltGatherItemList {
public:
    static constexpr SI32 kMaxItems = 14;
    cltGatherItemList();
    bool Contains(SI32 itemUnique) const;
    SI32 GetCount() const { return siCount; }
    SI32 GetItem(SI32 index) const { return index >= 0 && index < siCount ? siItem[index] : 0; }

private:
    SI32 siCount = 0;
    SI32 siItem[kMaxItems] = {};
};

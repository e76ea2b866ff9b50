#pragma once
// The items of the guild dungeon (Data/GuildDungeonItem.txt): per key a value and five point limits,
// each with the item it gives.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"

constexpr SI32 MAX_GUILDDUNGEON_ITEM_INFO = 30;
constexpr SI32 MAX_GUILDDUNGEON_ITEM_STEP = 5;

struct cltGuildDungeonItem {
    SI32 siKey;
    SI32 siValue;
    SI32 siLimit[MAX_GUILDDUNGEON_ITEM_STEP];
    SI32 siItem[MAX_GUILDDUNGEON_ITEM_STEP];
};
static_assert(sizeof(cltGuildDungeonItem) == 48);
static_assert(offsetof(cltGuildDungeonItem, siItem) == 28);
static_assert(std::is_trivially_copyable_v<cltGuildDungeonItem>);

class cltGuildDungeonItemInfo {
public:
    // Loads the table; a missing file leaves it empty without a report.
    cltGuildDungeonItemInfo();
    ~cltGuildDungeonItemInfo();
    cltGuildDungeonItemInfo(const cltGuildDungeonItemInfo&) = delete;
    cltGuildDungeonItemInfo& operator=(const cltGuildDungeonItemInfo&) = delete;

    bool Load(const char* fileName);
    // The item for the points under the key (the highest step whose limit lies below the points);
    // value gets the record's value. 0 when none.
    SI32 GetItem(SI32 key, SI32 points, SI32* value) const;

    cltGuildDungeonItem* pclInfo[MAX_GUILDDUNGEON_ITEM_INFO];
};

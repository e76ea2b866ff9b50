// Arbitrary bytes as a level file, a fame file (plain or a container) or a reward table; every level
// and fame query is then asked and must stay within its range.
#include <cstddef>
#include <cstdint>

#include "NLib/NTextTable.h"
#include "common/characters/LevelTables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const UI8 pick = data[0] % 3;
    ClearLevelTables();
    if (pick == 2) {
        TextTableReader table;
        if (table.SetBuffer(data + 1, size - 1)) ReadLevelupRewards(table);
        SI32 uniques[2], nums[2];
        SI16 announces[2];
        for (SI32 level = -1; level <= 101; ++level)
            if (GetLevelUpReward(level, uniques, nums, announces) != (level >= 1 && level <= 100)) __builtin_trap();
        return 0;
    }
    ParseLevelFile(data + 1, size - 1, pick == 1);
    for (SI32 row = 0; row < MAX_LEVEL_ROWS; ++row) {
        const SI32 level = GetLevelFromExp(GetLevelThreshold(row));
        if (level < 0 || level > MAX_LEVEL_ROWS) __builtin_trap();
        const SI32 fame = GetFameLevelFromExp(GetFameExpForLevel(row + 1));
        if (fame < 0 || fame >= MAX_LEVEL_ROWS) __builtin_trap();
    }
    if (GetExpForLevel(0) != 0 || GetExpForLevel(101) != 0 || GetLevelFromExp(0) != 1) __builtin_trap();
    return 0;
}

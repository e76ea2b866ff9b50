#pragma once
// The program's two tables of experience thresholds, one row per level: the level table
// (LevelUpExp.dat) and the fame table (LevelUpFame.dat), read once at start-up in every program mode;
// and the level-up rewards of the server (ServerData\LevelUpReward<letter>.txt), up to two items a
// level. Main thread only.
#include <cstddef>

#include "NLib/NDataTypes.h"

class TextTableReader;

constexpr SI32 MAX_LEVEL_ROWS = 100;
constexpr SI32 MAX_LEVELUP_REWARD_SLOTS = 2;

struct cltLevelRow {
    SI64 siValue1;     // read from the file; nothing reads it
    SI64 siThreshold;  // row i: the experience at which level i ends and i + 1 begins
    SI64 siValue3;     // read from the file; nothing reads it
};
static_assert(sizeof(cltLevelRow) == 24);

struct cltLevelUpReward {
    SI32 siItemUnique[MAX_LEVELUP_REWARD_SLOTS];
    SI32 siItemNum[MAX_LEVELUP_REWARD_SLOTS];
    SI16 siAnnounce[MAX_LEVELUP_REWARD_SLOTS];  // positive: the server announces the reward

    void Clear();
    // A slot outside 0..1 counts as in use.
    bool IsSlotInUse(SI32 slot) const;
    bool SetSlot(SI32 slot, SI32 itemUnique, SI32 itemNum, SI16 announce);
};
static_assert(sizeof(cltLevelUpReward) == 20);

// Reads both level files; a plain file that cannot be opened is reported ("File Open Error", or "File
// Open Error fd3" for the fame file, caption "Error", the file's name after it) and gives 0, the fame
// table then not read; else 1. Each file is plain text or the scrambled container: five lines of head,
// then one line a row. A file of fewer than 100 rows is a fault of a watched start (NLib/NLoadFaults.h).
SI32 LoadLevelTables();
// The same over what a file held: a plain text or a container, whose body is read; false for a
// container that is cut short. The rows filled go to *rows when given.
bool ParseLevelFile(const UI8* bytes, size_t size, bool fame, SI32* rows = nullptr);
// One table's text (the body of a container or a plain file); the rows filled.
SI32 ParseLevelTable(const char* text, size_t length, bool fame);
// Zeroes both tables and the rewards, as at program start.
void ClearLevelTables();

// Level 1..100: the experience needed to reach it (the threshold of the row below); else 0.
SI64 GetExpForLevel(SI32 level);
// The first row whose threshold lies above the experience; 1 for 0 or less, 100 when none does.
SI32 GetLevelFromExp(SI64 experience);
// Fame level 1 or more: the low 32 bits of the threshold of the row below; else 0.
SI32 GetFameExpForLevel(SI32 fameLevel);
// The first fame row whose threshold lies above the fame experience; 0 when none does.
SI32 GetFameLevelFromExp(SI32 fameExperience);
// The threshold of a row of the level table; 0 outside 0..99.
SI64 GetLevelThreshold(SI32 row);
const cltLevelRow* GetLevelRow(SI32 row);
const cltLevelRow* GetFameRow(SI32 row);

// Reads the service area's reward file; a file that cannot be loaded is reported ("LoadLevelupReward()",
// "LoadError:[%s]") and gives false. Rows for a level outside 1..100 ("Invalid Level") and beyond two a
// level ("NoMore Item Reward") are reported (caption "Error") and skipped.
bool LoadLevelupReward();
// Level 1..100 with all three outputs: clears the outputs, copies the level's row and gives 1; else 0
// and nothing is written.
SI32 GetLevelUpReward(SI32 level, SI32* itemUniques, SI32* itemNums, SI16* announces);
// The rows of a reward table already loaded.
void ReadLevelupRewards(TextTableReader& table);

// The start-up step after the main object's Create: the level tables in every program mode, the
// rewards in the server.
void LoadCharacterLevelTables();

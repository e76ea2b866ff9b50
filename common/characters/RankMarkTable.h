#pragma once
// The rank-mark table the client character's name tag reads: plain data, filled once while the
// client is created from TextMgr\NPCMgr<letter>.txt (LoadNpcMgr).
#include "NLib/NDataTypes.h"

constexpr SI32 MAX_RANKMARK_ENTRY = 100;
constexpr SI32 RANKMARK_TEXT_SIZE = 64;

// One row of the rank-mark table: a title and its 1-based image group (0: none).
struct sRankMarkEntry {
    char szText[RANKMARK_TEXT_SIZE] = {};
    SI32 siGroup = 0;
};

struct cltRankMarkTable {
    sRankMarkEntry clRankMark[MAX_RANKMARK_ENTRY];
};

// The one table the client character reads.
cltRankMarkTable& RankMarkTable();

// Empties the rank marks, then fills them in row order from the service area's table (from the
// container in the eight known areas): at most 63 bytes of each title and its image group, at most
// 100 rows. A table that cannot be read is reported ("LoadNpcMgr()") and leaves them empty.
void LoadNpcMgr();

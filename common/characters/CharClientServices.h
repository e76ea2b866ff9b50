#pragma once
// The rank-mark table the client character's name tag reads: plain data, filled by its owner (the
// client core reads TextMgr\NPCMgr<letter>.txt into the rank marks); until then every entry is empty.
#include "NLib/NDataTypes.h"

constexpr SI32 MAX_RANKMARK_ENTRY = 100;
constexpr SI32 RANKMARK_TEXT_SIZE = 64;

// One row of the rank-mark table: a title and its 1-based image group (0: none).
struct sRankMarkEntry {
    char szText[RANKMARK_TEXT_SIZE] = {};
    SI32 siGroup = 0;
};

// The dialogs the client character opens, asks for or closes.
constexpr SI32 DIALOG_NOTICE = 16;
constexpr SI32 DIALOG_FARMING = 45;  // opened while the player's order is 13 (farming)
constexpr SI32 DIALOG_PERSONALSHOP = 109;

struct cltCharClientServices {
    sRankMarkEntry clRankMark[MAX_RANKMARK_ENTRY];
};

// The one table the client character reads.
cltCharClientServices& CharClientServices();

#pragma once
// What the client character asks of combat above it: the smoke and the magic state (the client
// core, the party, the post names, naming titles and village marks are asked through their service
// interfaces; the set-item images of the item manager directly). Until combat installs its answers
// nothing is drawn for it. The rank-mark table is plain data, filled by its owner (the client core
// reads TextMgr\NPCMgr<letter>.txt into the rank marks).
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class cltCharCommon;
class cltMapCommon;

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
    // ---- the client core ----
    sRankMarkEntry clRankMark[MAX_RANKMARK_ENTRY];


    // ---- combat ----
    std::function<void(SI32 smokeKind, SI32 x, SI32 y, cltMapCommon* map)> SetSmoke;
    // The character's running magic and buff state: drop expired entries, draw the running effects.
    std::function<void(cltCharCommon& character)> ExpireMagicState;
    std::function<void(cltCharCommon& character, SI32 x, SI32 y)> DrawMagicState;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("SetSmoke", static_cast<bool>(SetSmoke));
        visit("ExpireMagicState", static_cast<bool>(ExpireMagicState));
        visit("DrawMagicState", static_cast<bool>(DrawMagicState));
    }
};

// The one set the client character asks.
cltCharClientServices& CharClientServices();

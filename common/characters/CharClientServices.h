#pragma once
// What the client character asks of the owners above it: the client core's settings and dialog
// table, the minimap dialog and combat's smoke and magic state (the party, the post names, naming
// titles and village marks are asked through their service interfaces; the set-item images of the
// item manager directly). Until an
// owner installs its answer nothing is hidden, no dialog exists, no text or mark is known and
// nothing is drawn for it. The rank-mark table is plain data, filled by its owner (the client core
// reads TextMgr\NPCMgr<letter>.txt into the rank marks).
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class CDrawCharNameSurface;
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
    std::function<bool()> IsHideOwnChar;           // the hide-own-character option
    std::function<SI32()> GetInspectedCharUnique;  // chosen in the character-inspection tool, 0 none
    std::function<void(UI32 clock)> SetQuitClock;  // the main loop closes 2,000 ms after it
    std::function<SI32()> GetScreenMode;
    std::function<SI32()> GetTextLanguage;
    std::function<const char*()> GetTextFontFace;
    std::function<bool(SI32 dialog)> HasInterface;
    std::function<void(SI32 dialog)> CreateInterface;
    std::function<void(SI32 dialog)> DestroyInterface;
    // The client's shared scratch surface of the name tags; tags render nothing without it.
    CDrawCharNameSurface* pclNameSurface = nullptr;
    sRankMarkEntry clRankMark[MAX_RANKMARK_ENTRY];

    // ---- the minimap ----
    std::function<void(SI32 kind, SI32 mapIndex, SI32 x, SI32 y)> AddSeenNpc;

    // ---- combat ----
    std::function<void(SI32 smokeKind, SI32 x, SI32 y, cltMapCommon* map)> SetSmoke;
    // The character's running magic and buff state: drop expired entries, draw the running effects.
    std::function<void(cltCharCommon& character)> ExpireMagicState;
    std::function<void(cltCharCommon& character, SI32 x, SI32 y)> DrawMagicState;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("IsHideOwnChar", static_cast<bool>(IsHideOwnChar));
        visit("GetInspectedCharUnique", static_cast<bool>(GetInspectedCharUnique));
        visit("SetQuitClock", static_cast<bool>(SetQuitClock));
        visit("GetScreenMode", static_cast<bool>(GetScreenMode));
        visit("GetTextLanguage", static_cast<bool>(GetTextLanguage));
        visit("GetTextFontFace", static_cast<bool>(GetTextFontFace));
        visit("HasInterface", static_cast<bool>(HasInterface));
        visit("CreateInterface", static_cast<bool>(CreateInterface));
        visit("DestroyInterface", static_cast<bool>(DestroyInterface));
        visit("pclNameSurface", pclNameSurface != nullptr);
        visit("AddSeenNpc", static_cast<bool>(AddSeenNpc));
        visit("SetSmoke", static_cast<bool>(SetSmoke));
        visit("ExpireMagicState", static_cast<bool>(ExpireMagicState));
        visit("DrawMagicState", static_cast<bool>(DrawMagicState));
    }

    bool HideOwnChar() const { return IsHideOwnChar && IsHideOwnChar(); }
    bool HasDialog(SI32 dialog) const { return HasInterface && HasInterface(dialog); }
};

// The one set the client character asks.
cltCharClientServices& CharClientServices();

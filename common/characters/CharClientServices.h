#pragma once
// What the client character asks of the owners above it: the client core's settings and dialog
// table, the party and minimap dialogs, the game systems' post names, naming titles and village
// marks, and the item manager's set-item images. Until an
// owner installs its answer nothing is hidden, no dialog exists, no text or mark is known and
// nothing is drawn for it. The rank-mark table is plain data, filled by its owner (the client core
// reads TextMgr\NPCMgr<letter>.txt into the rank marks).
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class CDrawCharNameSurface;
class CSprFile;
class cltPersonInfo;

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

    // ---- the social dialogs and the minimap ----
    // The party dialog exists and holds the char unique among its members.
    std::function<bool(SI32 charUnique)> PartyDlgIsMember;
    std::function<void(SI32 kind, SI32 mapIndex, SI32 x, SI32 y)> AddSeenNpc;

    // ---- the game systems ----
    // The name of a post (kinds 1..7) for name tags; false when none.
    std::function<bool(SI32 postKind, char* buffer, SI32 size)> GetRankNameText;
    // The title text of a naming quest's type and level; null when none.
    std::function<const char*(SI32 type, SI32 level)> GetNamingTitle;
    // The image and frame of a village or guild mark; false when none.
    std::function<bool(SI32 mark, CSprFile** image, SI32* frame)> GetMarkSpr;

    // ---- the items ----
    // The global image of a set-item slot (1 or 2) for a character: which 0 the aura, 1 and 2 the
    // two effects over a hero; 0 when none.
    std::function<SI32(SI32 charId, SI32 setSlot, SI32 which)> GetSetItemImage;
    // The hero-image code of an item; null when it has none.
    std::function<const char*(SI32 itemUnique)> GetItemHeroCode;
    // Refreshes the weapon skill value of the person's equipment for a skill (0 none).
    std::function<void(cltPersonInfo& person, SI32 skill)> UpdateWeaponSkill;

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
        visit("PartyDlgIsMember", static_cast<bool>(PartyDlgIsMember));
        visit("AddSeenNpc", static_cast<bool>(AddSeenNpc));
        visit("GetRankNameText", static_cast<bool>(GetRankNameText));
        visit("GetNamingTitle", static_cast<bool>(GetNamingTitle));
        visit("GetMarkSpr", static_cast<bool>(GetMarkSpr));
        visit("GetSetItemImage", static_cast<bool>(GetSetItemImage));
        visit("GetItemHeroCode", static_cast<bool>(GetItemHeroCode));
        visit("UpdateWeaponSkill", static_cast<bool>(UpdateWeaponSkill));
    }

    bool HideOwnChar() const { return IsHideOwnChar && IsHideOwnChar(); }
    bool HasDialog(SI32 dialog) const { return HasInterface && HasInterface(dialog); }
};

// The one set the client character asks.
cltCharClientServices& CharClientServices();

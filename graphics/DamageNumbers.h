#pragma once
// Damage numbers over the map: one global list of the numbers (or miss and dodge marks) that hits
// put over a map point for a moment. Two looks, chosen by country switch Switch_NewHitEffect: the
// newer one plays animated digit sprites; the older one renders the number once a frame into a
// small surface and blits it rising (growing, for a critical hit).
#include <list>
#include <memory>

#include "NLib/NDataTypes.h"
#include "graphics/CGraphics.h"
#include "graphics/Surface16.h"

class CSprFile;

constexpr SI32 DAMAGENUMBER_MAX_DIGITS = 6;
constexpr SI32 DAMAGENUMBER_MAX_VALUE = 999999;  // larger values show as six nines
constexpr SI32 DAMAGENUMBER_DIGIT_HALF_WIDTH = 12;
constexpr SI32 DAMAGENUMBER_DIGIT_STEP = 24;
constexpr SI32 DAMAGENUMBER_SURFACE_SIZE = 200;
constexpr SI32 DAMAGENUMBER_NEW_LAST_FRAME = 9;   // the newer look ends at this frame
constexpr UI32 DAMAGENUMBER_FRAME_MS = 100;       // a frame change needs more than this
constexpr SI32 DAMAGENUMBER_KIND_CRITICAL = 1;

// The global images the numbers draw.
enum : SI32 {
    GIMG_DMGCOUNTER = 6,
    GIMG_MISSHIT = 189,
    GIMG_DAMAGEPC_0 = 213,
    GIMG_DAMAGENPC_0 = 223,
    GIMG_MISS_PC = 233,
    GIMG_MISS_NPC = 234,
    GIMG_CRITICAL_MARK = 235,
    GIMG_DODGE_PC = 295,
    GIMG_DODGE_NPC = 296,
};

class CDamageNumber {
public:
    CDamageNumber(SI32 mapX, SI32 mapY, SI32 value, SI32 kind, bool miss, bool dodge, UI8 side, bool newLook);

    SI32 siMapX, siMapY;
    SI32 siValue;  // as shown: 0 to 999,999
    SI32 siKind;
    bool bMiss, bDodge;
    UI8 uiSide;
    bool bNewLook;
    // the older look
    SI32 siProgress = 0;
    SI32 siRise = 0;
    std::unique_ptr<CSurface16> pclSurface;  // 200 x 200, keyed
    // the newer look
    CSprFile* pclSpr[13] = {};  // 0-9 digits, 10 miss, 11 dodge, 12 critical mark
    SI32 siFrame = 0;
    UI32 uiFrameStamp = 0;
    SI32 siDigitCount = 0;
    SI32 siHalfWidth = 0;
    UI8 uiDigits[DAMAGENUMBER_MAX_DIGITS] = {};  // most significant first

    bool IsCritical() const { return siKind == DAMAGENUMBER_KIND_CRITICAL; }
};

class CDamageNumberList {
public:
    explicit CDamageNumberList(CGraphics& graphics = g_Graphics) : m_graphics(graphics) {}
    CDamageNumberList(const CDamageNumberList&) = delete;
    CDamageNumberList& operator=(const CDamageNumberList&) = delete;

    // A new entry at the map point (the look follows the country switch at this moment); the count.
    SI32 Add(SI32 mapX, SI32 mapY, SI32 value, SI32 kind, bool miss, bool dodge, UI8 side);
    // Once a logic frame: every entry advances; finished ones are dropped.
    void Step();
    // Every entry at map point - view origin + screen offset on the target.
    void Draw(CSurface16* target, SI32 viewX, SI32 viewY, SI32 screenX, SI32 screenY);
    void Clear() { m_entries.clear(); }

    SI32 GetCount() const { return static_cast<SI32>(m_entries.size()); }
    const std::list<CDamageNumber>& Entries() const { return m_entries; }

private:
    // True when the entry is finished.
    bool StepEntry(CDamageNumber& e);
    void DrawNew(CDamageNumber& e, SI32 sx, SI32 sy);
    void DrawOld(CDamageNumber& e, CSurface16* target, SI32 sx, SI32 sy);

    CGraphics& m_graphics;
    std::list<CDamageNumber> m_entries;
};

// The one list of the process: built before the client object and kept until the program ends.
extern CDamageNumberList g_DamageNumbers;

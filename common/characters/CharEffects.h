#pragma once
// The four small drawing classes of the client character: the hit spark, the critical flash, the
// claim mark over a monster a player hit first, and the party mark drawer. Each belongs to one
// client character, which steps and draws it; the images come from the global image table.
#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"

class CHitEffect {
public:
    // Only when the last spark has finished: the spark of a weapon kind 0..10; any other kind keeps
    // the previous image.
    void Start(SI32 weaponKind);
    // One frame on; the spark finishes when the frame reaches the image's frame count (at once
    // without an image).
    void Step();
    // Lighten blend, centred.
    void DrawAt(SI32 x, SI32 y) const;

    bool IsFinished() const { return uiFinished != 0; }

    const CSprFile* pclImage = nullptr;
    SI8 siFrame = 0;
    UI8 uiFinished = 1;
    SI32 siWeaponKind = 0;
};

class CCriticalEffect {
public:
    CCriticalEffect();  // global image 13
    void Start();
    void Step();
    // Screen blend, centred.
    void DrawAt(SI32 x, SI32 y) const;

    bool IsFinished() const { return uiFinished != 0; }

    const CSprFile* pclImage = nullptr;
    SI8 siFrame = 0;
    UI8 uiFinished = 1;
};

class CJimMark {
public:
    CJimMark();  // global image 18
    // own: 1 frames 0 and 1 (the player's own claim), 0 frames 2 and 3.
    void Set(bool show, UI8 own);
    // The frame toggles every third step.
    void Step();
    // Normal blend, centred on x with its top at y.
    void DrawAt(SI32 x, SI32 y) const;
    bool IsShown() const { return uiHidden == 0; }

    const CSprFile* pclImage = nullptr;
    UI8 uiOwnClaim = 1;
    SI8 siFrame = 0;
    UI8 uiHidden = 1;
    UI16 uiTick = 0;
};

class CPartyMark {
public:
    void Reset() { uiValue[0] = uiValue[1] = 0; }
    // Frame (now / 50 / 4) mod the frame count, normal blend, top-left corner at (x, y).
    void DrawAt(const CSprFile* image, SI32 x, SI32 y) const;

    UI8 uiValue[2] = {};
};

// The global image of a hit spark's weapon kind; -1 for a kind outside 0..10.
SI32 HitEffectImageOfKind(SI32 weaponKind);

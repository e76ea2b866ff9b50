#pragma once
// The hero-image composer every character owns. A bare form until composition is built: it keeps
// the program mode it was built with and the last parts it was given, and Draw records its
// arguments without drawing.
#include <cstring>

#include "NLib/NDataTypes.h"

// The arguments of the last hero drawing.
struct sHeroDrawCall {
    SI16 siAction = 0;
    SI8 siDirection = 0;
    SI16 siFrame = 0;
    SI16 siX = 0;
    SI16 siY = 0;
    SI32 siFlags[4] = {};  // weapon, helmet, armour, mantle
    UI8 uiWings = 0;
    SI32 siPremium[3] = {};
    SI16 siHorseKind = 0;
};

class cltHeroImage {
public:
    explicit cltHeroImage(SI32 programMode) : siProgramMode(programMode) {}

    // The parts of a hero kind: helmet, armour and weapon codes, and the mantle and horse codes
    // (null or empty for none).
    void SetParts(SI32 kind, const char* helmet, const char* armour, const char* weapon,
                  const char* mantle = nullptr, const char* horse = nullptr) {
        siKind = kind;
        Copy(szCode[0], helmet);
        Copy(szCode[1], armour);
        Copy(szCode[2], weapon);
        Copy(szCode[3], mantle);
        Copy(szCode[4], horse);
        ++siSetCount;
    }

    void Draw(SI16 action, SI8 direction, SI16 frame, SI16 x, SI16 y, SI32 weaponFlags, SI32 helmetFlags,
              SI32 armourFlags, SI32 mantleFlags, UI8 wings, SI32 premium1, SI32 premium2, SI32 premium3,
              SI16 horseKind) {
        clLastDraw = {action, direction, frame, x, y, {weaponFlags, helmetFlags, armourFlags, mantleFlags},
                      wings, {premium1, premium2, premium3}, horseKind};
        ++siDrawCount;
    }

    SI32 siProgramMode;
    SI32 siKind = 0;
    char szCode[5][32] = {};
    SI32 siSetCount = 0;
    sHeroDrawCall clLastDraw;
    SI32 siDrawCount = 0;

private:
    static void Copy(char (&dst)[32], const char* src) {
        dst[0] = 0;
        if (src) std::strncat(dst, src, sizeof dst - 1);
    }
};

// The hero-image tables' frame count of an action row (0..28) and frame delay of a row for a hero
// kind. Settable until the hero-image tables are read: every row has 0 frames and delay 0.
constexpr SI32 HERO_ACTION_ROWS = 29;
struct cltHeroAniRows {
    SI32 siFrameCount[HERO_ACTION_ROWS] = {};
    SI32 siFrameDelay[HERO_ACTION_ROWS] = {};

    SI32 GetFrameCount(SI32 row) const { return row >= 0 && row < HERO_ACTION_ROWS ? siFrameCount[row] : 0; }
    SI32 GetFrameDelay(SI32 row, SI32 kind) const {
        (void)kind;
        return row >= 0 && row < HERO_ACTION_ROWS ? siFrameDelay[row] : 0;
    }
};
cltHeroAniRows& HeroAniRows();

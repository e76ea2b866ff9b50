#pragma once
// The hero-image composer every character owns. A bare form: it keeps the program mode it was built
// with and the last parts it was given; composition is not built yet.
#include <cstring>

#include "NLib/NDataTypes.h"

class cltHeroImage {
public:
    explicit cltHeroImage(SI32 programMode) : siProgramMode(programMode) {}

    // The parts of a hero kind: three part codes.
    void SetParts(SI32 kind, const char* code1, const char* code2, const char* code3) {
        siKind = kind;
        Copy(szCode[0], code1);
        Copy(szCode[1], code2);
        Copy(szCode[2], code3);
        ++siSetCount;
    }

    SI32 siProgramMode;
    SI32 siKind = 0;
    char szCode[3][8] = {};
    SI32 siSetCount = 0;

private:
    static void Copy(char (&dst)[8], const char* src) {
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

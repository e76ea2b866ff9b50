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

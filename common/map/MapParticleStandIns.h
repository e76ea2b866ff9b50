#pragma once
// The client map's particle systems until combat and effects builds them: each keeps what it was
// made with and how it was switched, and draws nothing.
#include "NLib/NDataTypes.h"

// Falling particles over the map's pixel area.
class cltMapParticleA {
public:
    cltMapParticleA(SI32 image, SI32 width, SI32 height, SI32 count)
        : siImage(image), siWidth(width), siHeight(height), siCount(count) {}
    void SetOn(bool on) {
        bOn = on;
        ++siSwitchCount;
    }

    SI32 siImage, siWidth, siHeight, siCount;
    bool bOn = false;
    SI32 siSwitchCount = 0;
};

// Drifting particles; the second constructor is the image-20 variant.
class cltMapParticleB {
public:
    static constexpr SI32 kAreaValues = 5;

    cltMapParticleB(SI32 width, SI32 height, SI32 count) : siImage(10), siWidth(width), siHeight(height), siCount(count) {}
    cltMapParticleB(SI32 image, SI32 width, SI32 height, SI32 count)
        : siImage(image), siWidth(width), siHeight(height), siCount(count) {}
    void SetOn(SI32 on) {
        siOn = on;
        ++siSwitchCount;
    }
    // On, over an area of the map with its own values.
    void SetOnArea(SI32 on, SI32 a, SI32 b, SI32 c, SI32 d, SI32 e) {
        SetOn(on);
        const SI32 values[kAreaValues] = {a, b, c, d, e};
        for (SI32 i = 0; i < kAreaValues; ++i) siArea[i] = values[i];
        bArea = true;
    }

    SI32 siImage, siWidth, siHeight, siCount;
    SI32 siOn = 0;
    SI32 siSwitchCount = 0;
    bool bArea = false;
    SI32 siArea[kAreaValues] = {};
};

// Particles of a character kind's images.
class cltMapParticleD {
public:
    cltMapParticleD(SI32 kind, SI32 images, SI32 width, SI32 height, SI32 count)
        : siKind(kind), siImages(images), siWidth(width), siHeight(height), siCount(count) {}
    void SetOn(bool on) {
        bOn = on;
        ++siSwitchCount;
    }

    SI32 siKind, siImages, siWidth, siHeight, siCount;
    bool bOn = false;
    SI32 siSwitchCount = 0;
};

#pragma once
// The client map's particle fields: rising bubbles (A), drifting fireflies and twinkling ice flashes
// (B) and rising seeds (D). Each keeps its particles in one array made with its capacity and draws
// from its own random stream seeded from the time, so that the fields never shift the game's rolls.
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "common/map/cltAmbienceSet.h"
#include "platform/Random.h"

// The game's generator on a seed of its own.
class cltParticleRandom {
public:
    explicit cltParticleRandom(UI32 seed) : uiState(seed) {}
    SI32 Next() { return platform::NextRand(uiState); }

private:
    UI32 uiState;
};

struct sMapParticle {
    SI32 siSlot = -1;  // -1 free
    SI32 siFrame = 0;
    SI32 siX = -1000;
    SI32 siY = -1000;
    SI32 siValue = 0;  // the tick count (fireflies, ice flashes) or the image 0..3 (seeds)
};

class cltMapParticleField : public cltAmbienceField {
public:
    // Spawns refused in a row before a fill gives up, per particle of capacity: a field too small to
    // hold half its capacity apart would fill for ever.
    static constexpr SI32 kFillTriesPerParticle = 100;

    cltMapParticleField(SI32 width, SI32 height, SI32 capacity, UI32 seed);

    SI32 GetLiveCount() const { return siLive; }
    SI32 GetCapacity() const { return siCapacity; }
    bool IsEnabled() const { return bEnabled; }
    const std::vector<sMapParticle>& Particles() const { return m_particles; }

protected:
    // The image a particle is drawn with: the field's one image, or the seed's own of four.
    const CSprFile* ImageOf(const sMapParticle& p) const { return pclImages[bOwnImages ? (p.siValue & 3) : 0]; }
    // A new particle's own values once it took its place.
    virtual void Begin(sMapParticle& p) = 0;
    // Places a particle at the point unless it lies within one image size of a live one.
    bool Spawn(SI32 x, SI32 y);
    // Random points of the field until `target` are live (or the fill gives up).
    void FillRandom(SI32 target);
    void Free(sMapParticle& p);
    // Outside the field by its image's size.
    bool IsOutside(const sMapParticle& p) const;
    // More than 50 ms since the last update: true, and the clock stored.
    bool Due(UI32 now);
    // A random -range..+range step: a parity draw for the sign, then the size.
    template <SI32 kSizes>
    SI32 Drift() {
        const bool negative = clRandom.Next() % 2 != 0;
        const SI32 d = clRandom.Next() % kSizes;
        return negative ? -d : d;
    }
    void DrawLive(SI32 viewX, SI32 viewY, SI32 viewWidth, SI32 viewHeight, bool screen) const;

    cltParticleRandom clRandom;
    const CSprFile* pclImages[4] = {};
    bool bOwnImages = false;
    SI32 siWidth, siHeight;
    SI32 siLive = 0;
    SI32 siCapacity;
    SI32 siLimit;
    std::vector<sMapParticle> m_particles;
    bool bEnabled = false;
    UI32 uiLastUpdate = 0;
};

// Bubbles: a random frame 0..2 kept for life, rising 5 pixels and drifting -2..+2 each update.
class cltMapParticleA : public cltMapParticleField {
public:
    cltMapParticleA(const CSprFile* image, SI32 width, SI32 height, SI32 capacity, UI32 seed);
    void SetEnabled(bool on) override;
    void Update(UI32 now) override;
    void Draw(SI32 viewX, SI32 viewY, SI32 viewWidth, SI32 viewHeight) override;

protected:
    void Begin(sMapParticle& p) override { p.siFrame = clRandom.Next() % 3; }
};

// Fireflies (moving, a frame every 6 ticks) and ice flashes (still, a frame every 3 ticks): a new
// one waits at frame -1, drawn as nothing, until its first frame step; one that runs past its
// image's last frame is freed.
class cltMapParticleB : public cltMapParticleField {
public:
    cltMapParticleB(const CSprFile* image, bool moving, SI32 width, SI32 height, SI32 capacity, UI32 seed);
    void SetEnabled(bool on) override;
    void SetArea(bool on, SI32 x1, SI32 y1, SI32 x2, SI32 y2, SI32 count) override;
    void Update(UI32 now) override;
    void Draw(SI32 viewX, SI32 viewY, SI32 viewWidth, SI32 viewHeight) override;

    bool IsAreaMode() const { return bArea; }
    SI32 GetLimit() const { return siLimit; }

protected:
    void Begin(sMapParticle& p) override {
        p.siFrame = -1;
        p.siValue = 0;
    }

private:
    void FillArea(SI32 target);
    bool SpawnInArea();

    bool bMoving;
    SI32 siTicksPerFrame;
    bool bArea = false;
    SI32 siArea[4] = {};
};

// Seeds: one of four images each, cycling its frames while rising 5 pixels and drifting -2..+2.
class cltMapParticleD : public cltMapParticleField {
public:
    cltMapParticleD(const CSprFile* const images[4], SI32 width, SI32 height, SI32 capacity, UI32 seed);
    void SetEnabled(bool on) override;
    void Update(UI32 now) override;
    void Draw(SI32 viewX, SI32 viewY, SI32 viewWidth, SI32 viewHeight) override;

protected:
    void Begin(sMapParticle& p) override {
        p.siFrame = 0;
        p.siValue = clRandom.Next() % 4;
    }
};

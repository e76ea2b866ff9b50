/*
 * Simulates small drifting pictures over the client map and draws those in view. A field keeps a
 * fixed array and siLive must equal the number of used slots, so places are taken only by Spawn
 * and given back only by Free. SetEnabled or SetArea fills the field, Update adds at most one
 * particle per accepted tick and then moves or ages the live ones, and drawing changes nothing.
 * The images are borrowed pointers and must outlive the field.
 */
#include "common/combat/cltMapParticles.h"

#include <algorithm>

#include "NLib/cltCommonLogic.h"
#include "graphics/CGraphics.h"

namespace {

SI32 Width(const CSprFile* spr) { return spr ? spr->GetXSize() : 0; }
SI32 Height(const CSprFile* spr) { return spr ? spr->GetYSize() : 0; }
SI32 Frames(const CSprFile* spr) { return spr ? spr->GetFrameNum() : 0; }

}  // namespace

// ---- the common field

cltMapParticleField::cltMapParticleField(SI32 width, SI32 height, SI32 capacity, UI32 seed)
    : clRandom(seed), siWidth(std::max(width, 0)), siHeight(std::max(height, 0)), siCapacity(std::max(capacity, 0)),
      siLimit(siCapacity), m_particles(static_cast<size_t>(siCapacity)) {}

// Scans the whole array before taking a place, because a live particle that is too close may sit
// behind the first free slot. The distances are inclusive: with a 16 by 16 image a point 16 away
// on both axes is refused, one 17 away on either axis is accepted.
bool cltMapParticleField::Spawn(SI32 x, SI32 y) {
    if (siLive >= siLimit) return false;
    sMapParticle* free = nullptr;
    const SI32 w = Width(pclImages[0]), h = Height(pclImages[0]);
    for (sMapParticle& p : m_particles) {
        if (p.siSlot < 0) {
            if (!free) free = &p;
            continue;
        }
        if (bOwnImages) {
            // The newcomer has no image until Begin picks one, so the spacing uses the image of
            // the particle already there.
            const CSprFile* image = ImageOf(p);
            if (std::abs(x - p.siX) <= Width(image) && std::abs(y - p.siY) <= Height(image)) return false;
        } else if (std::abs(x - p.siX) <= w && std::abs(y - p.siY) <= h) {
            return false;
        }
    }
    if (!free) return false;
    free->siSlot = static_cast<SI32>(free - m_particles.data());
    free->siX = x;
    free->siY = y;
    Begin(*free);
    ++siLive;
    return true;
}

void cltMapParticleField::FillRandom(SI32 target) {
    if (siWidth <= 0 || siHeight <= 0) return;
    target = std::min(target, siLimit);
    SI32 refused = 0;
    // Refusals add up over the whole call: a capacity of 40 allows 4000 before the fill stops
    // short of its target.
    const SI32 giveUp = kFillTriesPerParticle * siCapacity;
    while (siLive < target && refused < giveUp) {
        const SI32 x = clRandom.Next() % siWidth;
        const SI32 y = clRandom.Next() % siHeight;
        if (!Spawn(x, y)) ++refused;
    }
}

void cltMapParticleField::Free(sMapParticle& p) {
    // Keeps siLive right when a free slot is passed in.
    if (p.siSlot < 0) return;
    p = sMapParticle{};
    --siLive;
}

bool cltMapParticleField::IsOutside(const sMapParticle& p) const {
    const CSprFile* image = ImageOf(p);
    return p.siX > siWidth || p.siX + Width(image) < 0 || p.siY > siHeight || p.siY + Height(image) < 0;
}

bool cltMapParticleField::Due(UI32 now) {
    // The unsigned difference stays right when the clock wraps: a last update at 0xFFFFFFF0 and
    // now = 10 give 26. A long pause yields one step, with no catching up.
    if (now - uiLastUpdate <= 50) return false;
    uiLastUpdate = now;
    return true;
}

void cltMapParticleField::DrawLive(SI32 viewX, SI32 viewY, SI32 viewWidth, SI32 viewHeight, bool screen) const {
    if (siLive == 0 || !bEnabled) return;
    for (const sMapParticle& p : m_particles) {
        if (p.siSlot < 0 || p.siFrame < 0) continue;
        const CSprFile* image = ImageOf(p);
        if (!image) continue;
        // Skips what lies wholly outside the view: with viewX = 100, a 16 pixel wide image at x =
        // 84 ends at 100 and is left out.
        if (p.siX + Width(image) <= viewX || p.siX >= viewX + viewWidth || p.siY + Height(image) <= viewY ||
            p.siY >= viewY + viewHeight)
            continue;
        if (screen)
            g_Graphics.PutSprScreen(image, p.siX - viewX, p.siY - viewY, p.siFrame, false);
        else
            g_Graphics.PutSprLighten(image, p.siX - viewX, p.siY - viewY, p.siFrame, false);
    }
}

// ---- bubbles

cltMapParticleA::cltMapParticleA(const CSprFile* image, SI32 width, SI32 height, SI32 capacity, UI32 seed)
    : cltMapParticleField(width, height, capacity, seed) {
    pclImages[0] = image;
}

// Switching off stops and hides the bubbles but keeps their places; switching on again tops them
// up to half the capacity.
void cltMapParticleA::SetEnabled(bool on) {
    bEnabled = on;
    if (on) FillRandom(siCapacity / 2);
}

void cltMapParticleA::Update(UI32 now) {
    if (!bEnabled || !Due(now) || siWidth <= 0) return;
    // A refusal only means no new bubble this tick. A new one is also moved by the loop below, so
    // it is first drawn with y = siHeight - 10.
    Spawn(clRandom.Next() % siWidth, siHeight - 5);
    for (sMapParticle& p : m_particles) {
        if (p.siSlot < 0) continue;
        p.siX += Drift<3>();
        p.siY -= 5;
        if (IsOutside(p)) Free(p);
    }
}

void cltMapParticleA::Draw(SI32 viewX, SI32 viewY, SI32 viewWidth, SI32 viewHeight) {
    DrawLive(viewX, viewY, viewWidth, viewHeight, false);
}

// ---- fireflies and ice flashes

cltMapParticleB::cltMapParticleB(const CSprFile* image, bool moving, SI32 width, SI32 height, SI32 capacity,
                                 UI32 seed)
    : cltMapParticleField(width, height, capacity, seed), bMoving(moving), siTicksPerFrame(moving ? 6 : 3) {
    pclImages[0] = image;
}

// Unlike bubbles and seeds, these are freed when switched off. Either way area mode ends and the
// limit returns to the capacity.
void cltMapParticleB::SetEnabled(bool on) {
    bEnabled = on;
    bArea = false;
    siLimit = siCapacity;
    if (on) {
        FillRandom(siCapacity / 2);
    } else {
        for (sMapParticle& p : m_particles) Free(p);
    }
}

void cltMapParticleB::SetArea(bool on, SI32 x1, SI32 y1, SI32 x2, SI32 y2, SI32 count) {
    bEnabled = on;
    bArea = true;
    siArea[0] = x1;
    siArea[1] = y1;
    siArea[2] = x2;
    siArea[3] = y2;
    // A lower limit removes nothing already live; Spawn just refuses until enough particles have
    // run out.
    siLimit = std::clamp(count, 0, siCapacity);
    if (on) FillArea(siLimit / 2);
}

bool cltMapParticleB::SpawnInArea() {
    const SI32 w = siArea[2] - siArea[0], h = siArea[3] - siArea[1];
    // An empty or reversed rectangle must not reach the modulo below. FillArea then ends by its
    // count of refusals.
    if (w <= 0 || h <= 0) return false;
    const SI32 x = siArea[0] + clRandom.Next() % w;
    const SI32 y = siArea[1] + clRandom.Next() % h;
    return Spawn(x, y);
}

void cltMapParticleB::FillArea(SI32 target) {
    SI32 refused = 0;
    const SI32 giveUp = kFillTriesPerParticle * siCapacity;
    while (siLive < target && refused < giveUp)
        if (!SpawnInArea()) ++refused;
}

void cltMapParticleB::Update(UI32 now) {
    if (!bEnabled || !Due(now)) return;
    if (bArea) {
        SpawnInArea();
    } else if (siWidth > 0 && siHeight > 0) {
        // Separate statements fix the order of the two draws, which function arguments would leave
        // open.
        const SI32 x = clRandom.Next() % siWidth;
        const SI32 y = clRandom.Next() % siHeight;
        Spawn(x, y);
    }
    const SI32 frames = Frames(pclImages[0]);
    for (sMapParticle& p : m_particles) {
        if (p.siSlot < 0) continue;
        if (bMoving) {
            p.siX += Drift<2>();
            p.siY += Drift<2>();
            if (IsOutside(p)) {
                Free(p);
                continue;
            }
        }
        // A particle lives (frames + 1) * siTicksPerFrame updates unless it drifts out: with 4
        // frames and 6 ticks it shows frame 0 at update 6 and is freed at update 30. A null image
        // counts 0 frames, so it goes at its first frame step.
        if (++p.siValue >= siTicksPerFrame) {
            p.siValue = 0;
            if (++p.siFrame >= frames) Free(p);
        }
    }
}

void cltMapParticleB::Draw(SI32 viewX, SI32 viewY, SI32 viewWidth, SI32 viewHeight) {
    DrawLive(viewX, viewY, viewWidth, viewHeight, false);
}

// ---- seeds

cltMapParticleD::cltMapParticleD(const CSprFile* const images[4], SI32 width, SI32 height, SI32 capacity, UI32 seed)
    : cltMapParticleField(width, height, capacity, seed) {
    for (SI32 i = 0; i < 4; ++i) pclImages[i] = images[i];
    bOwnImages = true;
}

void cltMapParticleD::SetEnabled(bool on) {
    bEnabled = on;
    if (on) FillRandom(siCapacity / 2);
}

void cltMapParticleD::Update(UI32 now) {
    if (!bEnabled || !Due(now) || siWidth <= 0) return;
    Spawn(clRandom.Next() % siWidth, siHeight - 5);
    for (sMapParticle& p : m_particles) {
        if (p.siSlot < 0) continue;
        p.siX += Drift<3>();
        p.siY -= 5;
        const SI32 frames = Frames(ImageOf(p));
        p.siFrame = frames > 0 ? (p.siFrame + 1) % frames : 0;
        // Comes last, because Free resets siValue, which selects the seed's image.
        if (IsOutside(p)) Free(p);
    }
}

void cltMapParticleD::Draw(SI32 viewX, SI32 viewY, SI32 viewWidth, SI32 viewHeight) {
    DrawLive(viewX, viewY, viewWidth, viewHeight, true);
}

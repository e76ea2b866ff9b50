/*
 * Holds the numbers shown over the map from Add until Step finds them finished. Add fixes an
 * entry's look, and from then on StepEntry and Draw branch on it: the newer look advances by the
 * clock, the older one by the count of steps. Draw turns map points into screen points and leaves
 * the state alone, so the speed does not depend on how often it is called.
 */
#include "graphics/DamageNumbers.h"

#include <algorithm>

#include "NLib/cltCommonLogic.h"
#include "graphics/EncBuffer.h"
#include "graphics/SurfaceText.h"
#include "platform/Clock.h"

CDamageNumberList g_DamageNumbers;

namespace {


}  // namespace

CDamageNumber::CDamageNumber(SI32 mapX, SI32 mapY, SI32 value, SI32 kind, bool miss, bool dodge, UI8 side,
                             bool newLook)
    : siMapX(mapX),
      siMapY(mapY),
      siValue(std::clamp(value, 0, DAMAGENUMBER_MAX_VALUE)),
      siKind(kind),
      bMiss(miss),
      bDodge(dodge),
      uiSide(side),
      bNewLook(newLook) {
    // the digits, most significant first; 0 is one digit
    UI8 reversed[DAMAGENUMBER_MAX_DIGITS];
    SI32 v = siValue;
    // Digits come out lowest first and are turned round below: 407 is taken apart as 7, 0, 4,
    // stored as 4, 0, 7, and gets a half width of 36. The clamp above keeps the value within six
    // digits.
    do {
        reversed[siDigitCount++] = static_cast<UI8>(v % 10);
        v /= 10;
    } while (v > 0 && siDigitCount < DAMAGENUMBER_MAX_DIGITS);
    for (SI32 i = 0; i < siDigitCount; ++i) uiDigits[i] = reversed[siDigitCount - 1 - i];
    siHalfWidth = DAMAGENUMBER_DIGIT_HALF_WIDTH * siDigitCount;
}

SI32 CDamageNumberList::Add(SI32 mapX, SI32 mapY, SI32 value, SI32 kind, bool miss, bool dodge, UI8 side) {
    const bool newLook = Switch(Switch_NewHitEffect);
    CDamageNumber& e = m_entries.emplace_back(mapX, mapY, value, kind, miss, dodge, side, newLook);
    m_graphics.Device().CreateOffScreen(e.pclSurface, DAMAGENUMBER_SURFACE_SIZE, DAMAGENUMBER_SURFACE_SIZE, true,
                                        ENCBUFFER_KEY);
    if (newLook) {
        // The ten digit images follow each other, so digit 7 for side 0 is image 223 + 7 = 230.
        // Any side other than 0 takes the PC images.
        for (SI32 i = 0; i < 10; ++i) e.pclSpr[i] = GlobalSpr((side == 0 ? GIMG_DAMAGENPC_0 : GIMG_DAMAGEPC_0) + i);
        e.pclSpr[10] = GlobalSpr(side == 0 ? GIMG_MISS_NPC : GIMG_MISS_PC);
        e.pclSpr[11] = GlobalSpr(side == 0 ? GIMG_DODGE_NPC : GIMG_DODGE_PC);
        e.pclSpr[12] = GlobalSpr(GIMG_CRITICAL_MARK);
        e.uiFrameStamp = platform::GetMilliseconds();
    }
    return GetCount();
}

bool CDamageNumberList::StepEntry(CDamageNumber& e) {
    if (e.bNewLook) {
        if (e.siFrame >= DAMAGENUMBER_NEW_LAST_FRAME) return true;
        const UI32 now = platform::GetMilliseconds();
        // The unsigned difference stays right when the millisecond count wraps. A step moves on by
        // one frame at most and restarts the wait from now, so a long pause does not skip frames.
        if (now - e.uiFrameStamp > DAMAGENUMBER_FRAME_MS) {
            ++e.siFrame;
            e.uiFrameStamp = now;
        }
        return false;
    }
    // With a limit of 10, a plain number reaches 11 after eleven steps and is dropped on the
    // twelfth; a critical one, going up by 2, reaches 12 after six and is dropped on the seventh.
    const SI32 limit = pclClient && pclClient->siFrameDelay == 25 ? 20 : 10;
    if (e.siProgress > limit) {
        e.siProgress = 0;
        e.siRise = 0;
        return true;
    }
    e.siProgress += e.IsCritical() ? 2 : 1;
    e.siRise += e.IsCritical() ? 3 : 2;
    return false;
}

void CDamageNumberList::Step() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // erase returns the entry after the removed one, so the iterator moves on only in the
        // other branch.
        if (StepEntry(*it)) it = m_entries.erase(it);
        else ++it;
    }
}

void CDamageNumberList::Draw(CSurface16* target, SI32 viewX, SI32 viewY, SI32 screenX, SI32 screenY) {
    for (CDamageNumber& e : m_entries) {
        const SI32 sx = e.siMapX - viewX + screenX, sy = e.siMapY - viewY + screenY;
        if (e.bNewLook) {
            if (!target) continue;
            // Remembers the surface that was locked before, so that it can be locked again once
            // this number is drawn.
            CSurface16* previous = m_graphics.Device().GetLockedSurface();
            if (!m_graphics.Device().LockSurface(target)) continue;
            DrawNew(e, sx, sy);
            m_graphics.Device().UnlockSurface(target);
            if (previous) m_graphics.Device().LockSurface(previous);
        } else {
            DrawOld(e, target, sx, sy);
        }
    }
}

void CDamageNumberList::DrawNew(CDamageNumber& e, SI32 sx, SI32 sy) {
    auto centred = [&](const CSprFile* spr, SI32 frame) {
        // The point (sx, sy) is the middle of the sprite's bottom edge.
        if (spr) m_graphics.PutSpr(spr, sx - spr->GetXSize() / 2, sy - spr->GetYSize(), frame, false);
    };
    if (e.bMiss) return centred(e.pclSpr[10], e.siFrame);
    if (e.bDodge) return centred(e.pclSpr[11], e.siFrame);
    // Frames 1 to 4 of the number show frames 0 to 3 of the mark, drawn first so that the digits
    // lie over it.
    if (e.IsCritical() && e.siFrame >= 1 && e.siFrame <= 4) centred(e.pclSpr[12], e.siFrame - 1);
    const CSprFile* zero = e.pclSpr[0];
    // Three digits have a half width of 36, so their left edges fall at sx - 60, sx - 36 and sx -
    // 12.
    SI32 x = sx - e.siHalfWidth - DAMAGENUMBER_DIGIT_STEP;
    const SI32 y = sy - (zero ? zero->GetYSize() : 0);
    for (SI32 i = 0; i < e.siDigitCount; ++i) {
        if (const CSprFile* digit = e.pclSpr[e.uiDigits[i]]) m_graphics.PutSpr(digit, x, y, e.siFrame, false);
        // Advances even when a digit has no sprite, so the digits after it keep their places.
        x += DAMAGENUMBER_DIGIT_STEP;
    }
}

void CDamageNumberList::DrawOld(CDamageNumber& e, CSurface16* target, SI32 sx, SI32 sy) {
    if (!target || !e.pclSurface) return;
    CSurface16& s = *e.pclSurface;
    // Clears what the previous draw left; pixels still in the key colour are skipped when copying.
    s.Fill(ENCBUFFER_KEY);
    const bool mark = e.bMiss || e.bDodge;
    const CSprFile* spr = GlobalSpr(mark ? GIMG_MISSHIT : GIMG_DMGCOUNTER);
    if (!spr || !spr->IsLoaded()) return;
    const SI32 w = spr->GetXSize(), h = spr->GetYSize();
    const SI32 count = mark ? 1 : e.siDigitCount;
    SI32 srcW = w;
    {
        CSurfaceDrawScope scope(m_graphics, &s);
        if (mark) {
            m_graphics.PutSpr(spr, 0, 0, e.uiSide, false);
        } else {
            // Each side has ten frames in a row, so digit 7 of side 1 is frame 17. Neighbours
            // overlap by two pixels: three digits 20 wide take 2 * 18 + 20 = 56.
            for (SI32 i = 0; i < count; ++i) m_graphics.PutSpr(spr, i * (w - 2), 0, e.uiSide * 10 + e.uiDigits[i], false);
            srcW = (count - 1) * (w - 2) + w;
        }
    }
    srcW = std::min(srcW, s.GetWidth());
    const SI32 srcH = std::min(h, s.GetHeight());

    SI32 half, top, bottom;
    if (e.IsCritical()) {
        // The scale in percent grows with progress: progress 10 gives 120. With three digits 20
        // wide, half is 32 * 120 / 100 = 38.
        const SI32 p = e.siProgress * 2 + 100;
        half = ((w + 2) * count - 2) / 2 * p / 100;
        top = sy - (h / 2 + e.siRise) * p / 100;
        bottom = sy + (h / 2 - e.siRise) * p / 100;
    } else {
        half = ((w - 2) * count + 2) / 2;
        top = sy - h / 2 - e.siRise;
        bottom = sy + h / 2 - e.siRise;
    }
    const SI32 left = sx - half, right = sx + half;
    // drawn only when the whole number is on the screen
    if (left < 0 || top < 0 || right > target->GetWidth() || bottom > target->GetHeight()) return;
    const SI32 dw = right - left, dh = bottom - top;
    if (dw <= 0 || dh <= 0 || srcW <= 0 || srcH <= 0) return;
    const UI16 key = s.GetColorKey();
    for (SI32 y = 0; y < dh; ++y) {
        // Each target pixel takes the nearest source pixel by integer division: with 56 source
        // columns stretched over 76, column 38 reads column 28.
        const SI32 v = y * srcH / dh;
        for (SI32 x = 0; x < dw; ++x) {
            const UI16 p = s.GetPixel(x * srcW / dw, v);
            if (p != key) target->SetPixel(left + x, top + y, p);
        }
    }
}

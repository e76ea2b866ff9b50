/*
 * Plays the small sprite effects around a character: marks, flashes, auras, cushions, emoticons
 * and floating numbers. Each effect keeps its own frame counter and a CEffectClock that reads the
 * client's clock, so its pace follows time and not the draw rate. Some effects advance in Step and
 * only paint in Draw; the bursts, MVP glow, aura, quest and emoticon advance inside Draw, so they
 * stand still while they are not drawn. cltCharEffectObjects owns one set, loads the pictures by
 * number and groups the calls by layer.
 */
#include "common/combat/CharEffectObjects.h"

#include "NLib/cltCommonLogic.h"
#include "graphics/CGraphics.h"

namespace {

UI32 LoopClock() { return pclClient ? pclClient->CurrentClock : 0; }
SI32 Frames(const CSprFile* spr) { return spr ? spr->GetFrameNum() : 0; }
SI32 Width(const CSprFile* spr) { return spr ? spr->GetXSize() : 0; }
SI32 Height(const CSprFile* spr) { return spr ? spr->GetYSize() : 0; }

enum class Blend { Normal, Lighten, Screen };

void Centred(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, Blend blend) {
    if (!spr) return;
    const SI32 left = x - spr->GetXSize() / 2, top = y - spr->GetYSize() / 2;
    switch (blend) {
        case Blend::Normal: g_Graphics.PutSpr(spr, left, top, frame, false); break;
        case Blend::Lighten: g_Graphics.PutSprLighten(spr, left, top, frame, false); break;
        case Blend::Screen: g_Graphics.PutSprScreen(spr, left, top, frame, false); break;
    }
}

}  // namespace

// A true result uses up the period, so callers test their cheaper conditions first and call this
// once per step. The time must exceed the period: at 50, a gap of 50 is not due and 51 is. A long
// gap still gives one step, as the surplus is dropped. The unsigned difference stays right when
// the clock wraps.
bool CEffectClock::Due(UI32 period) {
    const UI32 now = LoopClock();
    if (now - uiLast <= period) return false;
    uiLast = now;
    return true;
}

void CEffectClock::Restart() { uiLast = LoopClock(); }

// ---- boss mark

void CEffectBossMark::Set(SI32 kind) {
    siKind = kind;
    siFrame = 0;
    siTicks = 0;
}

// The picture advances on every third due tick, so after more than 150 ms. True comes back only on
// the call that passes the last frame; the kind stays set, so the mark then runs again from frame
// 0.
bool CEffectBossMark::Step() {
    if (siKind == 0 || !clClock.Due(50) || ++siTicks < 3) return false;
    siTicks = 0;
    if (++siFrame < Frames(Image())) return false;
    siFrame = 0;
    return true;
}

void CEffectBossMark::Draw(SI32 x, SI32 footY) const { Centred(Image(), x, footY, siFrame, Blend::Lighten); }

// ---- warp flash

void CEffectWarp::Start() {
    bPlaying = true;
    siFrame = 0;
    siTicks = 0;
    // Restarting gives the first picture its full period; with an old time in the clock the first
    // Step would count a tick at once.
    clClock.Restart();
}

bool CEffectWarp::Step() {
    if (!bPlaying || !clClock.Due(50) || ++siTicks < 2) return false;
    siTicks = 0;
    // Only the first half of the sprite's frames is played: with 9 frames, 0 to 3 are shown and
    // the step to 4 ends the flash.
    if (++siFrame < Frames(pclImage) / 2) return false;
    bPlaying = false;
    siFrame = 0;
    return true;
}

void CEffectWarp::Draw(SI32 x, SI32 y) const {
    if (bPlaying) Centred(pclImage, x, y, siFrame, Blend::Lighten);
}

// ---- level-up bursts

void CEffectBurst::Start() {
    bPlaying = true;
    siFrame = 0;
    clClock.Restart();
}

// The first image's frame count sets the length for both layers. With 5 frames, 0 to 4 are shown,
// and the next due tick ends the burst without drawing. A null first image counts 0 frames and
// ends on the first due tick.
void CEffectBurst::Draw(SI32 x, SI32 headY) {
    if (!bPlaying) return;
    if (clClock.Due(50)) {
        if (siFrame < Frames(pclFirst) - 1) {
            ++siFrame;
        } else {
            siFrame = 0;
            bPlaying = false;
            return;
        }
    }
    Centred(pclFirst, x, headY - 45, siFrame, Blend::Normal);
    Centred(pclSecond, x, headY - 45, siFrame, Blend::Screen);
}

// ---- heart and clover

void CEffectLoop::Step(SI32 on) {
    bOn = on != 0;
    // Switching off leaves the frame where it is, so the loop later goes on from there.
    if (!bOn || !clClock.Due(50)) return;
    const SI32 frames = Frames(pclImage);
    // The test for frames keeps a missing image from causing a division by zero.
    siFrame = frames > 0 ? (siFrame + 1) % frames : 0;
}

void CEffectLoop::Draw(SI32 x, SI32 y, bool riding) const {
    if (!bOn) return;
    if (eKind == HEART)
        Centred(pclImage, x, y + 5, siFrame, Blend::Screen);
    else
        Centred(pclImage, x + 1, y - 16 + (riding ? 14 : 0), siFrame, Blend::Normal);
}

// ---- cushions

const CSprFile* CEffectCushion::ImageOf(SI32 item) const {
    // Two separate item ranges share one list: 13608 to 13611 take places 0 to 3, and 13617 to
    // 13620 take 4 to 7, so 13618 gives 5. The image lists must keep this order.
    size_t index;
    if (item >= 13608 && item <= 13611)
        index = static_cast<size_t>(item - 13608);
    else if (item >= 13617 && item <= 13620)
        index = static_cast<size_t>(item - 13617 + 4);
    else
        return nullptr;
    return index < m_images.size() ? m_images[index] : nullptr;
}

void CEffectCushion::Step(SI32 item, SI32, SI32) {
    siItem = item;
    if (!bPet || !ImageOf(item) || !clClock.Due(100)) return;
    // The sprite's last frame is left out of the loop: with 6 frames, 0 to 4 are shown and the
    // step to 5 goes back to 0.
    if (++siFrame > Frames(ImageOf(item)) - 2) siFrame = 0;
}

void CEffectCushion::Draw(SI32 x, SI32 footY) const {
    const CSprFile* image = ImageOf(siItem);
    if (!image) return;
    if (!bPet) {
        SI32 shift = 0;
        switch (siItem) {
            case 13609: shift = -20; break;
            case 13617: shift = -22; break;
            case 13618: shift = -3; break;
            case 13619: shift = -4; break;
            case 13620: shift = -27; break;
            default: break;
        }
        Centred(image, x, footY - 35 + shift, 0, Blend::Normal);
        return;
    }
    static constexpr SI32 kPetShift[8][2] = {{0, 0}, {0, 25}, {-15, 20}, {0, 35}, {25, 28}, {40, 29}, {37, 29}, {25, 25}};
    // The index stays within 0 to 7 because ImageOf has already turned away items outside both
    // ranges. Item 13618 gives 5, so the centre lies at x + 60 and footY - 6.
    const SI32 i = siItem <= 13611 ? siItem - 13608 : siItem - 13617 + 4;
    Centred(image, x + 20 + kPetShift[i][0], footY - 35 + kPetShift[i][1], siFrame, Blend::Normal);
}

// ---- MVP glow

void CEffectMVP::Start() {
    bPlaying = true;
    siFrame = 0;
    siTicks = 0;
    clClock.Restart();
}

void CEffectMVP::Draw(SI32 x, SI32 headY) {
    if (!bPlaying) return;
    const SI32 a = Frames(pclGlow), b = Frames(pclAround);
    // The frame counter also times the pause after the pictures. While either image has frames to
    // run, it rises on every second due tick; after that it rises on each one, and passing 60 ends
    // the effect. With 10 and 8 frames, the slow part ends at 9 and the rest up to 60 draws
    // nothing.
    const bool showing = siFrame <= a - 2 || siFrame <= b - 2;
    if (clClock.Due(50)) {
        if (showing) {
            if (++siTicks >= 2) {
                siTicks = 0;
                ++siFrame;
            }
        } else if (++siFrame > 60) {
            bPlaying = false;
            siFrame = 0;
            return;
        }
    }
    if (siFrame <= a - 2) Centred(pclGlow, x, headY, siFrame, Blend::Screen);
    if (siFrame <= b - 1) Centred(pclAround, x, headY, siFrame, Blend::Screen);
}

// ---- hero enchant aura

void CEffectEnchant::Set(SI32 number) {
    siNumber = number >= 1 && number <= 4 ? number : 0;
    siFrame = 0;
    siTicks = 0;
}

void CEffectEnchant::Draw(SI32 x, SI32 headY, SI32 kindType) {
    if (siNumber == 0 || static_cast<size_t>(siNumber) > m_images.size()) return;
    const CSprFile* image = m_images[static_cast<size_t>(siNumber - 1)];
    // The frame advances before the kind test below, so the aura keeps its pace for kinds that do
    // not show it.
    if (clClock.Due(50) && ++siTicks >= 3) {
        siTicks = 0;
        // the fourth kind wraps on the second image's frame count
        const CSprFile* counted = siNumber == 4 && m_images.size() > 1 ? m_images[1] : image;
        if (++siFrame >= Frames(counted)) siFrame = 0;
    }
    if (kindType != 5 && kindType != 6 && kindType != 23) return;
    if (siNumber <= 2)
        Centred(image, x - 3, headY + 34, siFrame, Blend::Screen);
    else
        Centred(image, x + 5, headY + 32, siFrame, Blend::Screen);
}

// ---- quest receive and clear

void CEffectQuest::StartReceive(SI32 firstStep) {
    bPlaying = true;
    bReceive = true;
    siStart = firstStep;
    siStep = firstStep;
    clClock.Restart();
}

void CEffectQuest::StartClear() {
    bPlaying = true;
    bReceive = false;
    siStart = 0;
    siStep = 0;
    clClock.Restart();
}

void CEffectQuest::Draw(SI32 x, SI32 headY) {
    if (!bPlaying) return;
    const CSprFile* image = bReceive ? pclReceive : pclClear;
    // The step rises only on a due tick, since the clock is tested first.
    if (clClock.Due(80) && ++siStep >= Frames(image)) {
        bPlaying = false;
        return;
    }
    // Receiving draws two layers from one sprite. With a first step of 4 and 10 frames, the plain
    // layer runs 0 to 5 while the screen layer runs 4 to 9.
    if (bReceive) Centred(image, x - 3, headY + 34, siStep - siStart, Blend::Normal);
    Centred(image, x - 3, headY + 34, siStep, Blend::Screen);
}

// ---- emoticon

void CEffectEmoticon::Set(SI32 first, SI32 last, SI32 hold) {
    bOn = true;
    siFirst = first;
    siLast = last;
    siFrame = first;
    siHold = hold;
    clClock.Restart();
}

void CEffectEmoticon::Draw(SI32 x, SI32 headY) {
    if (!bOn) return;
    // The frame runs one past the last before the hold starts counting, and the drawing below caps
    // it. With first 3, last 5 and hold 2, three ticks move the frame to 6, two use up the hold
    // and the sixth switches off.
    if (clClock.Due(200)) {
        if (siFrame <= siLast) {
            ++siFrame;
        } else if (siHold > 0) {
            --siHold;
        } else {
            bOn = false;
            return;
        }
    }
    if (pclImage) g_Graphics.PutSpr(pclImage, x - 50, headY - 10, siFrame < siLast ? siFrame : siLast, false);
}

// ---- numbers

SI32 sEffectNumber::GlyphCount(SI32 value) {
    // Widening before the negation keeps the lowest 32-bit value from overflowing. The result
    // counts the sign too, so -250 gives 4; 0 and magnitudes of 100000 or more give 0, which
    // callers take as nothing to show.
    const SI64 a = value < 0 ? -static_cast<SI64>(value) : value;
    if (a == 0 || a >= 100000) return 0;
    return a <= 9 ? 2 : a <= 99 ? 3 : a <= 999 ? 4 : a <= 9999 ? 5 : 6;
}

SI32 sEffectNumber::SignX(const CSprFile* digits, SI32 glyphs, SI32 x) { return x + (0 - glyphs) * Width(digits) / 2; }

void sEffectNumber::Draw(const CSprFile* digits, SI32 value, SI32 glyphs, SI32 x, SI32 top) {
    if (!digits || glyphs < 2) return;
    const SI32 w = Width(digits);
    SI32 magnitude = value < 0 ? -value : value;
    // Frames 0 to 9 are the digits, 10 the sign for positive values and 11 for negative ones: -250
    // becomes 11, 2, 5, 0. The array holds six, the most GlyphCount returns, so glyphs must not
    // exceed that.
    SI32 frames[6] = {value < 0 ? 11 : 10};
    for (SI32 i = glyphs - 1; i >= 1; --i) {
        frames[i] = magnitude % 10;
        magnitude /= 10;
    }
    // (i - n / 2) * w with the half kept: truncated toward zero once
    for (SI32 i = 0; i < glyphs; ++i) g_Graphics.PutSpr(digits, x + (2 * i - glyphs) * w / 2, top, frames[i], false);
}

void CEffectHealCounter::Set(SI32 value, SI32 duration) {
    siGlyphs = sEffectNumber::GlyphCount(value);
    bVisible = siGlyphs != 0;
    siValue = bVisible ? value : 0;
    siDuration = bVisible ? duration : 0;
    siTicks = 0;
}

void CEffectHealCounter::Step() {
    if (!bVisible || !clClock.Due(50)) return;
    // A duration of 20 keeps the number through 20 due ticks and hides it on the 21st.
    if (++siTicks > siDuration) {
        bVisible = false;
        siValue = 0;
        siDuration = 0;
    }
}

void CEffectHealCounter::Draw(SI32 x, SI32 y) const {
    if (bVisible) sEffectNumber::Draw(pclDigits, siValue, siGlyphs, x, y - Height(pclDigits) / 2);
}

void CEffectExpCounter::AddSkill(SI16 skillFrame, SI32 value, SI32 duration) {
    const SI32 glyphs = sEffectNumber::GlyphCount(value);
    if (glyphs == 0) return;
    SI32 chosen = -1;
    for (SI32 i = 0; i < kSkillLines && chosen < 0; ++i)
        if (!m_lines[i].bActive) chosen = i;
    if (chosen < 0) {
        chosen = 0;
        SI32 newest = 0;
        for (SI32 i = 0; i < kSkillLines; ++i)
            if (m_lines[i].siAge > 0 && (newest == 0 || m_lines[i].siAge < newest)) {
                newest = m_lines[i].siAge;
                chosen = i;
            }
    }
    m_lines[chosen] = sSkillLine{true, skillFrame, value, duration, 0, glyphs};
}

void CEffectExpCounter::Step() {
    CEffectHealCounter::Step();
    for (sSkillLine& line : m_lines)
        if (line.bActive && ++line.siAge > line.siDuration) line = sSkillLine{};
}

void CEffectExpCounter::Draw(SI32 x, SI32 y) const {
    CEffectHealCounter::Draw(x, y);
    const SI32 h = Height(pclSkillDigits), nameHeight = Height(pclSkillNames);
    for (SI32 i = 0; i < kSkillLines; ++i) {
        const sSkillLine& line = m_lines[i];
        if (!line.bActive) continue;
        // Each place sits 13 pixels above the one before. The height follows the index, so a line
        // does not move when another ends.
        const SI32 top = y - 13 * i - nameHeight - h / 2;
        sEffectNumber::Draw(pclSkillDigits, line.siValue, line.siGlyphs, x + 15, top);
        if (pclSkillNames) {
            // SignX repeats the position Draw gives the first glyph, so the name ends exactly
            // where the sign begins.
            const SI32 signX = sEffectNumber::SignX(pclSkillDigits, line.siGlyphs, x + 15);
            g_Graphics.PutSpr(pclSkillNames, signX - Width(pclSkillNames), top, line.siSkillFrame, false);
        }
    }
}

// ---- the set of a character

namespace {

std::vector<const CSprFile*> Images(std::initializer_list<SI32> numbers) {
    std::vector<const CSprFile*> out;
    for (SI32 n : numbers) out.push_back(GlobalSpr(n));
    return out;
}

}  // namespace

// Both cushion lists follow the index order of ImageOf, and the flag alone decides whether a
// cushion is animated.
cltCharEffectObjects::cltCharEffectObjects()
    : clBossMark(GlobalSpr(11), GlobalSpr(12)), clWarp(GlobalSpr(152)), clLevelUp(GlobalSpr(8), GlobalSpr(179)),
      clHeart(GlobalSpr(187), CEffectLoop::HEART), clFourLeaf(GlobalSpr(199), CEffectLoop::FOURLEAF),
      clCushion(Images({201, 202, 203, 204, 238, 239, 240, 241}), false),
      clPetCushion(Images({205, 206, 207, 208, 242, 243, 244, 245}), true), clMVP(GlobalSpr(133), GlobalSpr(134)),
      clEnchant(Images({144, 145, 146, 147})), clQuest(GlobalSpr(153), GlobalSpr(154)),
      clSkillLevelUp(GlobalSpr(19), GlobalSpr(178)), clEmoticon(GlobalSpr(185)),
      clExpCounter(GlobalSpr(3), GlobalSpr(22), GlobalSpr(23)), clHealCounter(GlobalSpr(64)) {}

void cltCharEffectObjects::StepLoops(SI32 heart, SI32 fourLeaf) {
    clHeart.Step(heart);
    clFourLeaf.Step(fourLeaf);
}

void cltCharEffectObjects::StepCushions(SI32 item, SI32 kind, SI32 direction) {
    clCushion.Step(item, kind, direction);
    clPetCushion.Step(item, kind, direction);
}

void cltCharEffectObjects::StepNumbers() {
    clExpCounter.Step();
    clHealCounter.Step();
}

void cltCharEffectObjects::DrawHeartAndCushion(SI32 x, SI32 footY) {
    clHeart.Draw(x, footY);
    clCushion.Draw(x, footY);
}

void cltCharEffectObjects::DrawFourLeafAndPet(SI32 x, SI32 headY, SI32 footY, bool riding) {
    clFourLeaf.Draw(x, headY, riding);
    clPetCushion.Draw(x, footY);
}

// Later calls paint over earlier ones. The two counters only paint here and need StepNumbers to
// run out; the other effects advance through this call.
void cltCharEffectObjects::DrawOver(SI32 x, SI32 headY, SI32 kindType) {
    clLevelUp.Draw(x, headY);
    clMVP.Draw(x, headY);
    clEnchant.Draw(x, headY, kindType);
    clQuest.Draw(x, headY);
    clExpCounter.Draw(x, headY);
    clHealCounter.Draw(x, headY - 10);
    clSkillLevelUp.Draw(x, headY);
    clEmoticon.Draw(x, headY);
}

#pragma once
// The small effect objects a client character draws over or under itself, and its experience and
// heal numbers. Each takes its images from the global image table (never freed here), advances on
// the loop clock (an advance only when more than its period has passed since the last one) and is
// drawn at an anchor point the character computes.
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "common/characters/CharEffectSet.h"

// The loop clock of an advance: more than `period` ms since the last one starts a new one.
class CEffectClock {
public:
    bool Due(UI32 period);
    // A start: the first period runs from now.
    void Restart();

private:
    UI32 uiLast = 0;
};

// Big (kind 1) or small (any other non-zero kind) boss mark, lightened, centred at the foot point.
class CEffectBossMark {
public:
    CEffectBossMark(const CSprFile* big, const CSprFile* small) : pclBig(big), pclSmall(small) {}
    // 0 none, 1 big, other small.
    void Set(SI32 kind);
    SI32 GetKind() const { return siKind; }
    // Every third tick the frame moves on; true when it wraps.
    bool Step();
    void Draw(SI32 x, SI32 footY) const;
    const CSprFile* Image() const { return siKind == 0 ? nullptr : siKind == 1 ? pclBig : pclSmall; }
    SI32 GetFrame() const { return siFrame; }

private:
    const CSprFile* pclBig;
    const CSprFile* pclSmall;
    SI32 siKind = 0;
    SI32 siFrame = 0;
    SI32 siTicks = 0;
    CEffectClock clClock;
};

// The warp-in flash: every second tick a frame, stopping at half the image's frames.
class CEffectWarp {
public:
    explicit CEffectWarp(const CSprFile* image) : pclImage(image) {}
    void Start();
    // True when the flash ends.
    bool Step();
    // Lightened, centred at the point.
    void Draw(SI32 x, SI32 y) const;
    bool IsPlaying() const { return bPlaying; }
    SI32 GetFrame() const { return siFrame; }

private:
    const CSprFile* pclImage;
    bool bPlaying = false;
    SI32 siFrame = 0;
    SI32 siTicks = 0;
    CEffectClock clClock;
};

// The level-up and skill-level-up bursts: advanced by their drawing, the first image normal and the
// second in screen mode with the same frame, centred at the head point raised 45 pixels.
class CEffectBurst {
public:
    CEffectBurst(const CSprFile* first, const CSprFile* second) : pclFirst(first), pclSecond(second) {}
    void Start();
    void Draw(SI32 x, SI32 headY);
    bool IsPlaying() const { return bPlaying; }
    SI32 GetFrame() const { return siFrame; }

private:
    const CSprFile* pclFirst;
    const CSprFile* pclSecond;
    bool bPlaying = false;
    SI32 siFrame = 0;
    CEffectClock clClock;
};
class CEffectLevelUp : public CEffectBurst {
public:
    using CEffectBurst::CEffectBurst;
};
class CEffectSkillLevelUp : public CEffectBurst {
public:
    using CEffectBurst::CEffectBurst;
};

// The heart (screen mode, centred at the foot point lowered 5) and the four-leaf clover (normal,
// centred at the head point moved (+1, -16), 14 lower while riding): shown while the character's
// flag is set, cycling their frames.
class CEffectLoop {
public:
    enum eLoop { HEART, FOURLEAF };
    CEffectLoop(const CSprFile* image, eLoop loop) : pclImage(image), eKind(loop) {}
    void Step(SI32 on);
    // The anchor is the foot point for the heart, the head point for the clover.
    void Draw(SI32 x, SI32 y, bool riding = false) const;
    bool IsOn() const { return bOn; }
    SI32 GetFrame() const { return siFrame; }

private:
    const CSprFile* pclImage;
    eLoop eKind;
    bool bOn = false;
    SI32 siFrame = 0;
    CEffectClock clClock;
};

// A cushion (still) or the pet on it (a frame every 100 ms, 0 to frame count - 2): images 0-3 for
// the items 13608-13611, 4-7 for 13617-13620; any other item shows nothing.
class CEffectCushion {
public:
    CEffectCushion(std::vector<const CSprFile*> images, bool pet) : m_images(std::move(images)), bPet(pet) {}
    // The cushion item while the character sits (0 otherwise).
    void Step(SI32 item, SI32 kind = 0, SI32 direction = 0);
    // At the foot point.
    void Draw(SI32 x, SI32 footY) const;
    // The image of an item; null outside the two ranges.
    const CSprFile* ImageOf(SI32 item) const;
    SI32 GetFrame() const { return siFrame; }

private:
    std::vector<const CSprFile*> m_images;
    bool bPet;
    SI32 siItem = 0;
    SI32 siFrame = 0;
    CEffectClock clClock;
};

// The MVP glow: two images in screen mode centred at the head point (see Draw).
class CEffectMVP {
public:
    CEffectMVP(const CSprFile* glow, const CSprFile* around) : pclGlow(glow), pclAround(around) {}
    void Start();
    // Advances (every second tick while either image shows, every tick after) and draws.
    void Draw(SI32 x, SI32 headY);
    bool IsPlaying() const { return bPlaying; }
    SI32 GetFrame() const { return siFrame; }

private:
    const CSprFile* pclGlow;
    const CSprFile* pclAround;
    bool bPlaying = false;
    SI32 siFrame = 0;
    SI32 siTicks = 0;
    CEffectClock clClock;
};

// The hero enchant aura of kind 1-4 (0 off): screen mode, only for kind types 5, 6 and 23.
class CEffectEnchant {
public:
    explicit CEffectEnchant(std::vector<const CSprFile*> images) : m_images(std::move(images)) {}
    void Set(SI32 number);
    SI32 GetNumber() const { return siNumber; }
    // Advances every third tick and draws at the head point moved by kind.
    void Draw(SI32 x, SI32 headY, SI32 kindType);
    SI32 GetFrame() const { return siFrame; }

private:
    std::vector<const CSprFile*> m_images;
    SI32 siNumber = 0;
    SI32 siFrame = 0;
    SI32 siTicks = 0;
    CEffectClock clClock;
};

// Quest receive (starts at a step, draws step - start normally and step in screen mode) and quest
// clear (draws step in screen mode), a step every 80 ms, stopping at the image's frame count.
class CEffectQuest {
public:
    CEffectQuest(const CSprFile* receive, const CSprFile* clear) : pclReceive(receive), pclClear(clear) {}
    void StartReceive(SI32 firstStep);
    void StartClear();
    void Draw(SI32 x, SI32 headY);
    bool IsPlaying() const { return bPlaying; }
    SI32 GetStep() const { return siStep; }

private:
    const CSprFile* pclReceive;
    const CSprFile* pclClear;
    bool bPlaying = false;
    bool bReceive = false;
    SI32 siStart = 0;
    SI32 siStep = 0;
    CEffectClock clClock;
};

// An emoticon: its frames one per 200 ms, the last kept for `hold` more periods after passing it.
class CEffectEmoticon {
public:
    explicit CEffectEmoticon(const CSprFile* image) : pclImage(image) {}
    void Set(SI32 first, SI32 last, SI32 hold);
    void Stop() { bOn = false; }
    bool IsOn() const { return bOn; }
    SI32 GetFirst() const { return siFirst; }
    SI32 GetLast() const { return siLast; }
    SI32 GetHold() const { return siHold; }
    // Advances and draws normally, its top-left corner at the head point moved (-50, -10).
    void Draw(SI32 x, SI32 headY);

private:
    const CSprFile* pclImage;
    bool bOn = false;
    SI32 siFirst = 0;
    SI32 siLast = 0;
    SI32 siFrame = 0;
    SI32 siHold = 0;
    CEffectClock clClock;
};

// A signed number of digit glyphs (frames 0-9 digits, 10 plus, 11 minus).
struct sEffectNumber {
    // The glyphs of a value: 2 to 6, 0 for a value not shown (0, or 100,000 and more).
    static SI32 GlyphCount(SI32 value);
    // Glyph i at x + (i - n / 2) * w (truncated toward zero), its top at `top`.
    static void Draw(const CSprFile* digits, SI32 value, SI32 glyphs, SI32 x, SI32 top);
    // The x of the sign glyph of a number centred at x.
    static SI32 SignX(const CSprFile* digits, SI32 glyphs, SI32 x);
};

class CEffectHealCounter {
public:
    explicit CEffectHealCounter(const CSprFile* digits) : pclDigits(digits) {}
    void Set(SI32 value, SI32 duration);
    // A tick per more than 50 ms; hides once the ticks exceed the duration.
    void Step();
    void Draw(SI32 x, SI32 y) const;
    bool IsVisible() const { return bVisible; }
    SI32 GetValue() const { return siValue; }

protected:
    const CSprFile* pclDigits;
    bool bVisible = false;
    SI32 siValue = 0;
    SI32 siDuration = 0;
    SI32 siTicks = 0;
    SI32 siGlyphs = 0;
    CEffectClock clClock;
};

// The experience number with up to three skill-experience lines above it.
class CEffectExpCounter : public CEffectHealCounter {
public:
    static constexpr SI32 kSkillLines = 3;
    struct sSkillLine {
        bool bActive = false;
        SI16 siSkillFrame = 0;
        SI32 siValue = 0;
        SI32 siDuration = 0;
        SI32 siAge = 0;
        SI32 siGlyphs = 0;
    };

    CEffectExpCounter(const CSprFile* digits, const CSprFile* skillNames, const CSprFile* skillDigits)
        : CEffectHealCounter(digits), pclSkillNames(skillNames), pclSkillDigits(skillDigits) {}
    // The first free line, or the newest (smallest positive age; line 0 when none is positive).
    void AddSkill(SI16 skillFrame, SI32 value, SI32 duration);
    // The number's tick, and every active line ages one step.
    void Step();
    void Draw(SI32 x, SI32 y) const;
    const sSkillLine& Line(SI32 i) const { return m_lines[i]; }

private:
    const CSprFile* pclSkillNames;
    const CSprFile* pclSkillDigits;
    sSkillLine m_lines[kSkillLines];
};

// A client character's effect objects in the order of its members, with their global images.
class cltCharEffectObjects final : public cltCharEffectSet {
public:
    cltCharEffectObjects();

    void SetBossMark(SI32 kind) override { clBossMark.Set(kind); }
    void StartWarp() override { clWarp.Start(); }
    void StartLevelUp() override { clLevelUp.Start(); }
    void StartSkillLevelUp() override { clSkillLevelUp.Start(); }
    void StartMVP() override { clMVP.Start(); }
    void SetEnchant(SI32 number) override { clEnchant.Set(number); }
    SI32 GetEnchant() const override { return clEnchant.GetNumber(); }
    void StartQuestReceive(SI32 firstStep) override { clQuest.StartReceive(firstStep); }
    void StartQuestClear() override { clQuest.StartClear(); }
    void SetEmoticon(SI32 first, SI32 last, SI32 hold) override { clEmoticon.Set(first, last, hold); }
    void StopEmoticon() override { clEmoticon.Stop(); }
    bool IsEmoticonOn() const override { return clEmoticon.IsOn(); }
    void SetExpNumber(SI32 value, SI32 duration) override { clExpCounter.Set(value, duration); }
    void AddSkillExpLine(SI16 skill, SI32 value, SI32 duration) override { clExpCounter.AddSkill(skill, value, duration); }
    void SetHealNumber(SI32 value, SI32 duration) override { clHealCounter.Set(value, duration); }

    bool StepBossMark() override { return clBossMark.Step(); }
    bool StepWarp() override { return clWarp.Step(); }
    void StepLoops(SI32 heart, SI32 fourLeaf) override;
    void StepCushions(SI32 item, SI32 kind, SI32 direction) override;
    void StepNumbers() override;

    void DrawBossMark(SI32 x, SI32 footY) override { clBossMark.Draw(x, footY); }
    void DrawHeartAndCushion(SI32 x, SI32 footY) override;
    void DrawFourLeafAndPet(SI32 x, SI32 headY, SI32 footY, bool riding) override;
    void DrawWarp(SI32 x, SI32 y) override { clWarp.Draw(x, y); }
    void DrawOver(SI32 x, SI32 headY, SI32 kindType) override;

    CEffectBossMark clBossMark;
    CEffectWarp clWarp;
    CEffectLevelUp clLevelUp;
    CEffectLoop clHeart;
    CEffectLoop clFourLeaf;
    CEffectCushion clCushion;
    CEffectCushion clPetCushion;
    CEffectMVP clMVP;
    CEffectEnchant clEnchant;
    CEffectQuest clQuest;
    CEffectSkillLevelUp clSkillLevelUp;
    CEffectEmoticon clEmoticon;
    CEffectExpCounter clExpCounter;
    CEffectHealCounter clHealCounter;
};

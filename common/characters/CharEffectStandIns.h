#pragma once
// Stand-ins for combat's character effects (the boss mark, warp, level-up, loops, cushions, MVP,
// enchant, quest, skill level-up, emoticon and the two counters) until combat builds them: each keeps
// the images it was made with and records what it was asked; none draws anything yet.
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"

// What a stand-in effect was asked, for the tests and for the effect's owner to check against.
class CCharEffectStandIn {
public:
    explicit CCharEffectStandIn(std::vector<CSprFile*> images) : m_images(std::move(images)) {}
    virtual ~CCharEffectStandIn() = default;
    CCharEffectStandIn(const CCharEffectStandIn&) = delete;
    CCharEffectStandIn& operator=(const CCharEffectStandIn&) = delete;

    void Start() { ++siStartCount; }
    void Step() { ++siStepCount; }
    // A step with the values the character passes (on byte, seat value, kind, direction).
    void Step(SI32 a, SI32 b = 0, SI32 c = 0) {
        ++siStepCount;
        siStepValue[0] = a;
        siStepValue[1] = b;
        siStepValue[2] = c;
    }
    void Draw(SI32 x, SI32 y, SI32 value = 0) {
        ++siDrawCount;
        siDrawX = x;
        siDrawY = y;
        siDrawValue = value;
    }

    const std::vector<CSprFile*>& GetImages() const { return m_images; }

    SI32 siStartCount = 0;
    SI32 siStepCount = 0;
    SI32 siStepValue[3] = {};
    SI32 siDrawCount = 0;
    SI32 siDrawX = 0;
    SI32 siDrawY = 0;
    SI32 siDrawValue = 0;

private:
    std::vector<CSprFile*> m_images;
};

// Drawn centred while set to big (1) or small (2).
class CEffectBossMark : public CCharEffectStandIn {
public:
    using CCharEffectStandIn::CCharEffectStandIn;
    void Set(SI32 mode) { siMode = mode; }
    SI32 siMode = 0;
};

class CEffectWarp : public CCharEffectStandIn {
public:
    using CCharEffectStandIn::CCharEffectStandIn;
};
class CEffectLevelUp : public CCharEffectStandIn {
public:
    using CCharEffectStandIn::CCharEffectStandIn;
};
class CEffectMVP : public CCharEffectStandIn {
public:
    using CCharEffectStandIn::CCharEffectStandIn;
};
class CEffectSkillLevelUp : public CCharEffectStandIn {
public:
    using CCharEffectStandIn::CCharEffectStandIn;
};
// The heart and the four-leaf: stepped with an on byte.
class CEffectLoop : public CCharEffectStandIn {
public:
    using CCharEffectStandIn::CCharEffectStandIn;
};
// Stepped with the seat value, the kind and the direction.
class CEffectCushion : public CCharEffectStandIn {
public:
    using CCharEffectStandIn::CCharEffectStandIn;
};
class CEffectExpCounter : public CCharEffectStandIn {
public:
    using CCharEffectStandIn::CCharEffectStandIn;
};
class CEffectHealCounter : public CCharEffectStandIn {
public:
    using CCharEffectStandIn::CCharEffectStandIn;
};

// Shows one of its images by number (0 off).
class CEffectEnchant : public CCharEffectStandIn {
public:
    using CCharEffectStandIn::CCharEffectStandIn;
    void Set(SI32 number) { siNumber = number; }
    SI32 siNumber = 0;
};

class CEffectQuest : public CCharEffectStandIn {
public:
    using CCharEffectStandIn::CCharEffectStandIn;
    void StartReceive(SI32 ticks) {
        ++siReceiveCount;
        siReceiveTicks = ticks;
    }
    void StartClear() { ++siClearCount; }
    SI32 siReceiveCount = 0;
    SI32 siReceiveTicks = 0;
    SI32 siClearCount = 0;
};

// First frame, last frame and a third value, and an on flag, all set from outside.
class CEffectEmoticon : public CCharEffectStandIn {
public:
    using CCharEffectStandIn::CCharEffectStandIn;
    void Set(SI32 first, SI32 last, SI32 value) {
        siFirst = first;
        siLast = last;
        siValue = value;
    }
    SI32 siFirst = 0;
    SI32 siLast = 0;
    SI32 siValue = 0;
    bool bOn = false;
};

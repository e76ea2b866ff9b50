#pragma once
// The two magics of many pictures on a point: the laser beam, 33 coloured strands whose head runs
// from the caster to the target in ten drawn frames, and the meteor shower, one to thirteen meteors
// falling round the target with their shadows, trails and impacts. Both strike a square round the
// target's tile.
#include "NLib/NDataTypes.h"
#include "common/combat/cltMagicObject.h"

constexpr SI32 LASER_STRAND_COUNT = 33;
constexpr SI32 METEOR_POINT_COUNT = 13;

struct sLaserStrand {
    SI32 x1, y1, x2, y2;
    SI32 colour;
};

class cltMagicLaserBeam final : public cltMagicObject {
public:
    using cltMagicObject::cltMagicObject;
    void Reset() override;
    bool Set(const sMagicInfo& info, SI32 power, cltMapCommon* map, SI32 skillLevel, SI32 organValue) override;
    bool Action() override;
    void Draw() override;

    // The strands from the head's screen point to the target's; 0 when the two points are one.
    static SI32 Strands(SI32 hx, SI32 hy, SI32 tx, SI32 ty, sLaserStrand (&out)[LASER_STRAND_COUNT]);

    SI32 GetPosX() const { return siPosX; }
    SI32 GetPosY() const { return siPosY; }
    // The strands of the last drawn frame.
    SI32 GetDrawnStrands() const { return siDrawnStrands; }

private:
    SI32 siStepX = 0, siStepY = 0;
    SI32 siPosX = 0, siPosY = 0;
    SI32 siAimX = 0, siAimY = 0;
    SI32 siCenterX = 0, siCenterY = 0;
    SI32 siDrawnStrands = 0;
};

class cltMagicMeteor final : public cltMagicObject {
public:
    explicit cltMagicMeteor(cltMagicManager* manager) : cltMagicObject(manager) { Reset(); }
    void Reset() override;
    bool Set(const sMagicInfo& info, SI32 power, cltMapCommon* map, SI32 skillLevel, SI32 organValue) override;
    bool Action() override;
    void Draw() override;

    SI32 GetFall(SI32 counter) const { return counter >= 0 && counter < METEOR_POINT_COUNT ? siFall[counter] : 0; }

private:
    // One meteor at map pixel point (px, py) with its fall counter.
    void DrawMeteor(SI32 px, SI32 py, SI32 counter);

    SI32 siCenterX = 0, siCenterY = 0;
    SI16 siFall[METEOR_POINT_COUNT] = {};
    SI32 siOffsetX[METEOR_POINT_COUNT] = {};
    SI32 siOffsetY[METEOR_POINT_COUNT] = {};
};

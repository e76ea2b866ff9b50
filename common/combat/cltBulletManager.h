#pragma once
// Bullets: projectiles that fly along a precomputed list of map pixel points from the shooter to a
// destination, animate, leave trail smoke and strike at the end of the path. The strike lands
// through the hit operation on the server and is only shown (smoke and sound) in the client.
// 1,004 objects made at construction; slot 0 is never handed out.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "common/records/TupleRecords.h"
#include "common/services/BulletEffects.h"

class cltMapCommon;

constexpr SI32 MAX_BULLET_NUMBER = 1004;
constexpr SI32 MAX_BULLET_KIND = 130;  // kinds 0..129; 0, 85, 97 and 112 are empty
constexpr SI32 MAX_BULLET_PATH = 200;

// Path flags of a kind.
constexpr SI32 BULLET_PATH_RANGE1 = 1;      // the strike reaches one tile around
constexpr SI32 BULLET_PATH_BALLISTIC = 16;  // a thrown arc
constexpr SI32 BULLET_PATH_OUTBACK = 32;    // out to the target and back, striking at the turn

struct sBulletOffset {
    SI32 x = 0, y = 0;
};

struct cltBulletKindInfo {
    SI16 siStride = 0;  // pixels between two path points
    char szFileName[64] = {};
    char szLightFileName[64] = {};
    SI32 siFirstFrame = 0;
    SI32 siFrames = 0;        // frames per direction
    SI32 siOverlayFrame = -1;  // offset of the frame drawn over the image, -1 none
    UI8 uiOverlayLighten = 0;
    SI32 siDirection = 0;  // 1: nine groups of frames for the drawn directions
    SI32 siDrawMode = 1;   // 1 normal, 2 lighten, 3 half-translucent, 4 screen, 5 multiply, 6 additive
    SI32 siTrailSmoke = 0;
    SI32 siLightDrawMode = 0;
    sBulletOffset clOffset[5];  // down, down-left, left, up-left, up
    SI16 siLaunchFrames = 0;    // played once before the loop
    SI32 siAttackType = 0;      // <= 0 does no harm
    SI32 siPathFlags = 0;
    CSprFile clSpr;
    CSprFile clLightSpr;
    SI32 siStartSmoke = 0;
    SI32 siHitSmoke = 0;
    SI32 siHitSmokeFollowUp = 0;
    SI32 siFireSound = 0;
    SI32 siHitSound = 0;
    bool bFailureShown = false;
    bool bLightFailureShown = false;
};

class cltBulletManager;

class cltBulletCommon {
public:
    virtual ~cltBulletCommon() = default;
    virtual void Start() {}
    virtual void SetImageDirty(SI32 flag) { (void)flag; }
    virtual void AdvanceFrame() {}
    // 1 when drawn.
    virtual SI32 Draw() { return 0; }
    virtual void EmitTrailSmoke(SI32 imageCode) { (void)imageCode; }
    virtual void EmitHitSmoke() {}
    virtual void PlayHitSound() {}
    // The hit's effect on the target: the server's bullet strikes, the client's only shows.
    virtual void Strike() {}

    void Set(cltBulletManager* manager, cltMapCommon* map, cltBulletKindInfo* kind, SI32 kindNumber,
             SI32 magicKind, SI32 shooterId, SI32 power, SI32 tileX, SI32 tileY, SI32 pixelX, SI32 pixelY,
             const sDamageInfo& target, SI32 toPixelX, SI32 toPixelY);
    // One step; false when the bullet has ended.
    bool Action();

    SI32 GetKind() const { return siKind; }
    SI32 GetX() const { return siX; }
    SI32 GetY() const { return siY; }
    SI32 GetTileX() const { return siTileX; }
    SI32 GetTileY() const { return siTileY; }
    SI32 GetStep() const { return siStep; }
    SI32 GetLastStep() const { return siLastStep; }
    SI32 GetPathX(SI32 i) const { return siPathX[i]; }
    SI32 GetPathY(SI32 i) const { return siPathY[i]; }
    SI32 GetDirection8() const { return siDirection8; }
    SI32 GetImageCode() const { return siImageCode; }

    // The index of the last point stored from `first` on; the stride is halved at 40 frames a second.
    SI32 WalkLine(SI32 x0, SI32 y0, SI32 x1, SI32 y1, SI32 stride, SI32 limit, SI32 first = 0);

protected:
    void MakePath(double timeStep);
    void Hit();

    cltBulletManager* pclManager = nullptr;
    cltMapCommon* pclMap = nullptr;
    cltBulletKindInfo* pclKindInfo = nullptr;
    SI32 siKind = 0;
    SI32 siMagicKind = 0;
    bool bActive = false;
    SI32 siX = 0, siY = 0;
    SI32 siDestX = 0, siDestY = 0;
    SI32 siStartX = 0, siStartY = 0;
    SI32 siStartTileX = 0, siStartTileY = 0;
    SI32 siTargetTileX = 0, siTargetTileY = 0;
    SI32 siTileX = 0, siTileY = 0;
    SI32 siShooterId = 0;
    SI32 siPower = 0;
    sDamageInfo clTarget;
    SI32 siDirection8 = 0;
    SI32 siMuzzleDirection = 0;
    SI32 siImageCode = 0;
    SI32 siStep = 0;
    SI32 siLastStep = 0;
    SI32 siStride = 0;
    SI32 siPathX[MAX_BULLET_PATH] = {};
    SI32 siPathY[MAX_BULLET_PATH] = {};
};

// The server's bullet: it flies and strikes, and shows nothing.
class cltBulletServer final : public cltBulletCommon {
public:
    void Start() override {}
    void Strike() override;
};

class cltBulletClient final : public cltBulletCommon {
public:
    void Start() override;
    void SetImageDirty(SI32 flag) override { siImageDirty = flag; }
    void AdvanceFrame() override;
    SI32 Draw() override;
    void EmitTrailSmoke(SI32 imageCode) override;
    void EmitHitSmoke() override;
    void PlayHitSound() override;

    SI32 GetAnimationIndex() const { return siAnimation; }
    SI32 GetCurrentFrame() const { return siFrame; }
    SI32 GetMuzzleX() const { return siMuzzleX; }
    SI32 GetMuzzleY() const { return siMuzzleY; }

private:
    void ApplyMuzzleOffset();

    struct sGroup {
        const CSprFile* image = nullptr;
        SI32 first = 0;
    };
    UI8 uiVisible = 0;
    UI8 uiMirror = 0;
    SI32 siFrame = 0;
    const CSprFile* pclImage = nullptr;
    const CSprFile* pclLightImage = nullptr;
    SI32 siImageDirty = 0;
    SI32 siAnimation = 0;
    SI8 siFramesPerDirection = 0;
    sGroup clGroup[9];
    SI32 siImageX = 0, siImageY = 0;
    SI32 siLightX = 0, siLightY = 0;
    SI32 siTrailSmoke = 0;
    UI16 uiTick = 0;
    SI32 siMuzzleX = 0, siMuzzleY = 0;
};

class cltBulletManager : public cltBulletEffects {
public:
    using ServiceInterface = cltBulletEffects;
    explicit cltBulletManager(SI32 programMode);
    ~cltBulletManager() override;
    cltBulletManager(const cltBulletManager&) = delete;
    cltBulletManager& operator=(const cltBulletManager&) = delete;

    // A bullet of a kind 1..129 fired from a tile and map pixel point at the target record's tile,
    // flying to a map pixel point: its slot 1..1,003, or 0 when every slot is used, the kind is
    // outside the table or either tile lies off the map.
    SI32 SetBullet(cltMapCommon* map, SI32 kind, SI32 magicKind, SI32 shooterId, SI32 power, SI32 tileX,
                   SI32 tileY, SI32 pixelX, SI32 pixelY, const sDamageInfo& target, SI32 toPixelX, SI32 toPixelY);
    // A character's shot: no magic kind.
    SI32 SetBullet(cltMapCommon* map, SI32 bulletKind, SI32 shooterId, SI32 power, SI32 fromX, SI32 fromY,
                   SI32 fromPixelX, SI32 fromPixelY, const sDamageInfo& target, SI32 toPixelX,
                   SI32 toPixelY) override {
        return SetBullet(map, bulletKind, 0, shooterId, power, fromX, fromY, fromPixelX, fromPixelY, target, toPixelX,
                         toPixelY);
    }
    // One step of every used slot, in slot order.
    virtual void Action();
    // Every used slot drawn, in slot order.
    void Draw() override;
    void ClearAll();

    SI32 GetProgramMode() const { return m_siProgramMode; }
    const cltBulletKindInfo* GetKindInfo(SI32 kind) const;
    SI32 GetSlotKind(SI32 slot) const { return slot >= 0 && slot < MAX_BULLET_NUMBER ? m_siSlot[slot] : 0; }
    const cltBulletCommon* GetBullet(SI32 slot) const {
        return slot >= 0 && slot < MAX_BULLET_NUMBER ? m_pclBullet[slot].get() : nullptr;
    }
    SI32 GetUsedCount() const;

private:
    friend class cltBulletCommon;
    void BuildKindTable();
    // Loads the kind's images not yet loaded; a failure is logged each time and shown once per file.
    void InitKind(cltBulletKindInfo& kind);

    SI32 m_siProgramMode;
    std::unique_ptr<cltBulletCommon> m_pclBullet[MAX_BULLET_NUMBER];
    cltBulletKindInfo m_clKind[MAX_BULLET_KIND];
    SI32 m_siSlot[MAX_BULLET_NUMBER] = {};
};

// The 16-direction image code of a GetDirection16 index 0..15, and the drawn group 0..8 and mirror
// flag of such a code (false for any other code).
SI32 BulletImageCode(SI32 direction16);
bool BulletImageGroup(SI32 code, SI32& group, bool& mirror);
// A frame drawn in a kind's drawing mode (2 lighten, 3 half-translucent, 4 screen, 5 multiply,
// 6 additive, any other plain), for bullets and smokes alike.
void PutSprByDrawMode(SI32 mode, const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror);

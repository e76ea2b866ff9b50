#pragma once
// Smoke: short sprite animations at a map pixel point (muzzle flashes, trails, explosions, hit
// sparks, dust and warps). Each plays its frames once, may start a follow-up smoke when it ends, and
// frees its slot. 1,500 slots made at construction; slot 0 is never handed out.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "common/services/SmokeEffects.h"

class cltMapCommon;
class cltMapClient;
class cltSmokeManager;

constexpr SI32 MAX_SMOKE_NUMBER = 1500;
constexpr SI32 MAX_SMOKE_KIND = 87;  // kinds 1..86; 0 and 81 are empty

struct cltSmokeKindInfo {
    char szFileName[64] = {};
    CSprFile clSpr;
    SI32 siFirstFrame = 0;
    SI16 siFrames = 0;
    SI16 siRepeat = 0;
    SI32 siDrawMode = 1;  // 1 normal, 2 lighten, 3 half-translucent, 4 screen, 5 multiply, 6 additive
    SI32 siDelay = 0;     // frames of the main object's frame counter
    SI32 siRaise = 0;     // pixels above the point
    UI8 uiDirection = 0;  // 1: nine groups of frames for the drawn directions
    bool bFailureShown = false;

    void Set(const char* fileName, SI32 firstFrame, SI16 frames, SI32 delay, SI32 drawMode, SI32 raise, UI8 direction);
    // Loads the sprite on first use; a failure is logged each time and shown once per kind.
    void Init(SI32 programMode);
};

class cltSmokeCommon {
public:
    virtual ~cltSmokeCommon() = default;
    virtual void Start() {}
    // 1 when drawn.
    virtual SI32 Draw() { return 0; }

    void Set(cltSmokeManager* manager, const cltSmokeKindInfo* kind, SI32 slot, SI32 kindNumber, SI32 followUp,
             SI32 x, SI32 y, cltMapCommon* map, SI32 direction);
    // One step; false when the smoke has ended.
    bool Action();

    SI32 GetKind() const { return siKind; }
    SI32 GetFrameIndex() const { return siFrameIndex; }
    SI32 GetX() const { return siX; }
    SI32 GetY() const { return siY; }
    SI32 GetTileX() const { return siTileX; }
    SI32 GetTileY() const { return siTileY; }

protected:
    cltSmokeManager* pclManager = nullptr;
    const cltSmokeKindInfo* pclKindInfo = nullptr;
    cltMapCommon* pclMap = nullptr;
    SI32 siSlot = 0;
    SI32 siKind = 0;
    SI32 siFollowUp = 0;
    SI32 siX = 0, siY = 0;
    SI32 siTileX = 0, siTileY = 0;
    SI32 siPrevX = 0, siPrevY = 0;
    bool bActive = false;
    SI32 siFrameIndex = 0;
    SI32 siRepeat = 0;
    SI32 siRepeatDone = 0;
    SI32 siDelay = 0;
    UI32 uiLastFrame = 0;
    SI32 siFrames = 0;
    SI32 siDirection = 0;
};

// The server's smoke: it steps, and draws nothing.
class cltSmokeServer final : public cltSmokeCommon {};

class cltSmokeClient final : public cltSmokeCommon {
public:
    void Start() override;
    SI32 Draw() override;

private:
    SI32 siFirstFrame = 0;
    const CSprFile* pclImage = nullptr;
    // The smoke's map as a client map, taken once at Start: null for a map that cannot draw.
    const cltMapClient* pclDrawMap = nullptr;
    SI32 siDrawFrame = 0;
    SI32 siDrawMode = 1;
    UI8 uiVisible = 0;
    UI8 uiMirror = 0;
    SI32 siDrawX = 0, siDrawY = 0;
    UI8 uiDirection = 0;
};

class cltSmokeManager : public cltSmokeEffects {
public:
    using ServiceInterface = cltSmokeEffects;
    explicit cltSmokeManager(SI32 programMode);
    ~cltSmokeManager() override;
    cltSmokeManager(const cltSmokeManager&) = delete;
    cltSmokeManager& operator=(const cltSmokeManager&) = delete;

    // A smoke of a kind 1..86 at a map pixel point with a direction code and a follow-up kind (0
    // none): its slot 1..1,499, or 0 when every slot is used or the kind has no record.
    SI32 SetSmoke(SI16 kind, SI32 x, SI32 y, cltMapCommon* map, SI32 direction, SI32 followUp);
    SI32 SetSmoke(SI32 smokeKind, SI32 x, SI32 y, cltMapCommon* map) override {
        return SetSmoke(static_cast<SI16>(smokeKind), x, y, map, 0, 0);
    }
    // One step of every used slot, in slot order.
    virtual void Action();
    // Every used slot drawn, in slot order.
    void Draw() override;
    void ClearAll();

    const cltSmokeKindInfo* GetKindInfo(SI32 kind) const;
    // The kind in a slot; 0 for a free slot or one outside 0..1,499.
    SI32 GetSlotKind(SI32 slot) const { return slot >= 0 && slot < MAX_SMOKE_NUMBER ? m_siSlot[slot] : 0; }
    const cltSmokeCommon* GetSmoke(SI32 slot) const {
        return slot >= 0 && slot < MAX_SMOKE_NUMBER ? m_pclSmoke[slot].get() : nullptr;
    }
    SI32 GetUsedCount() const;

private:
    void BuildKindTable();

    SI32 m_siProgramMode;
    std::unique_ptr<cltSmokeCommon> m_pclSmoke[MAX_SMOKE_NUMBER];
    cltSmokeKindInfo m_clKind[MAX_SMOKE_KIND];
    SI32 m_siSlot[MAX_SMOKE_NUMBER] = {};
};

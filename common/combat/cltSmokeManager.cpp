/*
 * Plays short sprite animations at map positions from a fixed pool of smokes. SetSmoke picks a
 * free slot, loads the kind's sprite on first use, then fills and starts the smoke kept there.
 * After that, Action advances the running smokes by the client's frame counter and frees those
 * that finish, and Draw paints the ones on the current map. A slot's word in m_siSlot is its kind
 * number while it runs and 0 when free, so both loops skip free slots. A finished smoke can start
 * another through its manager.
 */
#include "common/combat/cltSmokeManager.h"

#include <cstdio>
#include <cstdlib>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NString.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltScreenMsg.h"
#include "common/combat/cltBulletManager.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "graphics/CGraphics.h"

namespace {

// One row of the kind table. The kind is an index into the manager's records, so row order does
// not matter and a missing number leaves its record unset.
struct sSmokeRow {
    SI32 kind;
    const char* file;
    // Lets several kinds share one sprite: kinds 6, 7 and 8 play frames 0-15, 16-31 and 32-47 of
    // the same file. Ignored when direction is set.
    SI32 firstFrame;
    SI16 frames;
    // Frame-counter ticks each image stays up, not milliseconds.
    SI32 delay;
    SI32 mode;
    // Pixels taken off the screen y, so 32 draws the image higher and -35 draws it lower.
    SI32 raise;
    // When 1, the sprite holds one run of frames per direction group, and the smoke's direction
    // picks the run.
    UI8 direction;
};

// kind, image, first frame, frames, frame delay, drawing mode, raise, per-direction
const sSmokeRow kSmokeRows[] = {
    {1, "Smoke\\Smoke_Gun.Spr", 0, 8, 2, 2, 0, 0},
    {2, "Smoke\\CannonExp.Spr", 0, 14, 2, 1, 0, 0},
    {3, "Smoke\\CannonExp.Spr", 0, 18, 2, 2, 0, 0},
    {4, "Smoke\\CannonExp.Spr", 0, 3, 2, 2, 0, 0},
    {5, "Smoke\\CannonExp.Spr", 0, 36, 2, 2, 32, 0},
    {6, "Smoke\\CannonExp.Spr", 0, 16, 1, 2, 0, 0},
    {7, "Smoke\\CannonExp.Spr", 16, 16, 1, 2, 0, 0},
    {8, "Smoke\\CannonExp.Spr", 32, 16, 1, 2, 0, 0},
    {9, "Smoke\\CannonExp.Spr", 0, 7, 2, 2, 320, 0},
    {10, "Smoke\\Ghost.Spr", 0, 22, 3, 2, 0, 0},
    {11, "Smoke\\HorseDust.Spr", 0, 8, 2, 3, 0, 0},
    {12, "Smoke\\CannonExp.Spr", 0, 15, 2, 1, 0, 0},
    {13, "Smoke\\FireSmoke.Spr", 0, 6, 2, 2, 0, 0},
    {14, "Smoke\\Rareitemsmoke.Spr", 0, 14, 3, 4, 0, 0},
    {15, "Smoke\\RereItemSmoke.Spr", 8, 8, 3, 1, 0, 0},
    {16, "Smoke\\RereItemSmoke.Spr", 16, 8, 3, 1, 0, 0},
    {17, "Smoke\\RereItemSmoke.Spr", 24, 8, 3, 1, 0, 0},
    {18, "Smoke\\FireBallHitSmoke.spr", 0, 18, 1, 4, 0, 0},
    {19, "Smoke\\CastleBoom.spr", 0, 14, 1, 4, 0, 0},
    {20, "Smoke\\SelfDestruction.spr", 0, 21, 1, 4, 0, 0},
    {21, "Smoke\\IceSmoke.spr", 0, 20, 1, 6, 0, 0},
    {22, "Smoke\\JarSmoke.spr", 0, 19, 1, 1, 0, 0},
    {23, "Smoke\\WindBladeSmoke.spr", 0, 10, 1, 4, 0, 1},
    {24, "Smoke\\TreeMon.spr", 0, 6, 2, 1, 0, 0},
    {25, "Smoke\\Vine.spr", 0, 11, 2, 1, 0, 0},
    {26, "Smoke\\GhostFire.spr", 0, 10, 1, 4, 0, 1},
    {27, "Smoke\\Firedragon_explosion.SPR", 0, 18, 2, 6, 0, 0},
    {28, "Smoke\\Firedragon_tail.SPR", 0, 9, 2, 5, 0, 0},
    {29, "Smoke\\SimToRyong_Stone.SPR", 0, 11, 2, 1, 20, 0},
    {30, "Smoke\\Smoke_CuttleFish.SPR", 0, 13, 2, 6, 0, 0},
    {31, "Smoke\\Smoke_BeginWarp.SPR", 0, 22, 2, 6, 0, 0},
    {32, "Smoke\\Smoke_EndWarp.SPR", 0, 22, 2, 4, 0, 0},
    {33, "Smoke\\Smoke_Crane_Tail.spr", 0, 6, 1, 4, 0, 1},
    {34, "Smoke\\Smoke_Crane_Hit.SPR", 0, 10, 2, 6, -35, 0},
    {35, "Smoke\\SelfBombWhale.spr", 0, 15, 2, 6, 0, 0},
    {36, "Smoke\\Smoke_ThrowKnifeRight.spr", 0, 8, 1, 4, 0, 1},
    {37, "Smoke\\Smoke_ThrowKnifeLeft.spr", 0, 8, 1, 4, 0, 1},
    {38, "Smoke\\SMOKE_KINGCRAB_TAIL.spr", 0, 8, 1, 4, 0, 1},
    {39, "Bullet\\Bullet_DeadMessenger.spr", 0, 8, 1, 4, 0, 1},
    {40, "Smoke\\Smoke_FireGroundTail.spr", 0, 20, 1, 4, 0, 0},
    {41, "Smoke\\Smoke_FireGroundExplosion.spr", 0, 22, 1, 4, 0, 0},
    {42, "Bullet\\Bullet_DropSmallStone.SPR", 0, 8, 1, 4, 90, 0},
    {43, "Smoke\\Smoke_DropSmallStone.SPR", 0, 9, 2, 1, -20, 0},
    {44, "Smoke\\Smoke_PersonCannon_Hit.spr", 0, 23, 1, 4, 0, 0},
    {45, "Smoke\\MagicFreezeExplosion.spr", 0, 20, 1, 4, 0, 0},
    {46, "Smoke\\Smoke_StaffScroll_Hit.SPR", 0, 16, 1, 4, 0, 0},
    {47, "Bullet\\Bullet_StaffScroll.spr", 0, 8, 1, 4, 0, 1},
    {48, "Smoke\\Smoke_GunScroll_Hit.SPR", 0, 16, 1, 4, 0, 0},
    {49, "Smoke\\Smoke_GunScroll_Tail.spr", 0, 8, 1, 4, 0, 0},
    {50, "Smoke\\Smoke_BowScroll_Hit.SPR", 0, 16, 1, 4, 0, 0},
    {51, "Smoke\\Smoke_BowScroll_Tail.spr", 0, 6, 1, 4, 0, 0},
    {52, "Smoke\\SMOKE_FOAM_HIT.SPR", 0, 9, 2, 1, 0, 0},
    {53, "Smoke\\SMOKE_MORTAL_FIRE.SPR", 0, 9, 2, 4, -30, 0},
    {54, "Smoke\\Smoke_WaterArrow_Tail.SPR", 0, 4, 1, 4, 0, 0},
    {55, "Smoke\\Smoke_WaterArrow_Hit.spr", 0, 17, 1, 4, -15, 0},
    {56, "Smoke\\Magic_PalmWind.spr", 0, 19, 1, 4, 0, 0},
    {57, "Smoke\\Smoke_Downing_Vine.spr", 0, 4, 3, 1, 0, 0},
    {58, "Bullet\\Bullet_PalmWind.spr", 0, 9, 1, 4, 0, 1},
    {59, "Smoke\\Horse_Effect01.Spr", 0, 24, 3, 4, 0, 0},
    {60, "Smoke\\Magic_SkellGhost_Tail.SPR", 0, 4, 1, 4, 0, 0},
    {61, "Smoke\\Magic_SkellGhost_Fire.spr", 0, 10, 2, 4, 10, 0},
    {62, "Smoke\\SwordMeteor_Explosion.SPR", 0, 11, 2, 4, 0, 0},
    {63, "Smoke\\SwordMeteor_Tail.spr", 0, 8, 2, 4, 0, 0},
    {64, "Smoke\\SwordMeteor_Hit.spr", 0, 8, 10, 1, 30, 0},
    {65, "Smoke\\MagicFrozen_Tail.spr", 0, 6, 2, 4, 0, 1},
    {66, "Smoke\\IceStone_Hit.spr", 0, 8, 2, 1, 40, 0},
    {67, "Bullet\\TwinSpear.spr", 0, 10, 2, 4, 0, 0},
    {68, "Smoke\\FireWhirlWind_Hit.spr", 0, 7, 2, 4, 0, 0},
    {69, "Smoke\\NorthWind_Hit.spr", 0, 6, 2, 4, 0, 0},
    {70, "Smoke\\Smoke_New_StaffScroll_Hit.SPR", 0, 16, 1, 4, 0, 0},
    {71, "Bullet\\Bullet_New_StaffScroll.spr", 0, 8, 1, 4, 0, 1},
    {72, "Smoke\\Smoke_New_GunScroll_Hit.SPR", 0, 16, 1, 4, 0, 0},
    {73, "Smoke\\Smoke_New_GunScroll_Tail.spr", 0, 8, 1, 4, 0, 0},
    {74, "Smoke\\Smoke_New_BowScroll_Hit.SPR", 0, 16, 1, 4, 0, 0},
    {75, "Smoke\\Smoke_New_BowScroll_Tail.spr", 0, 6, 1, 4, 0, 0},
    {76, "Bullet\\FireStorm.spr", 0, 9, 1, 4, 0, 1},
    {77, "Bullet\\Spear_Mana.spr", 0, 7, 1, 4, 0, 1},
    {78, "Bullet\\Spear_Dragon.spr", 0, 9, 1, 4, 0, 1},
    {79, "Smoke\\Smoke_spear_dragon_hit.SPR", 0, 13, 1, 4, 0, 0},
    {80, "Smoke\\Smoke_BlackSpider_Hit.spr", 0, 6, 1, 4, -30, 0},
    {82, "Smoke\\Smoke_Giraffe_Hit.spr", 0, 13, 1, 4, 0, 0},
    {83, "Smoke\\Smoke_MineGirl_Hit.spr", 0, 6, 1, 4, 0, 0},
    {84, "Smoke\\Smoke_CatRange_Hit.SPR", 0, 6, 1, 4, 0, 0},
    {85, "Smoke\\Smoke_BearTang_Magic.SPR", 0, 6, 1, 4, 0, 0},
    {86, "Smoke\\Smoke_BearTang_Magic.SPR", 0, 6, 1, 4, 0, 0},
};
// Numbers 1 to 86 without 81 make 85 rows. A new row needs this count raised and a number below
// MAX_SMOKE_KIND, since the number indexes the records unchecked.
static_assert(sizeof kSmokeRows / sizeof kSmokeRows[0] == 85);

constexpr UI32 kInvalidImageColor = 0x00DCDCDC;  // red, green and blue 220
constexpr UI32 kBlack = 0;

}  // namespace

// ---- kinds ----

void cltSmokeKindInfo::Set(const char* fileName, SI32 firstFrame, SI16 frames, SI32 delay, SI32 drawMode,
                           SI32 raise, UI8 direction) {
    CopyStringN(szFileName, fileName, sizeof szFileName);
    siFirstFrame = firstFrame;
    siFrames = frames;
    // The table has no repeat column, so each kind plays through once and starts its follow-up at
    // most once.
    siRepeat = 0;
    siDelay = delay;
    siDrawMode = drawMode;
    siRaise = raise;
    uiDirection = direction;
}

// Loads the sprite when a smoke of the kind is first set. A failed load leaves the sprite
// unloaded, so the next smoke of that kind tries again.
void cltSmokeKindInfo::Init(SI32 programMode) {
    if (clSpr.IsLoaded() || g_Graphics.LoadSpr(szFileName, &clSpr)) return;
    // a trail smoke asks every frame: the box once per kind, every failure in the log
    // only the client keeps the error log; the server and the editor report every failure
    const bool client = programMode == PROGRAMMODE_CLIENT;
    if (!client || !bFailureShown) ReportError("cltSmokeKindInfo::Init()", "fd98j:%s", szFileName);
    bFailureShown = true;
    if (client && pclClient)
        if (cltLog* log = MainManager<cltLog>()) log->Write("Config\\MsgBoxError.log", "fd98j:%s", szFileName);
}

// ---- one smoke ----

void cltSmokeCommon::Set(cltSmokeManager* manager, const cltSmokeKindInfo* kind, SI32 slot, SI32 kindNumber,
                         SI32 followUp, SI32 x, SI32 y, cltMapCommon* map, SI32 direction) {
    // The slot's object is reused, so everything the last smoke left behind has to be overwritten
    // here. The map pointer is kept as given and not owned: the map must stay alive while the
    // smoke runs.
    pclManager = manager;
    siSlot = slot;
    siKind = kindNumber;
    siFollowUp = followUp;
    pclKindInfo = kind;
    siRepeat = kind->siRepeat;
    siDelay = kind->siDelay;
    siFrames = kind->siFrames;
    pclMap = map;
    siX = static_cast<SI16>(x);
    siY = static_cast<SI16>(y);
    siPrevX = siX;
    siPrevY = siY;
    siDirection = direction;
    siFrameIndex = 0;
    siRepeatDone = 0;
    bActive = true;
    // Counting from now gives the first image its full delay.
    uiLastFrame = pclClient ? pclClient->uiFrame : 0;
}

// Returns false once the smoke is finished, which tells the manager to free the slot.
bool cltSmokeCommon::Action() {
    const UI32 frame = pclClient ? pclClient->uiFrame : 0;
    // With delay 3 and a last change at tick 100, ticks 101 and 102 keep the image and 103 moves
    // on. A jump of many ticks still advances one image only. The 64-bit absolute difference also
    // copes with a counter that restarts lower, where an unsigned subtraction would wrap.
    if (bActive && std::llabs(static_cast<SI64>(uiLastFrame) - static_cast<SI64>(frame)) >= siDelay) {
        uiLastFrame = frame;
        ++siFrameIndex;
    }
    // The index is reset or the smoke ended before drawing, so Draw does not see an index equal to
    // siFrames.
    if (siFrameIndex == siFrames) {
        // The follow-up gets no follow-up of its own, so a chain stops after two smokes. This
        // smoke's slot is still taken during the call, so the new one lands in another slot, or is
        // dropped if the pool is full.
        if (siFollowUp != 0 && pclManager)
            pclManager->SetSmoke(static_cast<SI16>(siFollowUp), siPrevX, siPrevY, pclMap, 0, 0);
        if (siRepeatDone >= siRepeat) {
            bActive = false;
            return false;
        }
        ++siRepeatDone;
        siFrameIndex = 0;
    }
    if (pclMap) pclMap->ScreenToTile(siX, siY, siTileX, siTileY);
    // Refreshed after the end test, so a follow-up starts where the smoke stood on the previous
    // pass.
    siPrevX = siX;
    siPrevY = siY;
    return true;
}

// Must run after the kind's Init: the image pointer is chosen once here. If the load failed it
// stays null, and the smoke runs its full time without being drawn.
void cltSmokeClient::Start() {
    siFirstFrame = pclKindInfo->siFirstFrame;
    pclImage = pclKindInfo->clSpr.IsLoaded() ? &pclKindInfo->clSpr : nullptr;
    // the map is fixed for the smoke's life: no type test per drawn frame
    pclDrawMap = dynamic_cast<const cltMapClient*>(pclMap);
    siFrames = pclKindInfo->siFrames;
    siDrawMode = pclKindInfo->siDrawMode;
    uiDirection = pclKindInfo->uiDirection;
    uiVisible = 1;
}

// Returns 1 when the image was put on screen, 0 when it was skipped for another map, a missing
// image or being hidden.
SI32 cltSmokeClient::Draw() {
    cltMapManager* maps = pclClient ? MainManager<cltMapManager>() : nullptr;
    if (!maps || !pclMap || maps->GetCurrentMap() != pclMap || !uiVisible) return 0;
    const cltMapClient* map = pclDrawMap;
    if (!map || !pclImage) return 0;
    SI32 sx = 0, sy = 0;
    map->MapPixelToScreen(siX, siY, sx, sy);
    siDrawX = sx - pclImage->GetXSize() / 2;
    // Centres the image on the point, then lifts it. An image 64 high with raise 32 has its top at
    // sy - 64.
    siDrawY = sy - pclImage->GetYSize() / 2 - pclKindInfo->siRaise;
    bool mirror = false;
    if (!uiDirection) {
        siDrawFrame = siFirstFrame + siFrameIndex;
    } else {
        SI32 group = 2;
        if (!BulletImageGroup(siDirection, group, mirror)) {
            // The failed lookup may have changed both values, so the defaults are restored before
            // drawing.
            group = 2;
            mirror = false;
            if (cltScreenMsg* chat = MainManager<cltScreenMsg>())
                chat->SetMsg("Invalid Smoke Image", nullptr, kInvalidImageColor, kBlack);
        }
        // For kind 23, with 10 frames, group 2 covers frames 20 to 29.
        siDrawFrame = siFrameIndex + siFrames * group;
    }
    uiMirror = mirror ? 1 : 0;
    PutSprByDrawMode(siDrawMode, pclImage, siDrawX, siDrawY, siDrawFrame, mirror);
    return 1;
}

// ---- the manager ----

cltSmokeManager::cltSmokeManager(SI32 programMode) : m_siProgramMode(programMode) {
    // the manager makes its program's smokes: the server's show nothing
    const bool server = programMode == PROGRAMMODE_SERVER;
    // Every slot's object is made once and reused, so SetSmoke allocates no smoke.
    for (auto& smoke : m_pclSmoke) {
        if (server)
            smoke = std::make_unique<cltSmokeServer>();
        else
            smoke = std::make_unique<cltSmokeClient>();
    }
    BuildKindTable();
}

// The sprites are released through g_Graphics, which must therefore still exist when the manager
// is destroyed.
cltSmokeManager::~cltSmokeManager() {
    for (cltSmokeKindInfo& kind : m_clKind)
        if (kind.clSpr.IsLoaded()) g_Graphics.FreeSpr(&kind.clSpr);
}

void cltSmokeManager::BuildKindTable() {
    for (const sSmokeRow& r : kSmokeRows)
        m_clKind[r.kind].Set(r.file, r.firstFrame, r.frames, r.delay, r.mode, r.raise, r.direction);
}

// Null only outside the table. Numbers 0 and 81 return a record with no file name set.
const cltSmokeKindInfo* cltSmokeManager::GetKindInfo(SI32 kind) const {
    return kind >= 0 && kind < MAX_SMOKE_KIND ? &m_clKind[kind] : nullptr;
}

SI32 cltSmokeManager::GetUsedCount() const {
    SI32 n = 0;
    for (SI32 word : m_siSlot) n += word != 0;
    return n;
}

// Returns the slot used, or 0 when the kind has no record or the pool is full.
SI32 cltSmokeManager::SetSmoke(SI16 kind, SI32 x, SI32 y, cltMapCommon* map, SI32 direction, SI32 followUp) {
    // kinds without a record (outside 1..86, and 81) would read past the table or play nothing
    if (kind < 1 || kind >= MAX_SMOKE_KIND || !m_clKind[kind].szFileName[0]) return 0;
    // The search starts at 1 because 0 is the failure result; slot 0 is never handed out.
    SI32 slot = 1;
    while (slot < MAX_SMOKE_NUMBER && m_siSlot[slot] != 0) ++slot;
    if (slot == MAX_SMOKE_NUMBER) return 0;
    cltSmokeKindInfo& info = m_clKind[kind];
    info.Init(m_siProgramMode);
    cltSmokeCommon& smoke = *m_pclSmoke[slot];
    smoke.Set(this, &info, slot, kind, followUp, x, y, map, direction);
    smoke.Start();
    m_siSlot[slot] = kind;
    return slot;
}

// A follow-up placed in a higher slot is reached in this same pass, but its counter stamp is
// fresh, so it keeps its first image.
void cltSmokeManager::Action() {
    for (SI32 slot = 0; slot < MAX_SMOKE_NUMBER; ++slot)
        if (m_siSlot[slot] != 0 && !m_pclSmoke[slot]->Action()) m_siSlot[slot] = 0;
}

void cltSmokeManager::Draw() {
    for (SI32 slot = 0; slot < MAX_SMOKE_NUMBER; ++slot)
        if (m_siSlot[slot] != 0) m_pclSmoke[slot]->Draw();
}

// Stops all smokes at once without starting follow-ups. The smoke objects and loaded sprites stay
// for reuse.
void cltSmokeManager::ClearAll() {
    for (SI32& word : m_siSlot) word = 0;
}

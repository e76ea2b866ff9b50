/*
 * Carries a cast from its opening to its strikes and drawing, on state the derived magic classes
 * share. OpenCast or Prepare stores the kind, info and power and starts the object; OpenCast also
 * rolls siDamage once, so later strikes of that cast send the same value. Characters are looked up
 * through IdOf and CharOf whenever they are needed, because one may have gone since the cast. On
 * the server the strikes leave as hit records; elsewhere ToScreen turns map points into screen
 * points, which Put draws at.
 */
#include "common/combat/cltMagicObject.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/combat/cltBulletManager.h"
#include "common/combat/cltMagicManager.h"
#include "common/combat/cltSmokeManager.h"
#include "common/map/cltMapClient.h"
#include "common/records/TupleRecords.h"
#include "graphics/CGraphics.h"

// The point is cut to 16 bits, then the slanted tile axes are undone: (400, 300) gives x = (300 +
// 200) / 40 = 12 and y = (300 - 200) / 40 = 2. Division rounds toward zero, so a numerator of -20
// also gives tile 0, not -1.
void cltMagicObject::MapPixelToTile(SI32 px, SI32 py, SI32& tx, SI32& ty) {
    const SI32 x = static_cast<SI16>(px), y = static_cast<SI16>(py);
    tx = (y + x / 2) / 40;
    ty = (y - x / 2) / 40;
}

// the magic objects strike on the server and only show in the client and the editor
bool cltMagicObject::IsServer() { return pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER; }

cltCharManager* cltMagicObject::Chars() { return pclClient ? MainManager<cltCharManager>() : nullptr; }

// Ids start at 1, so 0 serves as "no character" and callers can test the result directly.
SI32 cltMagicObject::IdOf(SI32 charUnique) {
    cltCharManager* chars = Chars();
    if (charUnique < 1 || !chars) return 0;
    const SI32 id = chars->CharIdFromUnique(charUnique);
    return id < 1 ? 0 : id;
}

bool cltMagicObject::IsValid(SI32 id) {
    cltCharManager* chars = Chars();
    return id >= 1 && chars && chars->IsValidCharId(id);
}

bool cltMagicObject::IsLive(SI32 id) {
    cltCharManager* chars = Chars();
    return id >= 1 && chars && chars->IsLiveCharId(id);
}

// Chars() needs no null test of its own here: IsValid has already refused when there is no
// manager.
cltCharCommon* cltMagicObject::CharOf(SI32 id) { return IsValid(id) ? Chars()->GetChar(id) : nullptr; }

void cltMagicObject::CenterOf(cltCharCommon& character, SI32& x, SI32& y) {
    sPixelPos centre = character.GetPixelPos();
    character.GetDrawAnchor(&centre);
    x = centre.siX;
    y = centre.siY;
}

// siDamage is cleared first, so a refused roll leaves 0 rather than the value of an earlier cast;
// the rings and the whirlpool send no hit for 0.
bool cltMagicObject::RollDamage() {
    siDamage = 0;
    if (!pclMagicManager) return false;
    SI32 lo = 0, hi = 0;
    if (!pclMagicManager->GetMagicDamage(clInfo, siPower, siSkillLevel, &lo, &hi, siOrganValue)) return false;
    return pclMagicManager->GetRandDamage(lo, hi, &siDamage);
}

bool cltMagicObject::Prepare(const sMagicInfo& info, SI32 power) {
    if (info.siCasterUnique < 1) return false;
    SetKind(info.siKind);
    clInfo = info;
    siPower = power;
    Start();
    return true;
}

// A false return does not mean the object is untouched: the two levels are stored before the first
// test, and the kind before the characters are looked up.
bool cltMagicObject::OpenCast(const sMagicInfo& info, SI32 power, SI32 skillLevel, SI32 organValue,
                              eCastNeeds needs, sCastChars& chars, SI32& centerX, SI32& centerY) {
    siSkillLevel = skillLevel;
    siOrganValue = organValue;
    if (info.siCasterUnique < 1) return false;
    SetKind(info.siKind);
    if (needs != eCastNeeds::Caster) {
        chars.pclTarget = CharOf(IdOf(info.siTargetUnique));
        if (!chars.pclTarget) return false;
    }
    if (needs != eCastNeeds::Target) {
        chars.pclCaster = CharOf(IdOf(info.siCasterUnique));
        if (!chars.pclCaster) return false;
    }
    clInfo = info;
    Start();
    siPower = power;
    // The roll reads clInfo, siPower and both levels, so all of them must be stored before this
    // point.
    if (!RollDamage()) return false;
    cltCharCommon* anchor = needs == eCastNeeds::Caster ? chars.pclCaster : chars.pclTarget;
    CenterOf(*anchor, centerX, centerY);
    pclMap = anchor->GetMap();
    return true;
}

const cltMapClient* cltMagicObject::ClientMap(const cltMapCommon* map) {
    return dynamic_cast<const cltMapClient*>(map);
}

bool cltMagicObject::ToScreen(const cltMapCommon* map, SI32 px, SI32 py, SI32& sx, SI32& sy) {
    const cltMapClient* view = ClientMap(map);
    if (!view) return false;
    SI32 x = 0, y = 0;
    view->MapPixelToScreen(px, py, x, y);
    sx = static_cast<SI16>(x);
    sy = static_cast<SI16>(y);
    return true;
}

// Without a client map the result is the point (0, 0), whereas ToScreen leaves its outputs as they
// were.
void cltMagicObject::ToMap(const cltMapCommon* map, SI32 sx, SI32 sy, SI32& px, SI32& py) {
    px = py = 0;
    if (const cltMapClient* view = ClientMap(map)) view->ScreenToMapPixel(sx, sy, px, py);
}

void cltMagicObject::Put(eMagicBlend blend, const CSprFile* image, SI32 x, SI32 y, SI32 frame) {
    if (!image) return;
    switch (blend) {
        case eMagicBlend::Plain: g_Graphics.PutSpr(image, x, y, frame, false); break;
        case eMagicBlend::Lighten: g_Graphics.PutSprLighten(image, x, y, frame, false); break;
        case eMagicBlend::Screen: g_Graphics.PutSprScreen(image, x, y, frame, false); break;
        case eMagicBlend::Add: g_Graphics.PutSprAdd(image, x, y, frame, false); break;
        case eMagicBlend::Multiply: g_Graphics.PutSprMultiply(image, x, y, frame, false); break;
    }
}

bool cltMagicObject::HasFrames(const CSprFile* image) { return image && image->GetFrameNum() > 0; }

void cltMagicObject::Smoke(SI32 kind, SI32 px, SI32 py, cltMapCommon* map) {
    if (cltSmokeManager* smoke = pclClient ? MainManager<cltSmokeManager>() : nullptr)
        smoke->SetSmoke(static_cast<SI16>(kind), px, py, map, 0, 0);
}

bool cltMagicObject::QueueHit(SI32 hitCode, SI32 value, SI32 extra0, SI32 extra1, SI32 extra2) {
    if (!IsServer()) return false;
    sMagicHitInfo hit;
    // The record is passed on as raw bytes, so padding and unset fields are zeroed too.
    std::memset(&hit, 0, sizeof hit);
    // The size depends on the hit code, and Hit receives that length, not the size of the whole
    // struct.
    hit.siSize = hitCode == MAGIC_HIT_RING     ? MAGIC_HIT_LENGTH_RING
                 : hitCode == MAGIC_HIT_SQUARE ? MAGIC_HIT_LENGTH_SQUARE
                                               : MAGIC_HIT_LENGTH_BASE;
    hit.siKind = siKind;
    hit.siHitCode = hitCode;
    hit.siCasterUnique = clInfo.siCasterUnique;
    hit.siTargetUnique = clInfo.siTargetUnique;
    hit.siValue = value;
    hit.siExtra[0] = extra0;
    hit.siExtra[1] = extra1;
    hit.siExtra[2] = extra2;
    return Hit(&hit, hit.siSize);
}

bool cltMagicObject::SendSquareHit(SI32 px, SI32 py, const cltMapCommon*) {
    SI32 tx = 0, ty = 0;
    MapPixelToTile(px, py, tx, ty);
    // The extras are the half side and then the tile, in that order; the damage is the one rolled
    // at the cast.
    return SendHit(MAGIC_HIT_SQUARE, siDamage, HitInterval(), tx, ty);
}

// 0 also stands for a missing kind record, so a caller that divides by the interval must test it
// first.
SI32 cltMagicObject::HitInterval() const { return pclKindRecord ? pclKindRecord->siHitInterval : 0; }

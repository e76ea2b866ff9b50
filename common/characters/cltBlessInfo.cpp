/*
 * Keeps up to two timed blessings in fixed slots and turns them into bonus values, pictures and
 * sounds. SetBless fills a slot, Action counts it down and empties it, and Draw plays its image
 * once from the frame counter that SetBless resets. The bonus getters find a slot by the type of
 * its magic kind and read the value from the same table that gives the image and sound, at the
 * character's present skill level.
 */
#include "common/characters/cltBlessInfo.h"

#include "NLib/Managers.h"
#include "NLib/NSprFile.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/items/SkillTotals.h"
#include "common/records/MagicKindRecord.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/MagicEffects.h"
#include "graphics/CGraphics.h"

namespace {

SI32 TypeOf(SI32 kind) {
    return MainService<cltMagicEffects>().GetMagicType(kind);
}

SI32 ProgramMode() { return pclClient ? pclClient->siProgramMode : 0; }
SI32 Clock() { return pclClient ? static_cast<SI32>(pclClient->CurrentClock) : 0; }

// Each type's image, sound and value bands: the value of band i from skill level kFrom[i] on.
struct sBlessType {
    SI32 siImage;
    const char* szSound;
    SI32 siFrom[3];
    SI32 siValue[3];
};
// A start level set so high that the band is out of ordinary reach; the range row repeats its
// second value there, so reaching it would change nothing.
constexpr SI32 kNoBand = 1 << 30;
// Indexed by type minus 33, so the rows must stay in the order of the type values: type 36 reads
// row 3, the range.
constexpr sBlessType kBlessTypes[] = {
    {285, "SOUND_EFFECT_BLESSDAMAGE", {20, 51, 71}, {20, 40, 50}},
    {286, "SOUND_EFFECT_BLESSCIRICAL", {10, 51, 71}, {10, 14, 20}},
    {288, "SOUND_EFFECT_BLESSHITRATE", {10, 51, 71}, {10, 14, 20}},
    {289, "SOUND_EFFECT_BLESSRANGE", {20, 61, kNoBand}, {1, 2, 2}},
    {290, "SOUND_EFFECT_BLESSATTACKINTERVAL", {10, 51, 71}, {10, 14, 20}},
    {291, "SOUND_EFFECT_BLESSMPRECOVERYTIME", {40, 51, 71}, {200, 300, 400}},
    {292, "SOUND_EFFECT_BLESSHP", {40, 51, 71}, {50, 100, 150}},
};
constexpr SI32 kCriticalOverImage = 287;

const sBlessType* BlessType(SI32 type) {
    return type >= BLESS_TYPE_DAMAGE && type <= BLESS_TYPE_LIFE ? &kBlessTypes[type - BLESS_TYPE_DAMAGE] : nullptr;
}

void DrawCentred(const CSprFile* image, SI32 x, SI32 y, SI32 frame) {
    g_Graphics.PutSprScreen(image, x - image->GetXSize() / 2, y - image->GetYSize() / 2, frame, false);
}

}  // namespace

void cltBlessInfo::SetBless(SI32 kind, SI32 reduction) {
    const cltMagicKindRecord* record = MainService<cltMagicEffects>().GetMagicKind(kind);
    if (!record || record->uiCategory != MAGIC_CATEGORY_SELF) return;
    cltBlessUnit* slot = nullptr;
    // Runs from slot 1 down so that slot 0 wins when both are empty, and stops at a slot that
    // already holds the kind. A held kind is thus restarted in place and does not take up both
    // slots.
    for (SI32 i = MAX_BLESS_ENTRY - 1; i >= 0 && !(slot && slot->siKind == kind); --i) {
        if (clUnit[i].siKind == kind) slot = &clUnit[i];
        else if (clUnit[i].siKind <= 0) slot = &clUnit[i];
    }
    if (!slot) return;
    // The reduction is a whole-number percent: a delay of 200 with a reduction of 15 loses 30 and
    // leaves 170.
    SI32 delay = record->siDelay;
    if (reduction > 0) delay -= delay * reduction / 100;
    slot->siStartTime = pclClient ? static_cast<SI32>(pclClient->CurrentClock) : 0;
    slot->siLeftDuration = record->siDuration;
    slot->siKind = kind;
    slot->siLeftDelay = delay;
    // Twenty ticks make a second and the division comes first, so part seconds are dropped: 1210
    // ticks give 60 and then 60000 ms.
    slot->siDurationTime = record->siDuration / 20 * 1000;
    slot->siFrame = 0;
    slot->siFrameCount = 0;
    if (kind >= 0 && kind < MAX_MAGIC_KIND) MainService<cltMagicEffects>().AddUseCount(kind);
}

void cltBlessInfo::Action(SI32 ticks) {
    // the game client also ends a blessing by the clock; the server counts the ticks only
    const bool client = ProgramMode() == PROGRAMMODE_CLIENT;
    for (cltBlessUnit& u : clUnit) {
        if (u.siKind <= 0) continue;
        if (u.siLeftDelay > 0) u.siLeftDelay = u.siLeftDelay > ticks ? u.siLeftDelay - ticks : 0;
        if (u.siLeftDuration > 0) u.siLeftDuration = u.siLeftDuration > ticks ? u.siLeftDuration - ticks : 0;
        // Both counters must run out: with a duration of 60, a delay of 100 and 6 ticks a step,
        // the duration is gone after 10 steps but the slot is counted out at the 17th.
        const bool countedOut = u.siLeftDelay <= 0 && u.siLeftDuration <= 0;
        // the clock wraps: compare the distance, not the values
        const bool timeOver = client && static_cast<SI32>(static_cast<UI32>(Clock()) -
                                                          static_cast<UI32>(u.siStartTime + u.siDurationTime)) >= 0;
        if (countedOut || timeOver) u = cltBlessUnit{};
    }
    Compact();
}

void cltBlessInfo::Compact() {
    if (clUnit[0].siKind > 0 || clUnit[1].siKind <= 0) return;
    // The whole unit moves, with its counters and frame, so its drawing goes on where it was.
    clUnit[0] = clUnit[1];
    clUnit[1] = cltBlessUnit{};
}

void cltBlessInfo::Draw(SI32 x, SI32 y) {
    // drawn by the game client only
    if (ProgramMode() != PROGRAMMODE_CLIENT) return;
    for (SI32 i = 0; i < MAX_BLESS_ENTRY; ++i) {
        const cltBlessUnit& u = clUnit[i];
        // A frame count of 0 means the image has not been drawn yet. With 12 frames, 0 to 11 are
        // shown, and a frame of 12 ends the drawing while the slot still counts down.
        if (u.siKind > 0 && (u.siFrameCount <= 0 || u.siFrame < u.siFrameCount)) DrawUnit(i, x, y);
    }
}

void cltBlessInfo::DrawUnit(SI32 index, SI32 x, SI32 y) {
    cltBlessUnit* u = GetUnit(index);
    if (!u || u->siKind <= 0) return;
    const SI32 type = TypeOf(u->siKind);
    const SI32 number = GetBlessImage(type);
    if (number < 0) return;
    const CSprFile* image = GlobalSpr(number);
    // an image that is not loaded or has no frames is not drawn
    if (!image || image->GetFrameNum() <= 0) return;
    if (u->siFrameCount <= 0) u->siFrameCount = static_cast<SI16>(image->GetFrameNum());
    DrawCentred(image, x, y, u->siFrame);
    if (type == BLESS_TYPE_CRITICAL) {
        const CSprFile* over = GlobalSpr(kCriticalOverImage);
        // The second image follows the first one's frame, and its own length does not extend the
        // drawing.
        if (over && over->GetFrameNum() > 0) DrawCentred(over, x, y, u->siFrame);
    }
    if (u->siFrame == 0) PlayBlessSound(type);
    ++u->siFrame;
}

SI32 cltBlessInfo::GetBlessImage(SI32 type) {
    const sBlessType* t = BlessType(type);
    return t ? t->siImage : -1;
}

void cltBlessInfo::PlayBlessSound(SI32 type) {
    const sBlessType* t = BlessType(type);
    if (!t || !pclClient) return;
    const SI32 effect = pclClient->GetUniqueFromHash(t->szSound);
    if (effect) pclClient->PlaySoundEffect(effect, 0, 0);
}

bool cltBlessInfo::HasRoom(SI32 kind) const {
    for (const cltBlessUnit& u : clUnit)
        if (u.siKind == kind || u.siKind <= 0) return true;
    return false;
}

// SetBless does not ask this itself: called while the delay still runs, it simply restarts the
// counters.
bool cltBlessInfo::IsDelayOver(SI32 kind) const {
    for (const cltBlessUnit& u : clUnit)
        if (u.siKind > 0 && u.siKind == kind && u.siLeftDelay > 0) return false;
    return true;
}

SI32 cltBlessInfo::FindType(SI32 type) const {
    for (SI32 i = 0; i < MAX_BLESS_ENTRY; ++i)
        if (clUnit[i].siKind > 0 && TypeOf(clUnit[i].siKind) == type) return i;
    return -1;
}

SI32 cltBlessInfo::GetSkillLevel(const cltCharCommon* character, SI32 kind) {
    if (!character || kind < 0) return 0;
    const cltPersonInfo* person = character->GetPersonInfo();
    const SI32 skill = MagicKindSkill(kind);
    if (!person || skill <= 0) return 0;
    return GetTotalSkillLevel(&person->clCharSkill, skill, 0, 0, &person->clCharItem);
}

SI32 cltBlessInfo::ValueOfType(SI32 type, SI32 skillLevel) {
    const sBlessType* t = BlessType(type);
    if (!t) return 0;
    SI32 value = 0;
    // The start levels rise, so the last band reached wins: damage at level 55 passes 20 and 51
    // and gives 40, at level 19 it gives 0.
    for (SI32 band = 0; band < 3; ++band)
        if (skillLevel >= t->siFrom[band]) value = t->siValue[band];
    return value;
}

// The level is taken at each call, so a change in skill or items alters the value of a blessing
// already running.
SI32 cltBlessInfo::ValueOf(const cltCharCommon* character, SI32 type) const {
    const SI32 slot = FindType(type);
    if (slot < 0) return 0;
    return ValueOfType(type, GetSkillLevel(character, clUnit[slot].siKind));
}

SI32 cltBlessInfo::GetDamageBonus(const cltCharCommon* c) const { return ValueOf(c, BLESS_TYPE_DAMAGE); }
SI32 cltBlessInfo::GetCriticalBonus(const cltCharCommon* c) const { return ValueOf(c, BLESS_TYPE_CRITICAL); }
SI32 cltBlessInfo::GetHitRateBonus(const cltCharCommon* c) const { return ValueOf(c, BLESS_TYPE_HITRATE); }
SI32 cltBlessInfo::GetRangeBonus(const cltCharCommon* c) const { return ValueOf(c, BLESS_TYPE_RANGE); }
SI32 cltBlessInfo::GetAttackIntervalBonus(const cltCharCommon* c) const { return ValueOf(c, BLESS_TYPE_ATTACKINTERVAL); }
SI32 cltBlessInfo::GetManaRecoveryBonus(const cltCharCommon* c) const { return ValueOf(c, BLESS_TYPE_MANARECOVERY); }
SI32 cltBlessInfo::GetLifeBonus(const cltCharCommon* c) const { return ValueOf(c, BLESS_TYPE_LIFE); }

/*
 * Times a running magic and passes its hits to the manager. Set stores the cast, loads the kind's
 * row and starts the clock, and each Action call then moves that clock until the last step has run
 * out. SendHit queues only in the server and PlaySound works only outside it, both going by the
 * client object's program mode.
 */
#include "common/combat/cltMagic.h"

#include <cstring>

#include "NLib/cltCommonLogic.h"
#include "common/combat/cltMagicManager.h"

namespace {

SI32 ProgramMode() { return pclClient ? pclClient->siProgramMode : 0; }

}  // namespace

bool cltMagic::Set(const sMagicInfo& info, SI32 power, cltMapCommon* map, SI32 skillLevel, SI32 organValue) {
    clInfo = info;
    SetKind(info.siKind);
    siPower = power;
    pclMap = map;
    siSkillLevel = skillLevel;
    siOrganValue = organValue;
    Start();
    return true;
}

// With 4 frames per step and 3 steps, the 12th call after Start returns true and clears the active
// flag. A kind without a row has 0 for both numbers, so its first call already ends it.
bool cltMagic::Action() {
    const SI32 framesPerStep = pclKindRecord ? pclKindRecord->siFramesPerStep : 0;
    if (++siFrame < framesPerStep) return false;
    siFrame = 0;
    if (++siStep < siStepNum) return false;
    siActive = 0;
    siStep = 0;
    return true;
}

bool cltMagic::Hit(const sMagicHitInfo* record, SI32 size) {
    return pclMagicManager && record && pclMagicManager->QueueHit(record, size);
}

void cltMagic::SetKind(SI32 kind) {
    pclKindRecord = pclMagicManager ? pclMagicManager->GetMagicKind(kind) : nullptr;
    siKind = kind;
    siStepNum = pclKindRecord ? pclKindRecord->siStepCount : 0;
}

void cltMagic::SetImage(SI32 n) { pclImage = GlobalSpr(n); }

bool cltMagic::SendHit(SI32 hitCode, SI32 value, SI32 extra0, SI32 extra1, SI32 extra2) {
    // the server alone judges a hit; elsewhere the magic is only shown
    if (ProgramMode() != PROGRAMMODE_SERVER || value == 0) return false;
    sMagicHitInfo hit;
    std::memset(&hit, 0, sizeof hit);
    // The hit code decides how many bytes Hit passes to the queue; a code other than ring or
    // square gets the base length.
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

void cltMagic::PlaySound(const char* name, SI32 x, SI32 y) const {
    // the server plays no sound
    if (!pclClient || ProgramMode() == PROGRAMMODE_SERVER) return;
    // An id of 0 from the lookup means there is no effect to play.
    const SI32 effect = pclClient->GetUniqueFromHash(name);
    if (effect) pclClient->PlaySoundEffect(effect, x, y);
}

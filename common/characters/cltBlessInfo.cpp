#include "common/characters/cltBlessInfo.h"

#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/items/SkillTotals.h"
#include "common/records/MagicKindRecord.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/MagicEffects.h"

namespace {

SI32 TypeOf(SI32 kind) {
    return MainService<cltMagicEffects>().GetMagicType(kind);
}

}  // namespace

void cltBlessInfo::SetBless(SI32 kind, SI32 reduction) {
    const cltMagicKindRecord* record = MainService<cltMagicEffects>().GetMagicKind(kind);
    if (!record || record->uiCategory != MAGIC_CATEGORY_SELF) return;
    cltBlessUnit* slot = nullptr;
    for (SI32 i = MAX_BLESS_ENTRY - 1; i >= 0 && !(slot && slot->siKind == kind); --i) {
        if (clUnit[i].siKind == kind) slot = &clUnit[i];
        else if (clUnit[i].siKind <= 0) slot = &clUnit[i];
    }
    if (!slot) return;
    SI32 delay = record->siDelay;
    if (reduction > 0) delay -= delay * reduction / 100;
    slot->siStartTime = pclClient ? static_cast<SI32>(pclClient->CurrentClock) : 0;
    slot->siLeftDuration = record->siDuration;
    slot->siKind = kind;
    slot->siLeftDelay = delay;
    slot->siDurationTime = record->siDuration / 20 * 1000;
    slot->siFrame = 0;
    slot->siFrameCount = 0;
}

bool cltBlessInfo::HasRoom(SI32 kind) const {
    for (const cltBlessUnit& u : clUnit)
        if (u.siKind == kind || u.siKind <= 0) return true;
    return false;
}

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

SI32 cltBlessInfo::PercentBonus(const cltCharCommon* character, SI32 type) const {
    const SI32 slot = FindType(type);
    if (slot < 0) return 0;
    const SI32 s = GetSkillLevel(character, clUnit[slot].siKind);
    return s < 10 ? 0 : s <= 50 ? 10 : s <= 70 ? 14 : 20;
}

SI32 cltBlessInfo::GetHitRateBonus(const cltCharCommon* character) const {
    return PercentBonus(character, BLESS_TYPE_HITRATE);
}

SI32 cltBlessInfo::GetAttackIntervalBonus(const cltCharCommon* character) const {
    return PercentBonus(character, BLESS_TYPE_ATTACKINTERVAL);
}

SI32 cltBlessInfo::GetRangeBonus(const cltCharCommon* character) const {
    const SI32 slot = FindType(BLESS_TYPE_RANGE);
    if (slot < 0) return 0;
    const SI32 s = GetSkillLevel(character, clUnit[slot].siKind);
    return s < 20 ? 0 : s <= 60 ? 1 : 2;
}

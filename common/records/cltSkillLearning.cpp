// The learning rules of the fight skills and the mixed skills, read against a character's person
// record.
#include "common/records/PSkillInfoOps.h"
#include "common/records/cltCharTable.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"

namespace {

// Base level and experience level together.
SI32 BaseAndExpLevel(const cltPSkillInfo* pskill, SI32 skill) {
    return GetSkillLevel(pskill, skill) + GetSkillExpLevel(pskill, skill);
}

}  // namespace

// True speaks only for the levels: the record's skill points and money are not tested here.
bool cltSkillManager::CanLearnFightSkill(cltCharTable* chars, SI32 skill, SI32 level, SI32 person) const {
    cltPersonInfo* info = chars ? chars->GetPersonInfo(person) : nullptr;
    if (!info || level < 1 || level > MAX_WEAPONSKILL_LEVEL) return false;
    const cltSkillInfo* s = GetSkillInfo(skill);
    const cltWeaponSkillInfo* record = s ? s->GetLevelRecord(level) : nullptr;
    // LoadSkillLimitInfo writes the skill number into each record it fills, so a level without a
    // row in the file still holds 0 and is refused here.
    if (!record || record->siSkillUnique != skill) return false;

    const cltPSkillInfo* pskill = &info->clCharSkill;
    // Levels are learned one at a time: from base level 2 only level 3 passes.
    if (level != GetSkillLevel(pskill, skill) + 1) return false;
    if (info->clIP.GetLevel() < record->siRequiredLevel) return false;

    const SI32 useSkill = GetUseSkillOfWeaponType(s->siWeaponType);
    if (!GetSkillInfo(useSkill)) return false;
    if (BaseAndExpLevel(pskill, useSkill) < record->siRequiredWeaponLevel) return false;

    // An other-skill code that matched nothing was stored as 0; GetSkillInfo gives null for that
    // and the condition drops out.
    if (GetSkillInfo(record->siOtherSkill) &&
        BaseAndExpLevel(pskill, record->siOtherSkill) < record->siOtherSkillLevel)
        return false;
    return true;
}

// The conditions come from the copied fight skill's record, the weapon from the mixed skill
// itself: for skill 56 the record is that of skill 39 (spear), while the use skill is the sword's,
// 16.
bool cltSkillManager::CanLearnMixedSkill(cltCharTable* chars, SI32 skill, SI32 level, SI32 person) const {
    if (!chars || !chars->IsValidCharId(person)) return false;
    cltPersonInfo* info = chars->GetPersonInfo(person);
    if (!info || level < 1 || level > MAX_WEAPONSKILL_LEVEL) return false;
    const cltSkillInfo* s = GetSkillInfo(skill);
    const cltSkillInfo* parent = s ? GetSkillInfo(s->siParentRef) : nullptr;
    if (!parent || !parent->HasLevelRecords()) return false;
    const cltWeaponSkillInfo* record = parent->GetLevelRecord(level);
    if (!record || record->siMixedAllowed <= 0) return false;

    const cltPSkillInfo* pskill = &info->clCharSkill;
    if (level != GetSkillLevel(pskill, skill) + 1) return false;
    if (info->clIP.GetLevel() < record->siMixedRequiredLevel) return false;

    // The own weapon's use skill counts by its experience alone.
    const SI32 useSkill = GetUseSkillOfWeaponType(s->siWeaponType);
    if (useSkill == 0 || GetSkillExpLevel(pskill, useSkill) < record->siMixedWeaponLevel) return false;

    // At most one first-tier and one second-tier mixed skill per weapon user.
    for (SI32 other = 1; other < MAX_SKILL_NUMBER; ++other) {
        // Without this skip a mixed skill at level 1 would block its own level 2.
        if (other == skill) continue;
        const cltSkillInfo* o = GetSkillInfo(other);
        // The flags compare tiers: 56 carries 4 and collides with 57..60, which carry 4 too, but
        // not with 61..65, which carry 8. The sword's own skills carry 0 and do not match.
        if (!o || o->siWeaponType != s->siWeaponType || (o->siSkillAtb & s->siSkillAtb) == 0) continue;
        if (GetSkillLevel(pskill, other) > 0) return false;
    }
    return true;
}

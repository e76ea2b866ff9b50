/*
 * Reads and changes entries of a person's skill table, with one shared range test before each
 * access. Base level 0 means not learned.
 */
#include "common/records/PSkillInfoOps.h"

#include "common/records/SkillLevelUpExp.h"

namespace {

// Entry 0 is no skill, so 0 counts as out of range.
bool InRange(SI32 skill) { return skill >= 1 && skill < MAX_SKILL_NUMBER; }

}  // namespace

SI32 LearnSkill(cltPSkillInfo* pskill, SI32 skill) {
    if (!pskill || !InRange(skill)) return 0;
    cltSkillEntry& e = pskill->clSkill[skill];
    if (e.uiLevel != 0) return 0;
    e.uiSkillUnique = static_cast<UI8>(skill);
    e.uiLevel = 1;
    return 1;
}

void IncreaseSkillLevel(cltPSkillInfo* pskill, SI32 skill, SI32 n) {
    // Out of range the entry does not exist; past 255 the byte would wrap to a low level.
    if (!pskill || !InRange(skill)) return;
    cltSkillEntry& e = pskill->clSkill[skill];
    // Summed in 64 bits so that a large n cannot overflow before the clamp: 250 plus 10 gives 255,
    // 3 minus 5 gives 0.
    SI64 level = static_cast<SI64>(e.uiLevel) + n;
    if (level < 0) level = 0;
    if (level > 255) level = 255;
    e.uiLevel = static_cast<UI8>(level);
}

SI32 GetSkillLevel(const cltPSkillInfo* pskill, SI32 skill) {
    if (!pskill || !InRange(skill)) return 0;
    return pskill->clSkill[skill].uiLevel;
}

SI32 GetSkillExpLevel(const cltPSkillInfo* pskill, SI32 skill) {
    if (!pskill || !InRange(skill)) return 0;
    // Calls the overload that takes an experience value, not this function again.
    return GetSkillExpLevel(pskill->clSkill[skill].siSkillExp);
}

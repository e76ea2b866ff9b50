#pragma once
// Operations on a person's skills (the record itself is cltPSkillInfo, entry n = skill n).
#include "NLib/NDataTypes.h"
#include "common/records/cltPSkillInfo.h"

// Learns a skill at base level 1, writing its number into the entry: 1 when learned, 0 when the skill
// already has a level or is outside 1..119.
SI32 LearnSkill(cltPSkillInfo* pskill, SI32 skill);
// Adds n to the base level (the callers check the skill's maximum); the byte level stays in 0..255 and
// skills outside 1..119 are ignored.
void IncreaseSkillLevel(cltPSkillInfo* pskill, SI32 skill, SI32 n);
// The base level; 0 outside 1..119.
SI32 GetSkillLevel(const cltPSkillInfo* pskill, SI32 skill);
// The experience level of the entry's experience (the global experience table); 0 outside 1..119.
SI32 GetSkillExpLevel(const cltPSkillInfo* pskill, SI32 skill);

#pragma once
// The skill rankings of the server: for each skill the person who stands first and the level that
// put it there. Persons enter as they log in.
#include "NLib/NDataTypes.h"
#include "common/records/cltPSkillInfo.h"

class cltSkillRankManager {
public:
    // Enters the person (above 0) with its level into the ranking of skill 1..119; true when the
    // person stands first afterwards. A higher level takes the first place; a tie leaves it to the
    // earlier holder; the holder's own entry takes its new level.
    bool Enter(SI32 skill, SI32 personId, SI32 level);
    bool IsFirst(SI32 skill, SI32 personId) const { return personId > 0 && GetFirstPersonId(skill) == personId; }
    // 0 when nobody stands first or the skill is out of range.
    SI32 GetFirstPersonId(SI32 skill) const { return Valid(skill) ? clFirst[skill].siPersonID : 0; }
    SI32 GetFirstLevel(SI32 skill) const { return Valid(skill) ? clFirst[skill].siLevel : 0; }

private:
    static bool Valid(SI32 skill) { return skill >= 1 && skill < MAX_SKILL_NUMBER; }
    struct sFirst {
        SI32 siPersonID = 0;
        SI32 siLevel = 0;
    } clFirst[MAX_SKILL_NUMBER];
};

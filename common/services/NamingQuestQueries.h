#pragma once
// What the characters ask of the naming-quest manager: one level of a naming quest's type, with the
// attack and defence percents it gives and the title a name tag shows. Until the manager is built
// the null object answers: no such level.
#include "NLib/NDataTypes.h"

// One level of a naming quest's type.
struct cltNamingLevelInfo {
    SI32 siAttackPercent = 0;
    SI32 siDefencePercent = 0;
    const char* szTitle = nullptr;  // the manager's own text; null when the level has none
};

class cltNamingQuestQueries {
public:
    virtual ~cltNamingQuestQueries() = default;

    // The level of the type; false (and info cleared) when there is no such level.
    virtual bool GetLevelInfo(SI32 type, SI32 level, cltNamingLevelInfo* info) = 0;
    // The type's highest level; 0 for a type outside 0..14 or one without levels.
    virtual SI32 GetMaxLevel(SI32) const { return 0; }
    // The clear condition of the level (its kind and two values); false when there is no such level.
    virtual bool GetLevelCondition(SI32, SI32, SI32& kind, SI32& first, SI32& second) const {
        kind = first = second = 0;
        return false;
    }

    // The neutral answers, while no naming-quest manager implements this.
    static cltNamingQuestQueries& Null();
};

class cltNullNamingQuestQueries final : public cltNamingQuestQueries {
public:
    bool GetLevelInfo(SI32, SI32, cltNamingLevelInfo* info) override {
        if (info) *info = cltNamingLevelInfo();
        return false;
    }
};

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

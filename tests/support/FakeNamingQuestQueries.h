#pragma once
// The naming-quest manager's answers for tests: a level a test sets is answered by it, every other
// question by the null object. It fills the slot while it lives.
#include <functional>

#include "common/services/NamingQuestQueries.h"
#include "tests/support/FakeService.h"

namespace testsupport {

class FakeNamingQuestQueries : public FakeService<cltNamingQuestQueries> {
public:
    std::function<bool(SI32, SI32, cltNamingLevelInfo*)> getLevelInfo;

    bool GetLevelInfo(SI32 type, SI32 level, cltNamingLevelInfo* info) override {
        if (!getLevelInfo) return Null().GetLevelInfo(type, level, info);
        cltNamingLevelInfo scratch;
        cltNamingLevelInfo& out = info ? *info : scratch;
        out = cltNamingLevelInfo();
        if (getLevelInfo(type, level, &out)) return true;
        out = cltNamingLevelInfo();
        return false;
    }
};

}  // namespace testsupport

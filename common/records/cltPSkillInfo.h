#pragma once
// A person's skills inside the person record: one 8-byte entry per skill number 0..119 (entry 0
// holds nothing). Stored and sent whole.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"

constexpr SI32 MAX_SKILL_NUMBER = 120;

struct cltSkillEntry {
    UI8 uiSkillUnique;  // written when the skill is learned
    UI8 uiLevel;        // the base level bought with skill points
    UI8 uiReserved[2];
    SI32 siSkillExp;
};
VARDUN_WIRE_RECORD(cltSkillEntry, 8);
static_assert(offsetof(cltSkillEntry, uiLevel) == 1 && offsetof(cltSkillEntry, siSkillExp) == 4);

class cltPSkillInfo {
public:
    cltPSkillInfo() { Init(); }
    void Init() { ZeroRecord(this); }
    void Copy(const cltPSkillInfo* other) {
        if (other) std::memcpy(static_cast<void*>(this), other, sizeof *this);
    }

    cltSkillEntry clSkill[MAX_SKILL_NUMBER];
};
VARDUN_WIRE_RECORD(cltPSkillInfo, 960);

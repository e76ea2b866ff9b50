// Arbitrary bytes as the text of the skill experience table, then every level looked up.
#include <cstddef>
#include <cstdint>

#include "common/records/SkillLevelUpExp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cltSkillExpTable table;
    table.ParseText(reinterpret_cast<const char*>(data), size);
    SI32 previous = table.GetExpLevel(INT32_MIN);
    for (SI32 level = 0; level <= MAX_SKILL_EXP_LEVEL + 1; ++level) {
        SI32 found = table.GetExpLevel(table.GetRequiredExp(level));
        if (found < -1 || found > MAX_SKILL_EXP_LEVEL) __builtin_trap();
    }
    if (previous < -1 || previous > MAX_SKILL_EXP_LEVEL) __builtin_trap();
    return 0;
}

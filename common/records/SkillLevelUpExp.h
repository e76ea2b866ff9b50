#pragma once
// The skill experience table of SkillLevelUpExp.dat: 71 rows for the experience levels 0 to 70, each
// {level, cumulative experience needed, a third number that nothing reads}. The file has five header
// lines, then one row a line as "%d %d %d %d" (the fourth number is dropped); plain text or the
// scrambled container.
#include <cstddef>

#include "NLib/NDataTypes.h"

constexpr SI32 MAX_SKILL_EXP_LEVEL = 70;
constexpr SI32 SKILL_EXP_ROW_COUNT = MAX_SKILL_EXP_LEVEL + 1;

struct cltSkillExpRow {
    SI32 siLevel = 0;
    SI32 siExp = 0;  // cumulative
    SI32 siValue = 0;
};

class cltSkillExpTable {
public:
    static constexpr const char* kFileName = "SkillLevelUpExp.dat";
    static constexpr size_t kTextBufferSize = 102400;  // a container body must fit with a terminator
    static constexpr SI32 kHeaderLines = 5;

    void Clear();
    // Reads the file; false (reported, caption "Error", text "File Open Error") when it cannot be read
    // or is a container that is cut short or too long. The table is cleared first either way.
    bool Load(const char* fileName = kFileName);
    // Rows from a text already in memory (the header lines included); marks the table loaded.
    void ParseText(const char* text, size_t length);

    // The experience level of an experience: one below the first row whose experience is above it, 70
    // when none is. Without a loaded table every experience is level 0.
    SI32 GetExpLevel(SI32 exp) const;
    // The cumulative experience of a level 1..70; 0 otherwise.
    SI32 GetRequiredExp(SI32 level) const;
    // Row 0..70; null outside.
    const cltSkillExpRow* GetRow(SI32 index) const;
    bool IsLoaded() const { return m_loaded; }

private:
    cltSkillExpRow m_rows[SKILL_EXP_ROW_COUNT] = {};
    bool m_loaded = false;
};

// The program's one table, empty until LoadSkillLevelUpExp fills it.
extern cltSkillExpTable g_clSkillExpTable;

bool LoadSkillLevelUpExp();
SI32 GetSkillExpLevel(SI32 exp);
SI32 GetSkillRequiredExp(SI32 level);

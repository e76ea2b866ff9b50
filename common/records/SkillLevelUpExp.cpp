/*
 * Loads the skill experience table and answers level and experience queries from it. Load clears
 * the rows, reads the file, decodes it first if it bears the container mark, and hands the text to
 * ParseText, which fills the rows by line position. The free functions at the end work on the one
 * global table, so LoadSkillLevelUpExp has to run before the lookups give real answers.
 */
#include "common/records/SkillLevelUpExp.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "NLib/NLog.h"
#include "NLib/NNCRFile.h"

cltSkillExpTable g_clSkillExpTable;

namespace {

constexpr size_t kLineSize = 1024;  // a line holds at most 1,023 characters; the rest is ignored

// Reads up to `count` numbers the way "%d %d ..." does: stops at the first text that is no number.
// Values beyond the 32-bit range are clamped (they are outside the format).
SI32 ScanNumbers(const char* line, SI32* out, SI32 count) {
    const char* p = line;
    for (SI32 i = 0; i < count; ++i) {
        char* end = nullptr;
        long long v = std::strtoll(p, &end, 10);
        // strtoll leaves end at p when it finds no number. For "12 340 x" the result is 2 and
        // out[2] keeps its old value.
        if (end == p) return i;
        if (v > INT_MAX) v = INT_MAX;
        if (v < INT_MIN) v = INT_MIN;
        out[i] = static_cast<SI32>(v);
        p = end;
    }
    return count;
}

}  // namespace

void cltSkillExpTable::Clear() {
    for (auto& row : m_rows) row = cltSkillExpRow{};
    m_loaded = false;
}

// Does not clear first: rows for which the text has no line or no number keep what they held,
// which is why Load calls Clear.
void cltSkillExpTable::ParseText(const char* text, size_t length) {
    m_loaded = true;
    if (!text) return;
    size_t pos = 0;
    SI32 line = 0;
    while (pos < length && line < kHeaderLines + SKILL_EXP_ROW_COUNT) {
        const char* start = text + pos;
        const void* nl = std::memchr(start, '\n', length - pos);
        size_t len = nl ? static_cast<size_t>(static_cast<const char*>(nl) - start) : length - pos;
        pos += len + (nl ? 1 : 0);
        // After this test line is one past the current line, hence the - 1 below: the sixth line
        // fills row 6 - 1 - 5 = 0. The position picks the row, so a blank line uses one up.
        if (line++ < kHeaderLines) continue;

        char buf[kLineSize];
        size_t n = len < kLineSize - 1 ? len : kLineSize - 1;
        std::memcpy(buf, start, n);
        buf[n] = 0;
        SI32 values[4] = {};
        SI32 got = ScanNumbers(buf, values, 4);
        cltSkillExpRow& row = m_rows[line - 1 - kHeaderLines];
        if (got > 0) row.siLevel = values[0];
        if (got > 1) row.siExp = values[1];
        if (got > 2) row.siValue = values[2];
    }
}

bool cltSkillExpTable::Load(const char* fileName) {
    Clear();
    FileBuffer file;
    if (fileName && file.Load(fileName)) {
        if (!HasNCRMark(file.Data(), file.Size())) {
            ParseText(reinterpret_cast<const char*>(file.Data()), file.Size());
            return true;
        }
        auto body = std::make_unique<UI8[]>(kTextBufferSize);
        UI32 length = 0;
        // The capacity passed is one byte short of the buffer, which leaves room for the
        // terminator at body[length].
        if (DecodeNCRImage(file.Data(), file.Size(), false, body.get(), kTextBufferSize - 1, &length)) {
            body[length] = 0;
            ParseText(reinterpret_cast<const char*>(body.get()), length);
            return true;
        }
    }
    ReportError("Error", "File Open Error");
    return false;
}

SI32 cltSkillExpTable::GetExpLevel(SI32 exp) const {
    // An empty table would make every skill read as level 70.
    if (!m_loaded) return 0;
    // Relies on ascending experience. With rows 0, 100, 250, an experience of 100 or 120 first
    // meets a larger value at row 2 and gives level 1.
    for (SI32 i = 0; i < SKILL_EXP_ROW_COUNT; ++i)
        if (m_rows[i].siExp > exp) return i - 1;
    return MAX_SKILL_EXP_LEVEL;
}

SI32 cltSkillExpTable::GetRequiredExp(SI32 level) const {
    if (level < 1 || level > MAX_SKILL_EXP_LEVEL) return 0;
    return m_rows[level].siExp;
}

const cltSkillExpRow* cltSkillExpTable::GetRow(SI32 index) const {
    if (index < 0 || index >= SKILL_EXP_ROW_COUNT) return nullptr;
    return &m_rows[index];
}

bool LoadSkillLevelUpExp() { return g_clSkillExpTable.Load(); }
SI32 GetSkillExpLevel(SI32 exp) { return g_clSkillExpTable.GetExpLevel(exp); }
SI32 GetSkillRequiredExp(SI32 level) { return g_clSkillExpTable.GetRequiredExp(level); }

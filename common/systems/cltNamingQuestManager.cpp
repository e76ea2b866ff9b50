/*
 * Loads the naming types and their level tables from text files into a fixed array, then answers
 * lookups from it. Control runs from the list file to one level file per row: the list reader
 * stores the type's kind, and the level reader uses that kind to build each level's clear
 * condition. The lookups do no file work and depend on the highest level number recorded at load,
 * so they find nothing until loading has run.
 */
#include "common/systems/cltNamingQuestManager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "platform/ErrorSink.h"

namespace {

bool LoadTable(TextTableReader& table, const char* fileName) {
    if (pclClient && pclClient->IsWhereServiceArea(255)) return table.LoadNCRFile(fileName);
    return table.LoadFile(fileName);
}

// Cuts a text to 63 characters plus the terminator; a null source gives an empty text.
void CopyName(char* dst, const char* src) {
    std::snprintf(dst, NAMINGQUEST_TEXT_SIZE, "%s", src ? src : "");
}

}  // namespace

void cltNamingLevelRecord::Set(const char* title, const cltQuestClearCondition& cond, const char* description,
                               const SI32 bonus[4]) {
    CopyName(szTitle, title);
    clClearCond = cond;
    CopyName(szDescription, description);
    for (SI32 i = 0; i < 4; ++i) siBonus[i] = bonus[i];
}

cltNamingQuestManager::cltNamingQuestManager() = default;

bool cltNamingQuestManager::LoadNamingQuest(const char* listFile) {
    // Checked before any file is opened, so with the switch off the lookups keep finding no levels
    // and no error is reported.
    if (!pclClient || !pclClient->IsCountrySwitch(Switch_NamingQuest)) return false;
    TextTableReader table;
    if (!listFile || !LoadTable(table, listFile)) {
        ReportError("LoadNamingQuest()", "LoadError:[%s]", listFile ? listFile : "");
        return false;
    }
    // True from here on means the list was opened; a level file that fails to load is reported by
    // its own loader and does not change this result.
    ReadNamingList(table);
    return true;
}

void cltNamingQuestManager::ReadNamingList(TextTableReader& table) {
    SI32 type = 0, kind = 0;
    char name[260] = {};
    const TextTableColumn cols[] = {{TEXTTABLE_INT32, &type, 4},
                                    {TEXTTABLE_TEXT, name, sizeof name},
                                    {TEXTTABLE_INT32, &kind, 4},
                                    {TEXTTABLE_END, nullptr, 0}};
    // The columns point at the locals above, so each row read overwrites them and they must
    // outlive the loop.
    table.SetColumns(cols);
    while (!table.IsEnd()) {
        if (!table.ReadRow()) continue;
        if (type < 0 || type >= MAX_NAMINGQUEST_TYPE) {
            ReportError("LoadNamingQuest()", "NamingType:[%d]", static_cast<int>(type));
            continue;
        }
        // The kind must be stored before the level file is read, because ReadNamingLevels picks
        // the form of the clear condition by it.
        m_types[type].siKind = kind;
        LoadNamingQuestFile(type, name);
    }
}

bool cltNamingQuestManager::LoadNamingQuestFile(SI32 namingType, const char* name) {
    if (namingType < 0 || namingType >= MAX_NAMINGQUEST_TYPE || !name) return false;
    char path[300];
    std::snprintf(path, sizeof path, "Quest\\Naming\\%s.txt", name);
    TextTableReader table;
    if (!LoadTable(table, path)) {
        ReportError("LoadNamingQuestFile()", "LoadError:[%s]", path);
        return false;
    }
    ReadNamingLevels(namingType, table);
    return true;
}

void cltNamingQuestManager::ReadNamingLevels(SI32 namingType, TextTableReader& table) {
    if (namingType < 0 || namingType >= MAX_NAMINGQUEST_TYPE) return;
    sType& t = m_types[namingType];
    SI32 level = 0, gathering = 0, count = 0;
    SI32 bonus[4] = {};
    char title[NAMINGQUEST_TEXT_SIZE] = {}, target[NAMINGQUEST_TEXT_SIZE] = {}, description[NAMINGQUEST_TEXT_SIZE] = {};
    const TextTableColumn cols[] = {{TEXTTABLE_INT32, &level, 4},
                                    {TEXTTABLE_TEXT, title, sizeof title},
                                    {TEXTTABLE_INT32, &gathering, 4},
                                    {TEXTTABLE_TEXT, target, sizeof target},
                                    {TEXTTABLE_INT32, &count, 4},
                                    {TEXTTABLE_TEXT, description, sizeof description},
                                    {TEXTTABLE_INT32, &bonus[0], 4},
                                    {TEXTTABLE_INT32, &bonus[1], 4},
                                    {TEXTTABLE_INT32, &bonus[2], 4},
                                    {TEXTTABLE_INT32, &bonus[3], 4},
                                    {TEXTTABLE_END, nullptr, 0}};
    table.SetColumns(cols);
    while (!table.IsEnd()) {
        if (!table.ReadRow()) continue;
        cltQuestClearCondition cond;
        // Cleared for each row, so a type whose kind is neither 1 nor 2 gets a condition of zeros.
        std::memset(&cond, 0, sizeof cond);
        if (t.siKind == 1) {
            // For kind 1 the target column is a name, turned into its unique number through the
            // hash lookup.
            cond.siKind = 3;
            cond.siPara1 = pclClient ? pclClient->GetUniqueFromHash(target) : 0;
            cond.siPara2 = count;
        } else if (t.siKind == 2) {
            // For kind 2 the target column is a number and the gathering column picks the
            // condition: a row with gathering 2, target "5" and count 100 becomes condition 78
            // with parameters 5 and 100. A gathering value outside 1 to 3 falls to 118.
            cond.siKind = gathering == 1 ? 76 : gathering == 2 ? 78 : gathering == 3 ? 56 : 118;
            cond.siPara1 = std::atoi(target);
            cond.siPara2 = count;
        }
        // a level outside the table (15 or more, or below 0) is skipped
        if (level >= MAX_NAMINGQUEST_LEVEL || level < 0) {
            platform::ShowError("Error", "NamingQuest : Max Level Over");
            continue;
        }
        t.clLevel[level].Set(title, cond, description, bonus);
        // Each accepted row sets this, so the last one decides which levels GetLevelInfo serves;
        // the rows need to come in rising level order.
        t.siMaxLevel = level;
    }
}

// The pointer leads into the manager's own table: callers must not free it, and a reload rewrites
// what it shows. A type without loaded levels has a maximum of 0, so every level asked of it gives
// null.
const cltNamingLevelRecord* cltNamingQuestManager::GetLevelInfo(SI32 namingType, SI32 level) const {
    if (namingType < 0 || namingType >= MAX_NAMINGQUEST_TYPE) return nullptr;
    if (level < 1 || level > m_types[namingType].siMaxLevel) return nullptr;
    return &m_types[namingType].clLevel[level];
}

SI32 cltNamingQuestManager::GetMaxLevel(SI32 namingType) const {
    return namingType >= 0 && namingType < MAX_NAMINGQUEST_TYPE ? m_types[namingType].siMaxLevel : 0;
}

bool cltNamingQuestManager::GetLevelCondition(SI32 type, SI32 level, SI32& kind, SI32& first, SI32& second) const {
    const cltNamingLevelRecord* rec = GetLevelInfo(type, level);
    // The three outputs are written even without a record, so a caller never reads stale values.
    kind = rec ? rec->clClearCond.siKind : 0;
    first = rec ? rec->clClearCond.siPara1 : 0;
    second = rec ? rec->clClearCond.siPara2 : 0;
    return rec != nullptr;
}

SI32 cltNamingQuestManager::GetKind(SI32 namingType) const {
    return namingType >= 0 && namingType < MAX_NAMINGQUEST_TYPE ? m_types[namingType].siKind : 0;
}

const char* cltNamingQuestManager::GetKindText(SI32 namingType) const {
    const SI32 kind = GetKind(namingType);
    if (kind < 1 || kind > 4) return nullptr;
    // Kinds 1 to 4 map to texts 10089 to 10092.
    return GetTxtFromMgr(10088 + kind);
}

bool cltNamingQuestManager::GetLevelInfo(SI32 type, SI32 level, cltNamingLevelInfo* info) {
    const cltNamingLevelRecord* rec = GetLevelInfo(type, level);
    // Reset first, so a failed lookup leaves default values in the caller's record. A null info is
    // allowed and turns the call into a test of whether the level exists.
    if (info) *info = cltNamingLevelInfo();
    if (!rec) return false;
    if (info) {
        info->siAttackPercent = rec->siBonus[0];
        info->siDefencePercent = rec->siBonus[1];
        info->szTitle = rec->szTitle;
    }
    return true;
}

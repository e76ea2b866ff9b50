/*
 * Loads the NPC table from a text file into 70 fixed slots and answers lookups by category, guide
 * order, kind and quest type. CreateSystemNPCManager installs the manager, then loads it; each row
 * becomes a temporary record that Add copies into the first free slot. A slot counts as free while
 * its kind is 0, and the lookups pass over such slots. They hand out copies, while GetRecord gives
 * a pointer into the table itself.
 */
#include "common/records/cltSystemNPCManager.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "NLib/Services.h"
#include "common/records/RecordServices.h"

namespace {

// The quest type a table names; -1 for none, an unknown name or an answer outside 0..42.
SI32 QuestTypeOf(cltRecordServices& quests, const char* name) {
    if (!name) return -1;
    const SI32 type = quests.FindQuestType(name);
    return type >= 0 && type <= 42 ? type : -1;
}

// Records of kind 0 are free (a row of an unknown kind name lands in one and the next row takes it
// over), so no query answers them.

// A kind named by a constant; an unregistered name matches no record (not even the empty ones).
bool IsNamedKind(SI32 kind, const char* name) {
    if (kind <= 0 || !pclClient) return false;
    return pclClient->GetUniqueFromHash(name) == kind;
}

}  // namespace

// Clearing and copying by bytes works because the record holds only plain numbers; a member with
// its own constructor would break both. A cleared record has quest type 0, which is a valid type,
// not -1.
void sSystemNPCInfo::Clear() { std::memset(this, 0, sizeof *this); }

void sSystemNPCInfo::Set(const sSystemNPCInfo* other) {
    if (!other) {
        Clear();
        return;
    }
    std::memcpy(this, other, sizeof *this);
}

bool sSystemNPCInfo::GetExplainText(char* out, SI32 length) const {
    if (!out || length < 1) return false;
    // Emptied first, so a text that fails to format leaves an empty string instead of old
    // contents.
    out[0] = 0;
    const char* text = GetTxtFromMgr(siExplainText);
    char filled[SYSTEM_NPC_EXPLAIN_SIZE];
    bool ok = true;
    // The values passed must fit the fields of the kind's text: a number and a character here, one
    // ready-made string below. Other kinds have their text copied as it stands.
    if (IsNamedKind(siKind, "KIND_WAITINGWOMAN") || IsNamedKind(siKind, "KIND_CHINAMERCHANT") ||
        IsNamedKind(siKind, "KIND_DAILYQUEST") || IsNamedKind(siKind, SYSTEMNPC_OUTLAW_KIND_NAME)) {
        ok = FormatDataText(filled, sizeof filled, text, {5, '%'});
    } else if (IsNamedKind(siKind, "KIND_WENNYOLDMAN") || IsNamedKind(siKind, "KIND_INVESTMENT")) {
        char amount[64];
        FormatNumberWithCommas(5000, amount, sizeof amount);
        ok = FormatDataText(filled, sizeof filled, text, {static_cast<const char*>(amount)});
    } else {
        CopyStringN(filled, text, sizeof filled);
    }
    if (!ok) return false;
    CopyStringN(out, filled, length);
    return true;
}

// "CATEGORY_NONE" has no test of its own and ends at the last return like any unknown text, so a
// misspelt category still loads its row, under 0.
SI16 GetSystemNPCCategory(const char* text) {
    if (!text) return SYSTEMNPC_CATEGORY_NONE;
    if (std::strcmp(text, "CATEGORY_BEGINNER") == 0) return SYSTEMNPC_CATEGORY_BEGINNER;
    if (std::strcmp(text, "CATEGORY_MANUFACTURE") == 0) return SYSTEMNPC_CATEGORY_MANUFACTURE;
    if (std::strcmp(text, "CATEGORY_WORLD") == 0) return SYSTEMNPC_CATEGORY_WORLD;
    return SYSTEMNPC_CATEGORY_NONE;
}

cltSystemNPCManager::cltSystemNPCManager() {
    for (sSystemNPCInfo& i : m_info) i.Clear();
}

bool cltSystemNPCManager::LoadSystemNPCInfo() {
    TextTableReader table;
    const bool container = pclClient && pclClient->IsWhereServiceArea(255);
    if (!(container ? table.LoadNCRFile(kFileName) : table.LoadFile(kFileName))) {
        ReportError("LoadSystemNPCInfo()", "LoadError:[%s]", kFileName);
        return false;
    }
    char kindName[128], questName[128], category[64];
    SI32 explain = 0, function = 0, place = 0, guide = 0, v8 = 0, v9 = 0, v10 = 0, v11 = 0;
    // Columns are matched by position, so this order must follow the file: the function text
    // stands before the category and the place. The rows share these variables.
    const TextTableColumn cols[] = {{TEXTTABLE_TEXT, kindName, sizeof kindName},
                                    {TEXTTABLE_TEXT, questName, sizeof questName},
                                    {TEXTTABLE_INT32, &explain, 4},
                                    {TEXTTABLE_INT32, &function, 4},
                                    {TEXTTABLE_TEXT, category, sizeof category},
                                    {TEXTTABLE_INT32, &place, 4},
                                    {TEXTTABLE_INT32, &guide, 4},
                                    {TEXTTABLE_INT32, &v8, 4},
                                    {TEXTTABLE_INT32, &v9, 4},
                                    {TEXTTABLE_INT32, &v10, 4},
                                    {TEXTTABLE_INT32, &v11, 4},
                                    {TEXTTABLE_END, nullptr, 0}};
    table.SetColumns(cols);
    cltRecordServices& quests = MainService<cltRecordServices>();
    while (!table.IsEnd()) {
        if (!table.ReadRow()) continue;
        sSystemNPCInfo info;
        info.Clear();
        info.siKind = pclClient ? pclClient->GetUniqueFromHash(kindName) : 0;
        info.siQuestType = static_cast<SI16>(QuestTypeOf(quests, questName));
        info.siExplainText = explain;
        info.siCategory = GetSystemNPCCategory(category);
        info.siPlaceText = place;
        info.siFunctionText = function;
        info.siGuideOrder = static_cast<SI16>(guide);
        info.siValue8 = v8;
        info.siValue9 = v9;
        info.siValue10 = static_cast<SI16>(v10);
        info.siValue11 = static_cast<SI16>(v11);
        Add(&info);
    }
    return true;
}

// Adding kinds 7, 0 and 9 to an empty table leaves 7 in slot 0 and 9 in slot 1, because the record
// of kind 0 did not claim its slot.
bool cltSystemNPCManager::Add(const sSystemNPCInfo* info) {
    if (!info) return false;
    for (sSystemNPCInfo& slot : m_info) {
        if (slot.siKind != 0) continue;
        slot.Set(info);
        return true;
    }
    return false;
}

// True only means the arguments were valid, even with no match. No count is given and entries past
// the last match stay untouched, so a caller that clears `out` first can find the end by kind 0.
bool cltSystemNPCManager::GetListByCategory(SI32 category, sSystemNPCInfo* out, SI32 capacity) const {
    if (category < SYSTEMNPC_CATEGORY_NONE || category > SYSTEMNPC_CATEGORY_WORLD || !out || capacity < 1) return false;
    SI32 n = 0;
    for (const sSystemNPCInfo& i : m_info) {
        if (n >= capacity) break;
        // Without the kind test, free slots would be listed under category 0, the value Clear
        // leaves.
        if (i.siKind != 0 && i.siCategory == category) out[n++].Set(&i);
    }
    return true;
}

// The result is not sorted: guide orders 3, 0, 1 in the table come out as 3, 1.
bool cltSystemNPCManager::GetGuideList(sSystemNPCInfo* out, SI32 capacity) const {
    if (!out || capacity < 1) return false;
    SI32 n = 0;
    for (const sSystemNPCInfo& i : m_info) {
        if (n >= capacity) break;
        if (i.siKind != 0 && i.siGuideOrder > 0) out[n++].Set(&i);
    }
    return true;
}

bool cltSystemNPCManager::FindByKind(SI32 kind, sSystemNPCInfo* out) const {
    if (kind <= 0 || !out) return false;
    for (const sSystemNPCInfo& i : m_info) {
        if (i.siKind != kind) continue;
        out->Set(&i);
        return true;
    }
    return false;
}

bool cltSystemNPCManager::FindByQuestType(SI32 questType, sSystemNPCInfo* out) const {
    if (questType < 0 || questType > MAX_SYSTEM_NPC_QUEST_TYPE || !out) return false;
    for (const sSystemNPCInfo& i : m_info) {
        // A cleared slot holds quest type 0, so the kind test keeps it from answering a search for
        // type 0.
        if (i.siKind == 0 || i.siQuestType != questType) continue;
        out->Set(&i);
        return true;
    }
    return false;
}

// The slot may be a free one, so check its kind before use.
const sSystemNPCInfo* cltSystemNPCManager::GetRecord(SI32 index) const {
    if (index < 0 || index >= MAX_SYSTEM_NPC_NUMBER) return nullptr;
    return &m_info[index];
}

// A failed load is reported but still returns the manager, with an empty table.
cltSystemNPCManager* CreateSystemNPCManager(cltCommonLogic* main) {
    if (!main) return nullptr;
    cltSystemNPCManager* manager = main->Install(MainManagerMember<cltSystemNPCManager>(), new cltSystemNPCManager());
    manager->LoadSystemNPCInfo();
    return manager;
}

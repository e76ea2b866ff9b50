/*
 * Keeps the table of GM commands and builds help texts from it; it also holds one item, one text
 * and one waiting gift. The attribute names are registered before the file is read, since the
 * rows' attribute cells are resolved through them. ReadTable passes the accepted rows to Add,
 * which stores them in the next free slot, and slot 0 stands for not found. A timed gift waits
 * until a call of RunTimedGift sees the client's two world values match.
 */
#include "common/systems/cltGMInfoManager.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "platform/Clock.h"
#include "platform/ErrorSink.h"

namespace {

constexpr SI32 kHelpText = 6337;
constexpr SI32 kGiveAll = 3;
constexpr SI32 kGiftReason = 2;

const struct {
    const char* name;
    SI32 value;
} kAtbNames[] = {{"GM_ATB_NONE", GM_ATB_NONE},       {"GM_ATB_CHARUNIQUE", GM_ATB_CHARUNIQUE},
                 {"GM_ATB_MONSTER", GM_ATB_MONSTER}, {"GM_ATB_ITEM", GM_ATB_ITEM},
                 {"GM_ATB_SKILL", GM_ATB_SKILL},     {"GM_ATB_VILLAGE", GM_ATB_VILLAGE},
                 {"GM_ATB_HUNTMAP", GM_ATB_HUNTMAP}, {"GM_ATB_ETC", GM_ATB_ETC}};

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '|' || c == '\r' || c == '\n'; }

}  // namespace

// Sets up the names and the timer but leaves the command table empty, to be filled by a later
// load.
cltGMInfoManager::cltGMInfoManager(NoFile) { Init(); }

cltGMInfoManager::cltGMInfoManager() {
    Init();
    Load();
}

void cltGMInfoManager::Init() {
    for (const auto& a : kAtbNames) clAtbNames.Add(a.name, static_cast<UI32>(a.value));
    bTimerOn = true;
    uiTimerLast = platform::GetMilliseconds();
}

bool cltGMInfoManager::Load() {
    TextTableReader table;
    if (!table.LoadNCRFile(kGMInfoFile)) {
        platform::ShowError("file open fail", kGMInfoFile);
        return false;
    }
    return ReadTable(table);
}

// Adds to the commands already there; nothing is cleared. A name loaded twice keeps both entries,
// and FindCommand returns the lower slot.
bool cltGMInfoManager::LoadFromBuffer(const void* bytes, size_t length) {
    TextTableReader table;
    if (!table.SetBuffer(bytes, length)) return false;
    return ReadTable(table);
}

bool cltGMInfoManager::ReadTable(TextTableReader& table) {
    SI32 level = 0;
    auto name = std::make_unique<char[]>(GMINFO_NAME_SIZE);
    auto usage = std::make_unique<char[]>(GMINFO_LONG_TEXT);
    auto description = std::make_unique<char[]>(GMINFO_LONG_TEXT);
    char attribute[64] = {};
    // The rows are read one after another into these same locals, so Add has to copy what it
    // keeps.
    const TextTableColumn columns[] = {{TEXTTABLE_INT32, &level, 4},
                                       {TEXTTABLE_TEXT, name.get(), GMINFO_NAME_SIZE},
                                       {TEXTTABLE_TEXT, usage.get(), static_cast<SI32>(GMINFO_LONG_TEXT)},
                                       {TEXTTABLE_TEXT, description.get(), static_cast<SI32>(GMINFO_LONG_TEXT)},
                                       {TEXTTABLE_TEXT, attribute, sizeof attribute},
                                       {TEXTTABLE_END, nullptr, 0}};
    table.SetColumns(columns);
    while (!table.IsEnd()) {
        if (!table.ReadRow()) continue;
        if (name[0] == 0) continue;
        // An unknown attribute word drops the whole row, while an empty cell gives 0 and keeps it.
        const SI32 atb = ResolveAttribute(attribute);
        if (atb == -1) continue;
        Add(level, name.get(), usage.get(), description.get(), atb);
    }
    return true;
}

// Joins the words' values with OR, so "GM_ATB_ITEM|GM_ATB_SKILL" gives both. A comma is no
// separator: "GM_ATB_ITEM,GM_ATB_SKILL" is one unknown word and gives -1.
SI32 cltGMInfoManager::ResolveAttribute(const char* text) const {
    if (!text) return -1;
    SI32 bits = 0;
    const char* p = text;
    while (*p) {
        while (*p && IsSeparator(*p)) ++p;
        if (!*p) break;
        const char* start = p;
        while (*p && !IsSeparator(*p)) ++p;
        const std::string word(start, p);
        bool known = false;
        for (const auto& a : kAtbNames)
            if (word == a.name) known = true;
        if (!known) return -1;
        bits |= static_cast<SI32>(clAtbNames.Parse(word.c_str()));
    }
    return bits;
}

void cltGMInfoManager::Add(SI32 level, const char* name, const char* usage, const char* description,
                           SI32 attribute) {
    while (siNextSlot < MAX_GMINFO_NUMBER && pclCommand[siNextSlot]) ++siNextSlot;
    // Once the slots are used up, further commands are dropped.
    if (siNextSlot >= MAX_GMINFO_NUMBER) return;
    auto info = std::make_unique<sGMCommandInfo>();
    info->siSlot = siNextSlot;
    info->siLevel = level;
    if (name) std::strncpy(info->szName, name, sizeof info->szName - 1);
    info->strUsage = usage ? usage : "";
    info->strDescription = description ? description : "";
    info->siAttribute = attribute;
    // Over-long texts are reported but still stored in full.
    if (info->strUsage.size() >= GMINFO_LONG_TEXT) ReportError("fdf2", "fdsfd:%s", info->szName);
    if (info->strDescription.size() >= GMINFO_LONG_TEXT) ReportError("fdf2", "fdsfdss:%s", info->szName);
    pclCommand[siNextSlot] = std::move(info);
    ++siNextSlot;
}

// The match is exact, with upper and lower case distinct; null or an unknown name gives 0.
SI32 cltGMInfoManager::FindCommand(const char* name) const {
    if (!name) return 0;
    for (SI32 i = 1; i < MAX_GMINFO_NUMBER; ++i)
        if (pclCommand[i] && std::strcmp(pclCommand[i]->szName, name) == 0) return i;
    return 0;
}

const sGMCommandInfo* cltGMInfoManager::GetCommand(SI32 slot) const {
    return slot > 0 && slot < MAX_GMINFO_NUMBER ? pclCommand[slot].get() : nullptr;
}

bool cltGMInfoManager::GetHelpText(const char* name, char* out, size_t size) const {
    // An unknown name gives slot 0, for which GetCommand returns null, so one test covers both.
    const sGMCommandInfo* c = GetCommand(FindCommand(name));
    if (!c || !out || size == 0) return false;
    // True tells only that the command exists: without a format text, or when formatting fails,
    // out is an empty string.
    const char* format = GetTxtFromMgr(kHelpText);
    if (!format || !FormatDataText(out, size, format,
                                   {c->szName, c->siLevel, c->strUsage.c_str(), c->strDescription.c_str()}))
        out[0] = 0;
    return true;
}

bool cltGMInfoManager::SetItem(const cltItem* item) {
    if (!item) return false;
    std::memcpy(static_cast<void*>(&clItem), item, sizeof clItem);
    return true;
}

bool cltGMInfoManager::GetItem(cltItem* out) const {
    // A stored item with a unique of 0 or less counts as none, and out is then left untouched.
    if (!out || clItem.siUnique <= 0) return false;
    std::memcpy(static_cast<void*>(out), &clItem, sizeof clItem);
    return true;
}

void cltGMInfoManager::SetText(const char* text) {
    // Zeroing the whole field keeps the text terminated, since strncpy below never writes the last
    // byte; null just clears it.
    std::memset(szText, 0, sizeof szText);
    if (text) std::strncpy(szText, text, sizeof szText - 1);
}

// One gift can wait at a time; a second call replaces the first.
void cltGMInfoManager::SetTimedGift(SI32 clock1, SI32 clock2, SI32 itemUnique, SI32 count, SI32 usage) {
    siGiftClock[0] = clock1;
    siGiftClock[1] = clock2;
    siGiftItemUnique = itemUnique;
    siGiftCount = count;
    siGiftUsage = usage;
    bGiftPending = true;
}

void cltGMInfoManager::RunTimedGift() {
    if (!bGiftPending || !bTimerOn || !pclClient) return;
    // Both values must match exactly, so this has to be called while they do; until then the gift
    // keeps waiting.
    if (pclClient->siWorldValue[0] != siGiftClock[0] || pclClient->siWorldValue[1] != siGiftClock[1]) return;
    // Cleared before the hand-out, so further calls while the same values still stand give nothing
    // more.
    bGiftPending = false;
    if (cltCharManager* chars = MainManager<cltCharManager>())
        chars->GiveItemToChars(0, siGiftItemUnique, siGiftCount, kGiveAll, kGiftReason, siGiftUsage, 0, 0, 0);
    siGiftClock[0] = siGiftClock[1] = 0;
    siGiftItemUnique = siGiftCount = siGiftUsage = 0;
}

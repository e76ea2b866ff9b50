/*
 * Loads the tables of character kinds into an array of records indexed by kind number, and answers
 * lookups on them. Names come first: the unique-name files fill a shared name table, through which
 * the later tables turn their text cells into numbers. The creation table then builds the records,
 * and the other tables add to records that already exist. When the summon switch is on, a second
 * array holds separate records for summons, filled from the same rows. The set also keeps the
 * summon chat commands and the work types. CreateKindInfoSet ties it together by installing the
 * set and running Load.
 */
#include "common/records/cltKindInfoSet.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "common/records/cltItemLookup.h"
#include "common/records/cltNameValueTable.h"
#include "platform/CodePage.h"

namespace {

constexpr size_t kNameCell = 128;

// Without pclClient there is no table, and name lookups then fail instead of crashing.
cltNameValueTable* NameTable() { return pclClient ? MainManager<cltNameValueTable>() : nullptr; }

// Tells an unknown name apart from one registered with the value 0, which ResolveName cannot do.
bool LookupName(const char* name, SI32& value) {
    cltNameValueTable* table = NameTable();
    return table && table->Find(name, &value);
}

// The number of a name cell; 0 for an empty or unknown name.
SI32 ResolveName(const char* name) {
    SI32 v = 0;
    return LookupName(name, v) ? v : 0;
}

const cltItemLookup* Items() { return pclClient ? pclClient->pclItemLookup : nullptr; }

// Slot 0 exists in the arrays but is not a kind, because 0 is the answer for "none" throughout the
// lookups.
bool IsKindNumber(SI32 kind) { return kind >= 1 && kind < MAX_KINDINFO_NUMBER; }

// Text entries may be missing, empty or the word "NULL"; none of these may be matched against
// chat.
bool IsPhrase(const char* phrase) { return phrase && phrase[0] && std::strcmp(phrase, "NULL") != 0; }

// Binds a column to a variable that each ReadRow overwrites, so the variable must outlive the
// reading loop.
TextTableColumn Int(SI32* v) { return {TEXTTABLE_INT32, v, sizeof(SI32)}; }
TextTableColumn Text(char* s, size_t size) { return {TEXTTABLE_TEXT, s, static_cast<SI32>(size)}; }
constexpr TextTableColumn kEnd = {TEXTTABLE_END, nullptr, 0};

}  // namespace

// The name parsers must be filled before LoadCreate uses them to turn attribute and block cells
// into bits.
cltKindInfoSet::cltKindInfoSet() {
    RegisterKindAtbNames(m_clKindAtb);
    RegisterServiceAreaAtbNames(m_clServiceAreaAtb);
    RegisterBlockNames(m_clBlock);
}

cltKindInfoSet::~cltKindInfoSet() {
    // The pointer is cleared only while it still refers to this set, so destroying an old set does
    // not unhook a newer one.
    if (pclClient && pclClient->pclKindStaminaLookup == this) pclClient->pclKindStaminaLookup = nullptr;
    Destroy();
}

// False means the kind has no fixed stamina, and the output is then left as it was. With the
// summon switch on, only the summon record is asked; there is no fallback to the ordinary one.
bool cltKindInfoSet::GetFixedSummonStamina(SI32 kind, SI32& stamina) const {
    if (kind < 0 || kind >= MAX_KINDINFO_NUMBER) return false;
    const cltKindInfo* record = SummonSeparate() ? GetSummonKindInfo(kind) : GetKindInfo(kind);
    if (!record || !record->IsAtb(ATB_SUMMONSTAMINASTATIC)) return false;
    stamina = record->GetFixedSummonStamina();
    return true;
}

// Frees the records, so plain pointers handed out earlier by GetKindInfo, GetSummonKindInfo or
// GetSummonChatCommand are no longer valid, and neither are the texts taken from them.
void cltKindInfoSet::Destroy() {
    for (auto& k : m_pclKindInfo) k.reset();
    for (auto& k : m_pclSummonKindInfo) k.reset();
    for (auto& c : m_pclSummonChatCommand) c.reset();
}

bool cltKindInfoSet::SummonSeparate() const {
    return Switch(Switch_Summon_Separate);
}

// Service area 255 reads its tables through a different file reader; all loaders here go through
// this method so that they agree on the format.
bool cltKindInfoSet::OpenTable(TextTableReader& table, const char* fileName) const {
    if (pclClient && pclClient->IsWhereServiceArea(255)) return table.LoadNCRFile(fileName);
    return table.LoadFile(fileName);
}

// The order matters: names must be registered before any table that uses them, and LoadCreate must
// run before the tables that extend records, since those skip a kind without one. Destroy comes
// before LoadCreate so that a reload does not keep kinds that have left the table.
void cltKindInfoSet::Load() {
    InitWorkTypes();
    for (auto& k : m_pclSummonKindInfo) k.reset();
    RegisterNames();
    Destroy();
    LoadCreate();
    LoadBossItem();
    LoadChat();
    LoadSetFile();
    LoadSetShadow();
    LoadAreaFiles();
    SetDollItems();
    LoadSummonChatCommand();
}

// ---------------------------------------------------------------------------------------------------
// Records and queries

cltKindInfo* cltKindInfoSet::GetKindInfo(SI32 slot) const {
    // Slot 0 is accepted here, unlike in IsValidKind. The record stays owned by the set.
    if (slot < 0 || slot >= MAX_KINDINFO_NUMBER) return nullptr;
    return m_pclKindInfo[slot].get();
}

cltKindInfo* cltKindInfoSet::GetSummonKindInfo(SI32 kind) const {
    if (kind < 0 || kind >= MAX_KINDINFO_NUMBER) return nullptr;
    return m_pclSummonKindInfo[kind].get();
}

const sSummonChatCommand* cltKindInfoSet::GetSummonChatCommand(SI32 index) const {
    if (index < 0 || index >= MAX_SUMMON_CHAT_COMMAND) return nullptr;
    return m_pclSummonChatCommand[index].get();
}

SI32 cltKindInfoSet::GetSummonChatCommandCount() const {
    SI32 n = 0;
    for (const auto& c : m_pclSummonChatCommand) n += c ? 1 : 0;
    return n;
}

bool cltKindInfoSet::IsValidKind(SI32 kind) const { return IsKindNumber(kind) && m_pclKindInfo[kind]; }

const char* cltKindInfoSet::GetName(SI32 kind) const {
    return IsValidKind(kind) ? m_pclKindInfo[kind]->GetName() : nullptr;
}

// An exact, case-sensitive comparison; if several kinds share a name, the lowest number wins.
SI32 cltKindInfoSet::FindKindFromName(const char* name) const {
    if (!name) return 0;
    for (SI32 k = 0; k < MAX_KINDINFO_NUMBER; ++k)
        if (m_pclKindInfo[k] && std::strcmp(m_pclKindInfo[k]->szName, name) == 0) return k;
    return 0;
}

SI32 cltKindInfoSet::FindKindFromCode(const char* code) const {
    if (!code) return 0;
    for (SI32 k = 0; k < MAX_KINDINFO_NUMBER; ++k)
        if (m_pclKindInfo[k] && std::strcmp(m_pclKindInfo[k]->szCode, code) == 0) return k;
    return 0;
}

SI64 cltKindInfoSet::GetKindValue64(SI32 kind) const {
    if (!IsValidKind(kind)) return 0;
    SI64 price = m_pclKindInfo[kind]->siPrice;
    // Prices below 20000 count as 20000, so a kind priced 5000 and one priced 0 have the same
    // value; an invalid kind gives 0 instead.
    return price < 20000 ? 20000 : price;
}

SI32 cltKindInfoSet::GetRateValue(SI32 kind) const {
    if (!IsValidKind(kind)) return 0;
    SI64 b = pclClient ? pclClient->uiRateSetting : 0;
    // The setting has a floor of 10. With a rate value of 30, a setting of 50 gives 70 * 50 / 100
    // = 35, and a setting of 4 is raised to 10 and gives 7.
    if (b < 10) b = 10;
    return static_cast<SI32>((100 - static_cast<SI64>(m_pclKindInfo[kind]->siRateValue)) * b / 100);
}

SI32 cltKindInfoSet::GetEtcValue(SI32 kind) const {
    return IsValidKind(kind) ? m_pclKindInfo[kind]->siEtcValue1 : 0;
}

SI32 cltKindInfoSet::GetWorkValue(SI32 kind, SI32 workType) const {
    // Work type 0 is the "NULL" entry, so asking for it gives 0 even though kinds without work
    // carry that type.
    if (!IsValidKind(kind) || workType < 1 || workType > 3) return 0;
    const cltKindInfo& k = *m_pclKindInfo[kind];
    return k.siWorkType == workType ? k.siWorkValue : 0;
}

// The lowest-numbered kind with the attribute wins; the fixed name is used only when no loaded
// kind has it.
SI32 cltKindInfoSet::GetDefaultCastleKind() const {
    for (SI32 k = 1; k < MAX_KINDINFO_NUMBER; ++k)
        if (m_pclKindInfo[k] && m_pclKindInfo[k]->IsAtb(ATB_DEFAULTCASTLE)) return k;
    return pclClient ? pclClient->GetUniqueFromHash("KIND_CASTLE") : 0;
}

SI32 cltKindInfoSet::GetDefaultGodKind() const {
    for (SI32 k = 1; k < MAX_KINDINFO_NUMBER; ++k)
        if (m_pclKindInfo[k] && m_pclKindInfo[k]->IsAtb(ATB_DEFAULTGOD)) return k;
    return pclClient ? pclClient->GetUniqueFromHash("KIND_RACCOON") : 0;
}

// The phrase may stand anywhere in the chat text, and the first command in table order that fits
// is taken. The order of rows therefore decides between phrases that contain one another.
SI32 cltKindInfoSet::FindSummonChatCommand(const char* chatText, SI32 summonKind, SI32 level) const {
    if (!chatText) return 0;
    // Level and kind are narrowed to 16 bits; the kind is stored that way, so both sides of its
    // comparison must be cut alike.
    const SI16 lv = static_cast<SI16>(level);
    for (const auto& c : m_pclSummonChatCommand) {
        if (!c) continue;
        const char* phrase = GetTxtFromMgr(c->siTextNumber);
        if (!IsPhrase(phrase)) continue;
        if (!platform::FindText(chatText, phrase)) continue;
        if (c->siSummonKind != static_cast<SI16>(summonKind)) continue;
        // A command stays usable above its level: at level 3 a command of level 1 passes and one
        // of level 5 does not.
        if (c->siLevel > lv) continue;
        return c->siAction;
    }
    return 0;
}

// Unlike FindSummonChatCommand, this wants the exact level, so it finds the command that belongs
// to that level and not one from below. It returns the text number, or 0.
SI32 cltKindInfoSet::GetSummonCommandText(SI32 summonKind, SI32 level) const {
    const SI16 lv = static_cast<SI16>(level);
    for (const auto& c : m_pclSummonChatCommand) {
        if (!c || c->siTextNumber <= 0) continue;
        if (c->siSummonKind != static_cast<SI16>(summonKind) || c->siLevel != lv) continue;
        if (!IsPhrase(GetTxtFromMgr(c->siTextNumber))) continue;
        return c->siTextNumber;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// Work types

void cltKindInfoSet::InitWorkTypes() {
    // The three arrays run in parallel by work type index, and GetWorkValue accepts 1 to 3, so a
    // new type means extending all of them together with that range. Entry 0 doubles as the
    // fallback for a bad index.
    static const char* const kCodes[MAX_WORK_TYPE] = {"NULL", "FISHING", "FARMING", "MINING"};
    static const SI32 kTexts[MAX_WORK_TYPE] = {1287, 2802, 2803, 3224};
    static const SI32 kSkills[MAX_WORK_TYPE] = {0, 23, 34, 35};
    clWorkType = {};
    for (SI32 i = 0; i < MAX_WORK_TYPE; ++i) {
        platform::CopyText(clWorkType.szCode[i], sizeof clWorkType.szCode[i], kCodes[i]);
        platform::CopyText(clWorkType.szName[i], sizeof clWorkType.szName[i], GetTxtFromMgr(kTexts[i]));
        clWorkType.siSkill[i] = kSkills[i];
    }
    clWorkType.siCount = MAX_WORK_TYPE;
}

// Both an unknown code and "NULL" give 0, so a misspelt code reads as no work.
SI32 cltKindInfoSet::FindWorkType(const char* code) const {
    if (!code) return 0;
    for (SI32 i = 0; i < clWorkType.siCount && i < MAX_WORK_TYPE; ++i)
        if (platform::EqualNoCaseAscii(clWorkType.szCode[i], code)) return i;
    return 0;
}

const char* cltKindInfoSet::GetWorkTypeName(SI32 index) const {
    // A bad index answers with entry 0, so callers get a readable name instead of a null pointer.
    if (index < 0 || index >= clWorkType.siCount || index >= MAX_WORK_TYPE) index = 0;
    return clWorkType.szName[index];
}

SI32 cltKindInfoSet::GetWorkTypeSkill(SI32 index) const {
    if (index < 0 || index >= clWorkType.siCount || index >= MAX_WORK_TYPE) index = 0;
    return clWorkType.siSkill[index];
}

// ---------------------------------------------------------------------------------------------------
// Drop listings

bool cltKindInfoSet::GetDropList(SI32 kind, sKindDropListing* out, SI32 capacity, SI32& count) const {
    // A null buffer holds nothing: the count comes back 0, yet the result is still true for a
    // valid kind.
    if (!out) capacity = 0;
    count = 0;
    if (!IsValidKind(kind)) return false;
    const cltItemLookup* items = Items();
    const cltKindInfo& k = *m_pclKindInfo[kind];
    for (const cltKindDropEntry& e : k.clDrop) {
        if (count >= capacity) break;
        const char* name = items ? items->GetName(e.siItemUnique) : nullptr;
        // Entries whose item has no name are skipped without using a line, which keeps the listing
        // free of gaps.
        if (!name) continue;
        sKindDropListing& rec = out[count++];
        rec.Clear();
        platform::CopyText(rec.szName, sizeof rec.szName, name);
        FormatDataText(rec.szCountText, sizeof rec.szCountText, GetTxtFromMgr(2798), {e.siMinNum, e.siMaxNum});
        char rate[64];
        // Rates are stored per 10,000, so 300 * 0.01 shows as "(  3.00%)". The text is built in a
        // roomier buffer and then cut to the field's 15 bytes.
        std::snprintf(rate, sizeof rate, "(%6.2f%%)", e.siRate * 0.01);
        platform::CopyText(rec.szRateText, sizeof rec.szRateText, rate);
    }
    return true;
}

bool cltKindInfoSet::GetDroppingKinds(SI32 itemUnique, sKindDropListing* out, SI32& count) const {
    // count carries the capacity in and the number of lines out, so it has to be read before it is
    // cleared. A caller must set it again before every call.
    const SI32 capacity = out ? count : 0;
    count = 0;
    if (itemUnique <= 0) return true;
    const bool china = pclClient && pclClient->uiServiceArea == ConstServiceArea_China;
    for (SI32 kind = 1; kind < MAX_KINDINFO_NUMBER && count < capacity; ++kind) {
        const cltKindInfo* k = m_pclKindInfo[kind].get();
        if (!k) continue;
        for (const cltKindDropEntry& e : k->clDrop) {
            if (e.siItemUnique != itemUnique) continue;
            double percent = e.siRate * 0.01;
            // Raises only the displayed chance: a rate of 50 is 0.5 per cent but is listed as 1,
            // while RollDrop keeps using the stored rate.
            if (china && percent < 1.0) percent = 1.0;
            sKindDropListing& rec = out[count++];
            platform::CopyText(rec.szName, sizeof rec.szName, k->GetName());
            FormatDataText(rec.szCountText, sizeof rec.szCountText, GetTxtFromMgr(2800),
                           {e.siMinNum, e.siMaxNum, percent});
            // One line per kind: if the item fills two places of the same kind, only the first is
            // listed.
            break;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Loading: names and the kind tables

void cltKindInfoSet::RegisterNames() {
    cltNameValueTable* names = NameTable();
    struct File {
        const char* path;
        const char* missing;
    };
    const File files[2] = {{"data/kindinfo_Unique.txt", "Not Found kindinfo_Unique.txt"},
                           {"data/SoundInfo_Unique.txt", "Not Found Soundinfo_Unique.txt"}};
    for (SI32 step = 0; step < 2; ++step) {
        // The fixed names go in after the kind names and before the sound names, and they do so
        // even when the sound file cannot be opened.
        if (step == 1 && names) RegisterFixedNames(*names);
        TextTableReader table;
        if (!OpenTable(table, files[step].path)) {
            ReportError("Error", "%s", files[step].missing);
            // A missing file costs only its own names; the other step still runs.
            continue;
        }
        SI32 number = 0;
        char name[kNameCell];
        const TextTableColumn cols[] = {Int(&number), Text(name, sizeof name), kEnd};
        table.SetColumns(cols);
        while (!table.IsEnd()) {
            if (!table.ReadRow() || !name[0] || !names) continue;
            names->Add(name, number);
        }
    }
}

// Three outcomes: a known name gives its slot, a number out of range gives -1, and an unknown name
// gives 0 with known set to false. Callers stop only at a negative result, so rows with unknown
// names go on to slot 0, which IsValidKind does not accept.
SI32 cltKindInfoSet::KindSlotFromName(const char* name, const char* tableName, bool* known) const {
    SI32 kind = 0;
    if (known) *known = false;
    if (!LookupName(name, kind)) {
        ReportError("Error", "Not Found %s(%s) in HashTable", tableName, name);
        return 0;
    }
    if (known) *known = true;
    if (kind < 0 || kind >= MAX_KINDINFO_NUMBER) {
        ReportError("Error", "Not Proper Kind %s(%s):%d", tableName, name, kind);
        return -1;
    }
    return kind;
}

// The old record is freed before the new one is built. If the allocation fails the slot stays
// empty, and the loaders that follow skip that kind.
void cltKindInfoSet::ReplaceRecord(std::unique_ptr<cltKindInfo>& slot, const cltKindCreateValues& values) {
    slot.reset();
    slot.reset(new (std::nothrow) cltKindInfo(values));
}

void cltKindInfoSet::LoadCreate() {
    TextTableReader table;
    if (!OpenTable(table, "Data/KindInfo_Create.txt")) {
        ReportError("Error", "Not Found KindInfo_Create.txt");
        return;
    }
    char kindName[kNameCell], code[kNameCell], block[kNameCell], atb[kNameCell], serviceAtb[256];
    char valueB[kNameCell], group[kNameCell], layoutMode[kNameCell], sound[7][kNameCell];
    SI32 unused = 0, valueA = 0, size = 0, valueC = 0, textNumber = 0, price = 0, rate = 0, valueD = 0;
    SI32 layout[5] = {}, layoutFlag = 0;
    // The columns are bound by position, so their order must match the file. Columns that are not
    // needed still take a place and all write to the same unused variable.
    const TextTableColumn cols[] = {
        Text(kindName, sizeof kindName), Text(code, sizeof code), Int(&unused), Int(&valueA), Int(&size),
        Text(block, sizeof block), Text(atb, sizeof atb), Text(serviceAtb, sizeof serviceAtb),
        Text(valueB, sizeof valueB), Int(&valueC), Int(&textNumber), Text(group, sizeof group),
        Int(&price), Int(&rate), Int(&valueD),
        Int(&unused), Int(&unused), Int(&unused), Int(&unused), Int(&unused), Int(&unused), Int(&unused),
        Int(&layout[0]), Int(&layout[1]), Int(&layout[2]), Int(&layout[3]), Int(&layout[4]),
        Text(layoutMode, sizeof layoutMode), Int(&layoutFlag), Int(&unused),
        Text(sound[0], kNameCell), Text(sound[1], kNameCell), Text(sound[2], kNameCell),
        Text(sound[3], kNameCell), Text(sound[4], kNameCell), Text(sound[5], kNameCell),
        Text(sound[6], kNameCell), kEnd};
    table.SetColumns(cols);
    const bool summon = SummonSeparate();
    while (!table.IsEnd()) {
        if (!table.ReadRow() || !kindName[0]) continue;
        SI32 kind = KindSlotFromName(kindName, "KindInfo_Create");
        if (kind < 0) continue;
        // Made afresh for each row. Its code pointer refers to the row buffer, which the next
        // ReadRow overwrites; that is enough because the record copies the text when it is built.
        cltKindCreateValues v;
        // Text number 0 means the kind has no display name of its own, and the test name stands
        // in.
        v.pszDisplayName = textNumber == 0 ? KIND_TEST_NAME : GetTxtFromMgr(textNumber);
        v.pszCode = code;
        v.siGroupValue = ResolveName(group);
        v.siPrice = price;
        v.siRateValue = rate;
        v.siValueA = valueA;
        v.siSize = size;
        v.siBlock = static_cast<SI32>(m_clBlock.Parse(block));
        v.uiAtb = m_clKindAtb.Parse(atb);
        v.uiServiceAreaAtb = m_clServiceAreaAtb.Parse(serviceAtb);
        v.siKindValueB = ResolveName(valueB);
        v.siKindValueC = static_cast<SI16>(valueC);
        v.siCreateValueD = valueD;
        std::memcpy(v.siLayout, layout, sizeof v.siLayout);
        v.siLayoutMode = static_cast<SI16>(ResolveName(layoutMode));
        v.bNoFootImage = layoutFlag > 0 ? 1 : 0;
        for (SI32 i = 0; i < 7; ++i) v.siSound[i] = ResolveName(sound[i]);
        // A second row for the same kind replaces the first completely instead of merging with it.
        ReplaceRecord(m_pclKindInfo[kind], v);
        // The summon record is a separate object with the same starting values, so later changes
        // to one do not reach the other.
        if (summon) ReplaceRecord(m_pclSummonKindInfo[kind], v);
    }
}

void cltKindInfoSet::LoadBossItem() {
    TextTableReader table;
    if (!OpenTable(table, "Data/KindInfo_BossItem.txt")) {
        ReportError("Error", "Not Found KindInfo_BossItem.txt");
        return;
    }
    char kindName[kNameCell];
    SI32 item = 0, rate = 0;
    const TextTableColumn cols[] = {Text(kindName, sizeof kindName), Int(&item), Int(&rate), kEnd};
    table.SetColumns(cols);
    const bool summon = SummonSeparate();
    while (!table.IsEnd()) {
        if (!table.ReadRow() || !kindName[0]) continue;
        SI32 kind = KindSlotFromName(kindName, "KindInfo_BossItem");
        // Without a record from LoadCreate there is nothing to extend; the row is passed over
        // without a report.
        if (kind < 0 || !m_pclKindInfo[kind]) continue;
        m_pclKindInfo[kind]->AddBossItem(static_cast<SI16>(item), static_cast<SI16>(rate));
        if (summon && m_pclSummonKindInfo[kind])
            m_pclSummonKindInfo[kind]->AddBossItem(static_cast<SI16>(item), static_cast<SI16>(rate));
    }
}

void cltKindInfoSet::LoadChat() {
    TextTableReader table;
    if (!OpenTable(table, "Data/KindInfo_Chat.txt")) {
        ReportError("Error", "Not Found KindInfo_Chat.txt");
        return;
    }
    char kindName[kNameCell], mapName[kNameCell];
    SI32 textNumber = 0, type = 0;
    const TextTableColumn cols[] = {Text(kindName, sizeof kindName), Int(&textNumber), Text(mapName, sizeof mapName),
                                    Int(&type), kEnd};
    table.SetColumns(cols);
    const bool summon = SummonSeparate();
    while (!table.IsEnd()) {
        if (!table.ReadRow() || !kindName[0]) continue;
        SI32 kind = KindSlotFromName(kindName, "KindInfo_Chat");
        if (kind < 0 || !m_pclKindInfo[kind]) continue;
        // Type 0 is a general line, 1 and 2 are map lines; a row with another type is ignored.
        if (type < 0 || type > 2) continue;
        const char* line = GetTxtFromMgr(textNumber);
        SI32 map = ResolveName(mapName);
        // The ordinary and the summon record receive the same line, each making its own copy, so
        // either can be destroyed alone. The second target is null when the switch is off or the
        // summon record is missing.
        cltKindInfo* targets[2] = {m_pclKindInfo[kind].get(), summon ? m_pclSummonKindInfo[kind].get() : nullptr};
        for (cltKindInfo* k : targets) {
            if (!k) continue;
            if (type == 0) k->AddChatLine(line);
            else k->AddMapChatLine(type, map, line);
        }
    }
}

void cltKindInfoSet::LoadSetFile() {
    TextTableReader table;
    if (!OpenTable(table, "Data/KindInfo_SetFile.txt")) {
        ReportError("Error", "Not Found KindInfo_SetFile.txt");
        return;
    }
    char kindName[kNameCell], aniName[kNameCell], fileName[kNameCell], blendName[kNameCell], secondName[kNameCell];
    SI32 directional = 0, v[6] = {}, alpha = 0, attackAni = 0, secondFrameBase = 0;
    const TextTableColumn cols[] = {
        Text(kindName, sizeof kindName), Text(aniName, sizeof aniName), Int(&directional),
        Text(fileName, sizeof fileName), Int(&v[0]), Int(&v[1]), Int(&v[2]), Int(&v[3]), Int(&v[4]), Int(&v[5]),
        Text(blendName, sizeof blendName), Int(&alpha), Int(&attackAni), Text(secondName, sizeof secondName),
        Int(&secondFrameBase), kEnd};
    table.SetColumns(cols);
    const bool summon = SummonSeparate();
    while (!table.IsEnd()) {
        if (!table.ReadRow() || !kindName[0]) continue;
        bool known = false;
        SI32 kind = KindSlotFromName(kindName, "KindInfo_SetFile", &known);
        if (kind < 0) continue;
        SI32 aniType = 0;
        // The animation name is reported only when the kind name was known, because
        // KindSlotFromName has already reported the row otherwise.
        if (!LookupName(aniName, aniType) && known)
            ReportError("Error", "Not Found KindInfo_SetFile(%s) in HashTable", aniName);
        if (!m_pclKindInfo[kind]) continue;
        const SI32 blend = ResolveName(blendName);
        const SI32 second = ResolveName(secondName);
        cltKindInfo* targets[2] = {m_pclKindInfo[kind].get(), summon ? m_pclSummonKindInfo[kind].get() : nullptr};
        for (cltKindInfo* k : targets) {
            if (!k) continue;
            // A row flagged as an attack, or one for ANITYPE_ATTACK itself, joins the list
            // PickAttackAnimation draws from. Once that list is full the animation is still added
            // to the manager below.
            if (attackAni > 0 || aniType == ANITYPE_ATTACK) k->AddAttackAnimation(aniType);
            k->clCharAniManager.Add(aniType, directional > 0 ? 1 : 0, fileName, v[0], v[1], v[2], v[3], v[4], v[5],
                                    blend, alpha, second, secondFrameBase);
        }
    }
}

void cltKindInfoSet::LoadSetShadow() {
    TextTableReader table;
    if (!OpenTable(table, "Data/KindInfo_SetShadow.txt")) {
        ReportError("Error", "Not Found KindInfo_SetShadow.txt");
        return;
    }
    char kindName[kNameCell], aniName[kNameCell];
    SI32 x = 0, y = 0;
    const TextTableColumn cols[] = {Text(kindName, sizeof kindName), Text(aniName, sizeof aniName), Int(&x), Int(&y),
                                    kEnd};
    table.SetColumns(cols);
    const bool summon = SummonSeparate();
    while (!table.IsEnd()) {
        if (!table.ReadRow() || !kindName[0]) continue;
        bool known = false;
        SI32 kind = KindSlotFromName(kindName, "KindInfo_Shadow", &known);
        if (kind < 0) continue;
        SI32 aniType = 0;
        // As in LoadSetFile, a row with an unknown kind is not reported twice; here the message
        // carries the kind's name, not the animation's.
        if (!LookupName(aniName, aniType) && known)
            ReportError("Error", "Not Found KindInfo_Shadow(%s) in HashTable", kindName);
        cltKindInfo* targets[2] = {m_pclKindInfo[kind].get(), summon ? m_pclSummonKindInfo[kind].get() : nullptr};
        for (cltKindInfo* k : targets)
            if (k) k->clCharAniManager.SetShadowIndentXY(aniType, x, y);
    }
}

// Writes only the ordinary records, so a doll item is to be read from GetKindInfo and not from the
// summon record. Without an item lookup the field is set to 0.
void cltKindInfoSet::SetDollItems() {
    const cltItemLookup* items = Items();
    // slot 0 is no kind: every item that is no doll would answer for it
    for (SI32 k = 1; k < MAX_KINDINFO_NUMBER; ++k)
        if (m_pclKindInfo[k]) m_pclKindInfo[k]->siDollItem = items ? items->GetUniqueForKind(k) : 0;
}

void cltKindInfoSet::LoadSummonChatCommand() {
    TextTableReader table;
    if (!OpenTable(table, "Data/SummonChatCommand.txt")) {
        ReportError("Error", "Not Found SummonChatCommand.txt");
        return;
    }
    SI32 textNumber = 0, level = 0;
    char action[kNameCell], kindName[kNameCell];
    const TextTableColumn cols[] = {Int(&textNumber), Text(action, sizeof action), Int(&level),
                                    Text(kindName, sizeof kindName), kEnd};
    table.SetColumns(cols);
    // Commands are packed from index 0 in file order, which FindSummonChatCommand relies on when
    // several fit. Rows beyond the array's size are not read.
    SI32 n = 0;
    while (!table.IsEnd() && n < MAX_SUMMON_CHAT_COMMAND) {
        if (!table.ReadRow()) continue;
        std::unique_ptr<sSummonChatCommand> c(new (std::nothrow) sSummonChatCommand());
        if (!c) break;
        c->siTextNumber = static_cast<SI16>(textNumber);
        c->siAction = static_cast<SI16>(pclClient ? pclClient->GetUniqueFromHash(action) : 0);
        c->siLevel = level;
        c->siSummonKind = static_cast<SI16>(pclClient ? pclClient->GetUniqueFromHash(kindName) : 0);
        m_pclSummonChatCommand[n++] = std::move(c);
    }
}

// Without a main object nothing is created. Otherwise the name table must exist before Load, which
// fills it and resolves names through it. Those lookups go through pclClient, so it has to be set
// by then or no kind name resolves.
cltKindInfoSet* CreateKindInfoSet(cltCommonLogic* main) {
    if (!main) return nullptr;
    if (!MainManager<cltNameValueTable>(main)) CreateNameValueTable(main);
    cltKindInfoSet* set = main->Install(MainManagerMember<cltKindInfoSet>(), new cltKindInfoSet());
    main->pclKindStaminaLookup = set;
    set->Load();
    return set;
}

/*
 * Parses the fish table of the service area into at most 100 kinds and answers questions about
 * bait, tile, skill and tools from it. The constructor picks the file, Load reads its bytes,
 * LoadBuffer cuts them into lines and ReadRow turns a line into one kind. A kind's index is its
 * row among the non-blank lines, and FindByFish and FindByBait return the earliest match.
 * LoadBuffer frees the old kinds first, so pointers from GetKind and GetTools end there.
 */
#include "common/systems/cltFishKindManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltPersonInfo.h"
#include "platform/Paths.h"
#include "platform/Random.h"

namespace {

constexpr size_t kLineMax = 2047;
constexpr SI32 kSkipLines = 6;

// Empty pieces are kept: "a++b" split at "+" gives "a", "" and "b". strchr also finds the
// terminator, so a zero byte in the text splits as well.
std::vector<std::string> Split(const std::string& s, const char* separators) {
    std::vector<std::string> out;
    std::string piece;
    for (char c : s) {
        if (std::strchr(separators, c)) {
            out.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    out.push_back(piece);  // the piece after the last separator too
    return out;
}

std::string TrimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\n')) s.pop_back();
    return s;
}

// Stops at the first character that is no digit; an empty or wordy cell gives 0, the value that
// marks an unused tool or bait.
SI32 ToInt(const std::string& s) { return static_cast<SI32>(std::strtol(s.c_str(), nullptr, 10)); }

bool IsText(const std::string& s, SI32 number) {
    const char* t = GetTxtFromMgr(number);
    return t && s == t;
}

}  // namespace

// ---- a kind ----

bool cltFishKindInfo::HasBait(SI32 unique) const {
    // 0 marks a free bait slot, so asking for bait 0 never matches.
    for (SI32 b : siBait)
        if (b != 0 && b == unique) return true;
    return false;
}

bool cltFishKindInfo::HoldsTile(SI32 x, SI32 y) const {
    // Four zeros mark an unused area; without that test tile (0, 0) would lie in each of them.
    for (const auto& a : siArea)
        if ((a[0] | a[1] | a[2] | a[3]) != 0 && x >= a[0] && x <= a[2] && y >= a[1] && y <= a[3]) return true;
    return false;
}

// In percent, the scale Cast uses: base 20, minimum skill 10 and 2 per level give skill 15 a
// chance of 20 + 5 * 2 = 30. The result is not held to 0..100.
SI32 cltFishKindInfo::GetChance(SI32 skill, SI32 bait) const {
    if (!HasBait(bait) || skill < siMinSkill) return 0;
    // wide, and held to the 32-bit range: the table's values are anything its file says
    const SI64 chance = siBaseChance + (static_cast<SI64>(skill) - siMinSkill) * siChancePerLevel;
    return static_cast<SI32>(std::clamp<SI64>(chance, INT32_MIN, INT32_MAX));
}

SI32 cltFishKindInfo::Cast(SI32 skill, SI32 roll, SI32 bonus) const {
    if (siBaseChance == 0) return -2;
    if (roll > 100000) roll = 100000;
    // Tested before the skill, so a roll of 1 or less brings one fish even below the minimum
    // skill.
    if (roll < 2) return 1;
    if (skill < siMinSkill) return -5;
    const double levels = static_cast<double>(skill) - siMinSkill;
    // Thousandths of a percent, against a roll of at most 100000. Base 30, ten levels above the
    // minimum at 1 each and bonus 50 give (30 + 10 + 10) * 1000 = 50000: roll 50000 catches, 50001
    // does not.
    const double x = (siBaseChance + levels * siChancePerLevel + bonus * 0.2) * 1000.0;
    if (roll > x) return -2;
    // From 100000 up no roll can miss, and the surplus raises the catch: 200 percent gives 1 to 2
    // fish, 300 gives 1 to 3, 400 gives 1 to 4.
    if (x >= 400000) return 1 + static_cast<SI32>(platform::GameRand() % 4);
    if (x >= 300000) return 1 + static_cast<SI32>(platform::GameRand() % 3);
    if (x >= 200000) return 1 + static_cast<SI32>(platform::GameRand() % 2);
    return 1;
}

bool cltFishKindInfo::CopyInfo(cltFishKindInfo* to) const {
    if (!to || IsEmpty()) return false;
    *to = *this;
    return true;
}

// ---- the table ----

cltFishKindManager::cltFishKindManager() {
    // pclClient must be set before this runs; without it, or without a letter for the service
    // area, the table stays empty and the searches find nothing.
    const char letter = pclClient ? GetServiceAreaLetter(pclClient->uiServiceArea) : 0;
    if (letter == 0) return;
    char name[64];
    std::snprintf(name, sizeof name, "FishKind\\FishKind%c.txt", letter);
    Load(name, letter == 'K');
}

bool cltFishKindManager::Load(const char* fileName, bool korean) {
    // a game path with backslashes: the resolver finds it on any system
    FILE* f = platform::OpenFile(fileName ? fileName : "", "rb");
    // The present table survives a file that can't be opened, since only LoadBuffer clears it.
    if (!f) return false;
    std::string text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    std::fclose(f);
    return LoadBuffer(text.data(), text.size(), korean);
}

bool cltFishKindManager::LoadBuffer(const void* bytes, size_t length, bool korean) {
    for (auto& k : m_kinds) k.reset();
    const char* p = static_cast<const char*>(bytes);
    const char* end = p + length;
    SI32 lineNo = 0, row = 0, skipped = 0;
    while (p < end) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        const char* lineEnd = nl ? nl : end;
        std::string line(p, std::min(static_cast<size_t>(lineEnd - p), kLineMax));
        p = nl ? nl + 1 : end;
        // Counted before the blank test, so blank lines among the first six belong to the header
        // too.
        if (lineNo++ < kSkipLines) continue;
        if (TrimRight(line).empty()) continue;
        if (row >= kMaxKinds) {
            ++skipped;
            continue;
        }
        ReadRow(row++, line, korean);
    }
    if (skipped > 0) ReportError("cltFishKindManager", "rows past %d skipped: %d", static_cast<int>(kMaxKinds),
                                 static_cast<int>(skipped));
    return true;
}

void cltFishKindManager::ReadRow(SI32 row, const std::string& line, bool korean) {
    std::vector<std::string> cells;
    // The Korean table takes a run of spaces and tabs as one separator, so it can't hold an empty
    // cell. The others split at each tab, which keeps empty cells in their column and lets names
    // hold spaces.
    if (korean) {
        for (const std::string& c : Split(TrimRight(line), " \t"))
            if (!c.empty()) cells.push_back(c);
    } else {
        for (const std::string& c : Split(TrimRight(line), "\t")) cells.push_back(TrimRight(c));
    }
    // Short rows are filled up with empty cells, so the fixed indexes below stay in range; cells
    // past the eleventh are dropped.
    cells.resize(11);
    auto k = std::make_unique<cltFishKindInfo>();
    k->siFishUnique = ToInt(cells[0]);
    k->siMinSkill = ToInt(cells[1]);
    k->siSecondValue = ToInt(cells[2]);
    k->siBaseChance = ToInt(cells[3]);
    k->siChancePerLevel = ToInt(cells[4]);
    std::strncpy(k->szName, cells[5].c_str(), sizeof k->szName - 1);
    for (const std::string& place : Split(cells[6].substr(0, 127), "+")) {
        if (IsText(place, 5080)) k->uiPlaceFlags |= 1;
        if (IsText(place, 5081)) k->uiPlaceFlags |= 2;
    }
    k->uiPlaceFlags |= 2;
    SI32 n = 0;
    for (const std::string& tool : Split(cells[7].substr(0, 255), "+."))
        if (n < cltFishKindInfo::kTools && ToInt(tool) != 0) k->siTool[n++] = ToInt(tool);
    // The table fills only the first bait slot; the others stay 0, which HasBait passes over.
    k->siBait[0] = ToInt(cells[8]);
    n = 0;
    for (const std::string& water : Split(cells[9].substr(0, 127), "+")) {
        if (n >= cltFishKindInfo::kWaters) break;
        const SI32 code = IsText(water, 5082) ? 3 : IsText(water, 5083) ? 2 : IsText(water, 5084) ? 4
                        : IsText(water, 5085) ? 1 : 0;
        if (code) k->siWater[n++] = code;
    }
    // "(x1.y1.x2.y2)" one after another
    const std::string areas = cells[10].substr(0, 255);
    n = 0;
    for (size_t at = areas.find('('); at != std::string::npos && n < cltFishKindInfo::kAreas;
         at = areas.find('(', at + 1)) {
        const size_t close = areas.find(')', at);
        if (close == std::string::npos) break;
        const std::vector<std::string> v = Split(areas.substr(at + 1, close - at - 1), ".");
        for (size_t i = 0; i < 4 && i < v.size(); ++i) k->siArea[n][i] = ToInt(v[i]);
        ++n;
    }
    m_kinds[row] = std::move(k);
}

SI32 cltFishKindManager::FindByFish(SI32 unique) const {
    for (SI32 i = 0; i < kMaxKinds; ++i)
        if (m_kinds[i] && m_kinds[i]->IsFish(unique)) return i;
    return -1;
}

const cltFishKindInfo* cltFishKindManager::GetKind(SI32 index) const {
    return index >= 0 && index < kMaxKinds ? m_kinds[index].get() : nullptr;
}

const SI32* cltFishKindManager::GetTools(SI32 index) const {
    const cltFishKindInfo* k = GetKind(index);
    return k ? k->siTool : nullptr;
}

SI32 cltFishKindManager::FindByBait(SI32 unique) const {
    for (SI32 i = 0; i < kMaxKinds; ++i)
        if (m_kinds[i] && m_kinds[i]->HasBait(unique)) return i;
    return -1;
}

// Writes kind indexes, not item uniques, and stops at kMaxFound, so out needs room for 30. out and
// count may be null; count becomes 0 when nothing fits.
bool cltFishKindManager::FindFishHere(SI32 bait, SI32 x, SI32 y, SI32 skill, SI32* out, SI32* count) const {
    SI32 n = 0;
    for (SI32 i = 0; i < kMaxKinds && n < kMaxFound; ++i) {
        const cltFishKindInfo* k = m_kinds[i].get();
        if (!k || !k->HasBait(bait) || !k->HoldsTile(x, y)) continue;
        // Skill 10000 lifts the minimum-skill test.
        if (skill != 10000 && k->siMinSkill > skill) continue;
        if (out) out[n] = i;
        ++n;
    }
    if (count) *count = n;
    return n > 0;
}

// Arrays that are given must hold kMaxKinds entries, as they are zeroed in full. Bait and skill
// don't filter: a fish living at the tile is listed even when its chance is 0.
SI32 cltFishKindManager::ListFishHere(SI32 skill, SI32 bait, SI32 x, SI32 y, SI16* uniques, SI16* chances) const {
    if (uniques) std::memset(uniques, 0, sizeof(SI16) * kMaxKinds);
    if (chances) std::memset(chances, 0, sizeof(SI16) * kMaxKinds);
    SI32 n = 0;
    for (const auto& k : m_kinds) {
        if (!k || !k->HoldsTile(x, y)) continue;
        if (uniques) uniques[n] = static_cast<SI16>(k->siFishUnique);
        if (chances) chances[n] = static_cast<SI16>(k->GetChance(skill, bait));
        ++n;
    }
    return n;
}

// A kind without tools gives true for a character in use.
bool cltFishKindManager::HasTools(SI32 charId, SI32 index) {
    const cltFishKindInfo* k = GetKind(index);
    if (!k || charId <= 0 || !IsCharInUse(charId)) return false;
    std::vector<SI32> typesMet;
    for (SI32 tool : k->siTool) {
        if (tool <= 0) continue;
        // Numbers above 29999 skip the lookup and count as unknown, which fails the whole check.
        const SI32 type = tool > 29999 ? -1 : ItemType(tool);
        if (type < 0) return false;
        bool met = false;
        for (SI32 t : typesMet) met = met || t == type;
        if (met) continue;
        typesMet.push_back(type);
        // the server's answer to the character goes through its response stub
        if (ToolInSlot(charId) != tool) return false;
    }
    return true;
}

bool cltFishKindManager::IsCharInUse(SI32 charId) {
    cltCharManager* chars = MainManager<cltCharManager>();
    return chars && chars->IsValidCharId(charId);
}

SI32 cltFishKindManager::ItemType(SI32 unique) {
    const cltItemManager* items = MainManager<cltItemManager>();
    return items && items->HasItemInfo(unique) ? items->GetItemType(unique) : -1;
}

// The tool in the hand is the item in the active weapon slot.
SI32 cltFishKindManager::ToolInSlot(SI32 charId) {
    cltCharManager* chars = MainManager<cltCharManager>();
    const cltCharCommon* c = chars && chars->IsValidCharId(charId) ? chars->GetChar(charId) : nullptr;
    const cltPersonInfo* person = c ? c->GetPersonInfo() : nullptr;
    // 0 can't equal a tool HasTools asks for, since it passes over entries of 0 or less.
    if (!person) return 0;
    const SI32 slot = chars->GetActiveWeaponPos(charId);
    return slot >= 0 && slot < MAX_ITEM_PER_PERSON ? person->clCharItem.clItem[slot].siUnique : 0;
}

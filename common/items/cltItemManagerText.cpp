// The item manager's smaller text builders of the item dialogs: crystal ability lines, the list of
// items a material goes into, the crystal explanation and the client's person lookups.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "NLib/NHashTable.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/ItemExplainText.h"
#include "common/items/PersonCache.h"
#include "common/items/cltItemManager.h"
#include "platform/CodePage.h"

namespace {

// Single codes are matched first, then the two ranges. Codes in neither, such as 0, 7 to 12, 68 to
// 77 or 79, get the fallback text 5910.
SI32 CrystalAbilityTextNumber(SI32 code) {
    // Indexed by code - 13, with 26 entries for codes 13 to 38, so code 21 reads index 8 and gives
    // 5774. The range test below must change together with the table's length.
    static const SI32 kFrom13[] = {2878, 2883, 2884, 2881, 2842, 2877, 2876, 2871, 5774, 2851, 2854, 2855, 2856,
                                   2857, 2858, 2859, 2852, 2853, 2861, 2862, 2865, 2866, 2867, 2868, 2869, 2870};
    switch (code) {
        case 1: return 1785;
        case 2: return 1786;
        case 3: return 1787;
        case 4: return 1788;
        case 5: return 10016;
        case 6: return 3100;
        case 39: return 8000;
        case 59: return 8020;
        case 60: return 8021;
        case 61: return 8022;
        case 62: return 8023;
        case 63: return 8374;
        case 64: return 8375;
        case 65: return 8376;
        case 66: return 8377;
        case 67: return 8225;
        case 78: return 8765;
        default: break;
    }
    if (code >= 13 && code <= 38) return kFrom13[code - 13];
    // A run of consecutive texts: 40 gives 8001 and 58 gives 8019. Codes 39 and 59 to 62 continue
    // the same run through their own cases.
    if (code >= 40 && code <= 58) return 8001 + (code - 40);
    return 5910;
}

// Decides the unit of the value in the ability line; a new code whose value is a percentage has to
// be added here as well as to the text numbers.
bool IsPercentAbility(SI32 code) { return (code >= 40 && code <= 58) || (code >= 63 && code <= 66) || code == 78; }

}  // namespace

// Writes "name+value", with a percent sign for percentage codes: value 5 becomes "+5%" or "+5".
// The text is bounded by the smaller of the span and CRYSTAL_ABILITY_TEXT_SIZE, so a larger buffer
// doesn't give a longer line.
void cltItemManager::GetCrystalAbilityText(SI32 abilityCode, SI32 value, std::span<char> output) {
    if (output.empty()) return;
    const size_t size = std::min(output.size(), static_cast<size_t>(CRYSTAL_ABILITY_TEXT_SIZE));
    char* out = output.data();
    const char* name = GetTxtFromMgr(CrystalAbilityTextNumber(abilityCode));
    if (IsPercentAbility(abilityCode))
        std::snprintf(out, size, "%s+%d%s", name, value, "%");
    else
        std::snprintf(out, size, "%s+%d", name, value);
    // snprintf may have cut a double-byte character in two.
    out[platform::SafeCutLength(out, std::strlen(out), size - 1)] = 0;
}

// The buffer is emptied first because the three texts are appended to whatever it holds. The level
// goes into the first text alone.
void cltItemManager::GetCrystalSlotText(SI32 level, char* output, SI32 size) const {
    if (!output || size <= 0) return;
    const size_t n = static_cast<size_t>(size);
    output[0] = 0;
    itemtext::AppendFormat(output, n, 8381, {level});
    itemtext::AppendFormat(output, n, 8383, {GetTxtFromMgr(1617)});
    itemtext::AppendFormat(output, n, 8384, {GetTxtFromMgr(1618)});
}

// On entry count is the capacity of rows, on return the number of rows filled. True means the item
// is known and has a type, even if nothing uses it and count is 0.
bool cltItemManager::GetUsedInList(SI32 itemUnique, cltItemUsedInRow* rows, SI32& count) const {
    const cltItemInfo* own = GetItemInfo(itemUnique);
    // The capacity has to be saved before count is cleared, since count then serves as the write
    // index.
    const SI32 wanted = count;
    count = 0;
    if (!own || own->siType == 0 || !rows) return false;
    for (SI32 i = 0; i < MAX_ITEMINFO_NUMBER && count < wanted; ++i) {
        const cltItemInfo* info = pclItemInfo[i];
        if (!info) continue;
        SI32 need = 0;
        // The first material entry with a positive number decides; further entries of the same
        // item are not added up. Entries of 3 and then 2 show 3.
        for (const cltItemMaterial& m : info->clMaterial)
            if (m.siUnique == itemUnique && m.siNum > 0) {
                need = m.siNum;
                break;
            }
        // Tools are looked at when the item is no material of this product, so a product gets one
        // row at most. A tool counts as 1.
        if (need == 0)
            for (SI32 tool : info->siToolUnique)
                if (tool == itemUnique) {
                    need = 1;
                    break;
                }
        if (need == 0) continue;
        cltItemUsedInRow& row = rows[count++];
        std::memset(&row, 0, sizeof row);
        platform::CopyText(row.szName, sizeof row.szName, info->GetName());
        std::snprintf(row.szCount, sizeof row.szCount, "%d", need);
    }
    return true;
}

// Builds the explanation from the item information's own record, not from a player's item. The
// output is written at the very end, so a false result leaves it untouched.
bool cltItemManager::GetCrystalExplain(SI32 itemUnique, std::span<char> output) const {
    const cltItemInfo* info = GetItemInfo(itemUnique);
    if (!info || output.empty() || info->siType != ITEMTYPE_CRYSTAL) return false;
    const cltItem& item = info->clItem;
    // With both flags set the remover wins, as it is tested first when the opening text is chosen.
    const bool remover = (info->uiAtb & ITEMINFOATB_CRYSTAL_REMOVE) != 0;
    const bool slotMaker = (info->uiAtb & ITEMINFOATB_CRYSTAL_SLOT_CREATE) != 0;

    char body[EXPLAIN_BODY_SIZE] = {};
    if (remover)
        itemtext::AppendFormat(body, sizeof body, 8233, {});
    else if (slotMaker)
        itemtext::AppendFormat(body, sizeof body, 8232, {});
    else
        itemtext::AppendFormat(body, sizeof body, 8061, {GetTxtFromMgr(8350)});
    // Entries without a kind are skipped, and the maximum of each option is the value shown.
    for (const cltItemRandomOption& option : info->clRandomOption) {
        if (option.siKind <= 0) continue;
        char ability[CRYSTAL_ABILITY_TEXT_SIZE];
        GetCrystalAbilityText(option.siKind, option.siMax, ability);
        itemtext::AppendFormat(body, sizeof body, 8352, {ability});
    }
    if (remover || slotMaker)
        itemtext::AppendFormat(body, sizeof body, 8254, {});
    else
        itemtext::AppendFormat(body, sizeof body, 804, {100, 100});
    // The weight is kept in tenths; dividing by 10.0 keeps the fraction, so 25 is passed on as
    // 2.5.
    itemtext::AppendFormat(body, sizeof body, 805, {static_cast<double>(info->siWeight) / 10.0});

    char name[EXPLAIN_NAME_SIZE] = {};
    if (!item.GetFullName(this, name, sizeof name)) return false;
    const cltItemType* type = GetItemTypeInfo(info->siType);
    itemtext::Format(output.data(), std::min(output.size(), static_cast<size_t>(EXPLAIN_OUTPUT_SIZE)), 807,
                     {name, type ? type->GetName() : "", body});
    return true;
}

// the client alone holds the name table; the editor shares its item manager but no session
bool cltItemManager::GetPersonName(SI32 personId, char* output, SI32 size) const {
    // The mode is tested before the person cache is fetched, so the other programs return here
    // without touching that service.
    if (!pclClient || pclClient->siProgramMode != PROGRAMMODE_CLIENT) return false;
    cltPersonCache& client = MainService<cltPersonCache>();
    const cltNameHashTable* names = client.GetNameHash();
    char name[256] = {};
    // A known name gives true even when output is null or size is 0, so the call also works as a
    // plain test.
    if (names && names->Find(personId, name, sizeof name)) {
        if (output && size > 0) platform::CopyText(output, static_cast<size_t>(size), name);
        return true;
    }
    // A miss asks for the name and still returns false; the name can be had from a later call once
    // the table holds it.
    client.RequestPersonName(personId);
    return false;
}

// the client alone holds the person table
bool cltItemManager::GetPersonRecord(SI32 personId, cltPersonHashRecord* output) const {
    if (!pclClient || pclClient->siProgramMode != PROGRAMMODE_CLIENT) return false;
    cltPersonCache& client = MainService<cltPersonCache>();
    const cltPersonHashTable* persons = client.GetPersonHash();
    cltPersonHashRecord record = {};
    // The lookup fills a local record, so the caller's output stays unchanged on a miss.
    if (persons && persons->Find(personId, &record)) {
        if (output) *output = record;
        return true;
    }
    client.RequestPersonRecord(personId);
    return false;
}

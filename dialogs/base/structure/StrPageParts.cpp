/*
 * Holds the helpers that the structure pages call for post checks, display texts, number input and
 * window creation. The post checks start from the player's own character and compare its person
 * record with the manager's rank type and village. The text helpers write into a buffer owned by
 * the caller. The readers turn edit box text into integers without depending on the locale's
 * decimal sign. Lookups that find nothing end in null, 0 or false, which callers must expect.
 */
#include "dialogs/base/structure/StrPageParts.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltStrManager.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/ListRows.h"

namespace strpages {

namespace {

constexpr SI32 kOwnCharId = 1;
// Texts and widths are parallel arrays: column c takes entry c of both.
constexpr SI32 kTaxColumnTexts[4] = {1659, 1660, 1661, 1662};
constexpr SI16 kTaxColumnWidths[4] = {48, 96, 96, 96};

}  // namespace

cltCharCommon* OwnChar() {
    auto* chars = MainManager<cltCharManager>();
    return chars ? chars->GetChar(kOwnCharId) : nullptr;
}

const cltPersonInfo* OwnPerson() {
    cltCharCommon* own = OwnChar();
    return own ? own->GetPersonInfo() : nullptr;
}

SI32 MapVillageOf(const cltCharCommon* character) {
    const cltMapManager* maps = MainManager<cltMapManager>();
    // Either a missing manager or a null character gives no map, and so the result 0.
    const cltMapCommon* map = maps && character ? maps->GetMap(character->GetMapIndex()) : nullptr;
    return map ? map->GetMapTypeUnique() : 0;
}

bool IsChief(const cltStrManager* manager) {
    const cltPersonInfo* person = OwnPerson();
    // Rank type and village must both match, so the same post in another village does not count. A
    // true result also proves that the manager and the person record exist, which callers rely on.
    return manager && person && person->clCharRank.GetRankType() == manager->siRankType &&
           person->clCharRank.GetVillageUnique() == manager->siOpenVillage;
}

SI32 NotChiefText(const cltStrManager* manager) {
    // A null manager gets the general text.
    return manager && manager->siRankType == RANKTYPE_CITYHALL ? kNotCityHallChiefText : kNotChiefText;
}

void MoneyText(SI64 value, char* out, size_t size) {
    // The size is narrowed to 16 bits, so buffers must not be larger than 65,535 bytes.
    FormatNumberWithCommas(value, out, static_cast<UI16>(size), GetTxtFromMgr(kMoneyUnitText));
}

void DurabilityText(SI32 durability, char* out, size_t size) {
    char value[32] = {};
    FormatNumberWithCommas(durability, value, sizeof value);
    // The upper figure is fixed text and is not read from the structure.
    std::snprintf(out, size, "%s/%s", value, "10,000");
}

bool HasBankAccount(const cltPersonInfo& person) { return person.clBankAccount.HasSecond(); }

void RateText(SI32 tenths, char* out, size_t size) {
    const SI32 whole = tenths / 10, tenth = tenths % 10;
    char number[32];
    // The sign is taken from the whole rate because the division loses it for small values: -5
    // gives whole 0 and tenth -5, and prints as "-0.5%".
    std::snprintf(number, sizeof number, "%s%d.%d", tenths < 0 ? "-" : "", whole < 0 ? -whole : whole,
                  tenth < 0 ? -tenth : tenth);
    std::snprintf(out, size, "%3s%%", number);
}

void SetUpTaxList(CListBox* list) {
    if (!list) return;
    list->m_bFlag1 = true;
    list->m_bFlag2 = true;
    for (SI16 c = 0; c < 4; ++c) list->SetColumn(c, kTaxColumnWidths[c], GetTxtFromMgr(kTaxColumnTexts[c]));
    list->Refresh();
}

bool FillTaxList(CListBox* list, const cltStrInfo& info) {
    // With 12 entries only indexes 0 to 9 are used, and the loop below shows them from 9 down to
    // 0.
    const SI32 count = std::min<SI32>(info.siKeyedCount, kMaxTaxRows);
    // Leaves before Clear, so a list that is already filled keeps its rows.
    if (!list || count < 1) return false;
    list->Clear();
    for (SI32 i = count - 1; i >= 0; --i) {
        const sStrKeyedEntry& entry = info.clKeyed[i];
        const SI64 due = entry.clMoneyA.itMoney, paid = entry.clMoneyB.itMoney;
        sListBoxItem row;
        char text[64] = {};
        std::snprintf(text, sizeof text, "%d", static_cast<int>(entry.uiKey));
        row.SetText(0, text);
        MoneyText(due, text, sizeof text);
        row.SetText(1, text);
        MoneyText(paid, text, sizeof text);
        row.SetText(2, text);
        // Due 100 and paid 150 shows a bare "0" without the money unit; equal amounts take the
        // other branch and show 0 with the unit.
        if (due - paid < 0) std::snprintf(text, sizeof text, "0");
        else MoneyText(due - paid, text, sizeof text);
        row.SetText(3, text);
        list->AddItem(&row);
    }
    list->Refresh();
    return true;
}

const char* ChiefName(const cltStrManager& manager, char* out, size_t size) {
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    const cltVillageInfo* village = villages && manager.siOpenVillage >= 1 ? villages->GetVillage(manager.siOpenVillage)
                                                                          : nullptr;
    const SI32 kind = manager.siRankType;
    // The rank type serves as the index into the village's structure heads, so it is bounded by
    // that array's size. On this return the output buffer is untouched.
    if (!village || kind < 0 || kind >= static_cast<SI32>(std::size(village->clStrHead))) return nullptr;
    const auto& head = village->clStrHead[kind];
    if (head.siPersonID == 0) {
        CopyStringN(out, GetTxtFromMgr(kNoChiefText), static_cast<SI32>(size));
        return out;
    }
    // The precision stops the read at the end of the name field, even when the name fills it
    // without a terminator.
    std::snprintf(out, size, "%.*s", static_cast<int>(sizeof head.szName), head.szName);
    return out;
}

SI64 ReadInt64(const char* text, size_t maxChars) {
    if (!text) return 0;
    // With a limit, strnlen does not read past maxChars, so the text needs no terminator within
    // that length.
    const size_t n = maxChars ? strnlen(text, maxChars) : std::strlen(text);
    size_t i = 0;
    while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    constexpr SI64 kMax = std::numeric_limits<SI64>::max();
    SI64 value = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
        const SI32 digit = text[i] - '0';
        // Tests before multiplying, so the value never overflows. After 922337203685477580 a digit
        // 7 still fits and gives the maximum; an 8 saturates, which for a negative number is
        // exactly the minimum.
        if (value > (kMax - digit) / 10) return negative ? std::numeric_limits<SI64>::min() : kMax;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

bool ReadTenths(const char* text, SI64& tenths) {
    // Cleared first, so a false result always leaves 0.
    tenths = 0;
    if (!text) return false;
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    bool digits = false;
    SI64 whole = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        digits = true;
        // Digits past the cap are still consumed, so the decimal point is found, but no longer
        // added. The whole part stays below 10^12 and the multiplication by ten at the end cannot
        // overflow.
        if (whole < 100000000000LL) whole = whole * 10 + (*p - '0');
    }
    SI32 tenth = 0;
    // Only the first decimal counts: "0.99" gives 9 and ".5" gives 5. In "3." no digit follows, so
    // the result is 30.
    if (*p == '.' && p[1] >= '0' && p[1] <= '9') {
        digits = true;
        tenth = p[1] - '0';
    }
    if (!digits) return false;
    // The sign is applied to the sum, so "-0.5" becomes -5 although its whole part is 0.
    tenths = (whole * 10 + tenth) * (negative ? -1 : 1);
    return true;
}

void CreateClosableWindow(CDialogBase* window, CInterfaceFactory& f, const char* file, SI16 index, const char* name,
                          DialogCallback callback, SI16 width, SI16 height) {
    if (f.LoadFile(file))
        if (sDdfEntry* entry = f.GetEntry(f.FindEntry(name))) {
            // Has to be set before CreateDialog, which builds the window from this entry.
            entry->bClosable = true;
            if (f.CreateDialog(window, index, name, callback, false)) return;
        }
    // Reached when the file, the entry or the creation from it fails; the window is then built
    // from the arguments alone.
    window->CreateDialog(index, DIALOG_KIND_TOP, nullptr, callback, "", "", 0, true, 9, 0, 0, width, height, true, true,
                         true, 0);
}

void CreateWindowPage(CDialogBase* page, CInterfaceFactory& f, const char* file, SI16 index, const char* name,
                      DialogCallback callback, CDialogController* parent) {
    // The fallback below uses a fixed size of 380 by 300 and keeps the same index, callback and
    // parent, so events still reach the same callback.
    if (f.LoadFile(file) && f.CreateChildDialog(page, index, name, callback, parent)) return;
    page->CreateDialog(index, DIALOG_KIND_CHILD, parent, callback, "", "", 0, true, 9, 10, 40, 380, 300, false, true,
                       false, 0);
}

}  // namespace strpages

/*
 * Shows the villages as a plain list, a war list, a city-hall list or a ranking, and sends the
 * requests behind them. Choosing a detail only stores its kind in m_siDetailKind; the timed Action
 * compares it with m_siLastKind and then builds a local list or asks the server, whose ranking
 * answer goes through ReadRanking into ShowDetailList. Village rows carry their village number as
 * item data, which Action uses to request details and Warp as the destination, while the city-hall
 * header and the war rows carry 0. The city-hall list sets the kind to 0, which keeps Action from
 * replacing it.
 */
#include "dialogs/entry/infobook/CNVillageinfoDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTimeUtil.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg5100VillagePage.h"
#include "common/protocol/SentBodies.h"
#include "dialogs/entry/infobook/CNInfoParentDlg.h"
#include "dialogs/entry/infobook/InfoPageParts.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"
#include "platform/CodePage.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/DLG_NVillageinfo.ddf";
constexpr const char* kLayoutWithoutFind = "NInterface/Data/DLG_NVillageinfo_J.ddf";
constexpr const char* kDialogEntry = "dialog_villageinfo";
constexpr UI32 kOwnInterval = 400;
constexpr UI32 kListFormat = 36;
constexpr SI32 kPlayerId = 1;
constexpr SI32 kRowTextSize = 256;
constexpr SI64 kTicksPerMinute = 600000000;  // 100-ns ticks
constexpr UI16 kChatKindCommand = 1;
constexpr SI32 kWarDayOffset = 2;

enum : SI32 {
    TEXT_WARP_TITLE = 1413,
    TEXT_NO_TICKET = 1414,
    TEXT_NO_VILLAGE = 1415,
    TEXT_WARP_QUESTION = 1417,
    TEXT_PAID_TITLE = 1418,
    TEXT_FREE_TITLE = 3189,
    TEXT_FREE_QUESTION = 1893,
    TEXT_CITYHALL_HEADER = 3649,
    TEXT_MEETING_ON = 1617,
    TEXT_MEETING_OFF = 1618,
    TEXT_MUTE_TITLE = 5614,
    TEXT_MUTE = 9626,
};

// The detail table in the order of its combo box: kind, name text, description text (0 none).
constexpr SI32 kDetailTable[][3] = {
    {1, 3643, 0},     {2, 5995, 5996},   {3, 3645, 0},      {4, 3646, 0},      {5, 3647, 0},      {6, 3648, 0},
    {7, 3649, 0},     {10, 3650, 0},     {8, 3651, 0},      {9, 3652, 0},      {11, 3653, 0},     {12, 3654, 0},
    {14, 3655, 0},    {13, 3656, 0},     {15, 3657, 3667},  {16, 3658, 3668},  {17, 3659, 3669},  {20, 3664, 3674},
    {21, 3665, 3675}, {22, 3666, 3676},  {24, 5403, 5404},  {25, 6484, 0},     {26, 9839, 9860},
};
constexpr SI32 kNewMarketDetail = 26;

// The village's general-meeting flag: the byte per village that the city-hall answer (7236) sets.
bool HasMeeting(const cltVillageInfo& village) { return village.uiDisplayByte != 0; }

// Gives null without a village manager, so a result used as text needs a check or a village
// already confirmed by VillageExists.
const char* VillageName(SI32 village) {
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    return villages ? villages->GetName(village) : nullptr;
}

bool VillageExists(SI32 village) {
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    return villages && villages->GetVillage(village);
}

bool WideDateArea() {
    return pclClient &&
           pclClient->IsWhereServiceArea(ConstServiceArea_English | ConstServiceArea_QZTChina | ConstServiceArea_Europe);
}

// The bytes of one value of a ranking kind; 0 for a kind the answers do not carry.
UI32 ValueWidth(SI32 kind) {
    // The width is the stride through the value table in ReadRanking and part of its size check. A
    // wrong width for a kind would shift the values of all villages after the first.
    switch (kind) {
        case 2: case 8: case 9: case 10: case 11: return 4;
        case 3: case 4: case 5: case 6: case 7: case 12: case 13: case 15: case 16: case 17: case 18: case 19:
        case 20: case 21: case 22: case 26: return 8;
        case 24: return 1;
        case 25: return 2;
        default: return 0;
    }
}

// The existing villages by value, highest first; equal values keep their number order.
std::vector<SI32> RankedVillages(const SI64 (&values)[100]) {
    std::vector<SI32> order;
    for (SI32 v = 0; v < CNVillageinfoDlg::kRows; ++v)
        if (VillageExists(v)) order.push_back(v);
    // The values 5, 9, 5 for villages 1, 2, 3 give the order 2, 1, 3. A plain sort would be free
    // to swap villages 1 and 3 from one answer to the next.
    std::stable_sort(order.begin(), order.end(), [&values](SI32 a, SI32 b) { return values[a] > values[b]; });
    return order;
}

std::string Commas(SI64 value, const char* suffix = nullptr) {
    char text[64];
    FormatNumberWithCommas(value, text, sizeof text, suffix);
    return text;
}

// The day a declaration's war is fought, as comparable year, month, day.
SI32 DayKey(const platform::SYSTEMTIME& t) { return t.wYear * 10000 + t.wMonth * 100 + t.wDay; }

}  // namespace

CNVillageinfoDlg::CNVillageinfoDlg()
    : CNInfoPageDlg({kIndex, kLayout, kLayoutWithoutFind, kDialogEntry, CNInfoParentDlg::MSG_VILLAGE_WARP}) {
    // The market detail gets into the table, and so into the combo box and the kinds the player
    // can choose, only when the country switch is on.
    const bool newMarket = pclClient && pclClient->IsCountrySwitch(Switch_NewMarket);
    for (const auto& row : kDetailTable) {
        if (row[0] == kNewMarketDetail && !newMarket) continue;
        if (m_siDetailCount >= kMaxDetails) break;
        sDetail& d = m_clDetail[m_siDetailCount++];
        d.siKind = row[0];
        // The texts are copied here, so the text manager must be able to deliver them before the
        // page is constructed. OnEvent later finds the chosen kind by comparing with these copies.
        platform::CopyText(d.szName, sizeof d.szName, GetTxtFromMgr(row[1]));
        if (row[2]) platform::CopyText(d.szDescription, sizeof d.szDescription, GetTxtFromMgr(row[2]));
    }
}

void CNVillageinfoDlg::CreateControls(CInterfaceFactory& factory) {
    m_pLabel = AddStatic(factory, ID_LABEL, "statictext_villagedetail", {10, 10, 80, 16});
    m_pDetails = AddCombo(factory, ID_DETAILS, "combobox_villagedetail", {90, 10, 200, 17});
    m_pVillages = AddList(factory, ID_VILLAGES, "listbox_villagedetail", {10, 40, 346, 200}, false);
    m_pWarp = AddButton(factory, ID_WARP, "button_warptovillage", {300, 10, 60, 20});
    m_pInfo = AddEdit(factory, ID_INFO, "editbox_villageinfo", {10, 250, 346, 120});
    m_pSort = AddControl<CCheckBox>(factory, ID_SORT, "checkbox_sortvillage", [](CCheckBox& c) {
        c.Create(ID_SORT, nullptr, nullptr, 0, false, 0, 300, 30, 60, 16, 60, 16);
    });
    m_pMeeting = AddButton(factory, ID_MEETING, "button_Set_General_meeting", {300, 380, 60, 20});
    // Stays hidden until ShowCityHallList shows it, because SwitchMeeting relies on the row layout
    // of that list.
    m_pMeeting->Show(false);

    m_pVillages->m_uiTextFormat = kListFormat;
    // The two columns together, 328 + 18, fill the list's width of 346.
    m_pVillages->SetColumn(0, 328, nullptr);
    m_pVillages->SetColumn(1, 18, nullptr);
    m_pVillages->SetBorder(true);
    m_pVillages->SetBackground(true);
    m_siDetailKind = DETAIL_VILLAGES;
    // A last kind of 0 differs from the kind set above, so the first Action on the shown page sees
    // a change and builds the list. Nothing needs to be filled during creation.
    m_siLastKind = 0;
    m_siLastVillage = 0;
    for (SI32 i = 0; i < m_siDetailCount; ++i) infobook::AddComboText(*m_pDetails, m_clDetail[i].szName);
    // The notification ends in OnEvent, which ignores it while there is no live player; the
    // default kind set above then stays in force.
    if (m_pDetails->GetCount() > 0) m_pDetails->SetCurSel(0, true);
    CreateNameSearch(factory, {ID_AUTOLIST, ID_SEARCH_EDIT, ID_ACCEPT, ID_BACK});
    m_bActionTimer = true;
    m_uiActionInterval = kOwnInterval;
}

void CNVillageinfoDlg::OpenPage() {
    // A page already shown returns early, so the quest condition is reported once for each opening
    // and not for repeated calls.
    if (IsShown()) return;
    m_bActionTimer = true;
    Show(true);
    ReportQuestCondition(QUEST_CLEAR_VILLAGEDETAILINFO, false, 0);
}

void CNVillageinfoDlg::ClosePage() {
    // Stops the timed work until OpenPage switches it on again. The kind, the last kind and the
    // rows are kept, so a reopened page shows its former list without a new request.
    m_bActionTimer = false;
    Show(false);
}

void CNVillageinfoDlg::SelectByName(const char* name) {
    if (!name || !name[0]) return;
    const SI16 rows = std::min<SI16>(m_pVillages->GetRowCount(), kRows);
    for (SI16 r = 0; r < rows; ++r) {
        const char* text = m_pVillages->GetText(r, 0);
        // A row holds more than the name, as in "3. " and the name, so the name is searched within
        // the text and the first row containing it is taken.
        if (text && platform::FindText(text, name)) {
            // Nothing is requested here; the next Action reads the selection and asks for the
            // village.
            m_pVillages->SetSelectIndex(r);
            return;
        }
    }
}

std::vector<std::string> CNVillageinfoDlg::AutoCandidates() const {
    std::vector<std::string> out;
    // Number 0 is left out, in line with Warp and Action, which take a row with 0 as one without a
    // village.
    for (SI32 v = 1; v < kRows; ++v)
        if (const char* name = VillageName(v)) out.emplace_back(name);
    return out;
}

void CNVillageinfoDlg::SetInfoText(const char* text) {
    if (m_pInfo) m_pInfo->SetText(text ? text : "");
}

// The visible rows, the counter and the village numbers per row are reset together; clearing the
// list box alone would leave numbers of the former list behind.
void CNVillageinfoDlg::ClearRows() {
    m_pVillages->Clear();
    m_siRowCount = 0;
    std::memset(m_siRowVillage, 0, sizeof m_siRowVillage);
}

void CNVillageinfoDlg::AddRow(const char* text, SI32 village) {
    sListBoxItem row;
    row.siData[0] = village;
    row.SetText(0, text);
    // A row the list box refuses is not counted, which keeps the counter and the village table in
    // step with the visible rows.
    if (m_pVillages->AddItem(&row) < 0) return;
    // Beyond kRows the row is still shown and counted, but its number is not written, since the
    // table ends there. The item data set above carries the number in any case.
    if (m_siRowCount < kRows) m_siRowVillage[m_siRowCount] = village;
    ++m_siRowCount;
}

void CNVillageinfoDlg::ShowVillageList() {
    ClearRows();
    std::vector<SI32> order;
    for (SI32 v = 0; v < kRows; ++v)
        if (VillageExists(v)) order.push_back(v);
    if (m_bSortByName) {
        // the exchange sort over the numbers, by name bytes
        for (size_t i = 0; i < order.size(); ++i)
            for (size_t j = i + 1; j < order.size(); ++j)
                if (std::strcmp(VillageName(order[j]), VillageName(order[i])) < 0) std::swap(order[i], order[j]);
    }
    // The printed number is the position in the list, not the village number: if only villages 2
    // and 5 exist, the rows start with 1 and 2. Code that needs the village has to read the item
    // data.
    SI32 n = 0;
    for (SI32 v : order) {
        char text[kRowTextSize];
        std::snprintf(text, sizeof text, "%d. %s", static_cast<int>(++n), VillageName(v));
        AddRow(text, v);
    }
    m_pVillages->Refresh();
}

void CNVillageinfoDlg::ShowWarList() {
    ClearRows();
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    cltCommonLogic* c = ClientLogic();
    if (!villages || !c) {
        m_pVillages->Refresh();
        return;
    }
    platform::SYSTEMTIME now{};
    DialogHost().GetServerTime(&now);
    const SI32 today = DayKey(now);
    // The last hour in which today's war is still listed. With 21 it is shown through 21:59 and
    // gone from 22:00; with 1 it is gone from 2:00.
    const SI32 hourLimit = WideDateArea() ? 1 : 21;
    // Builds the same kind of key as DayKey from the declaration. A village whose date is all zero
    // gets 0 and sorts to the end.
    auto declared = [villages](SI32 v) {
        const sVillageWarDate& d = villages->clDeclareDate[v];
        return d.siYear * 10000 + d.uiMonth * 100 + d.uiDay;
    };
    std::vector<SI32> order;
    for (SI32 v = 0; v < kRows; ++v)
        if (VillageExists(v)) order.push_back(v);
    // Newest declaration first. The war day is a fixed number of days after it, so this is also
    // the order of the war days.
    std::stable_sort(order.begin(), order.end(), [&](SI32 a, SI32 b) { return declared(a) > declared(b); });
    for (SI32 v : order) {
        const sVillageWarDate& d = villages->clDeclareDate[v];
        const SI32 target = villages->siDeclareWar[v];
        // Both a date and a target are needed for a row; a year of 0 or a target of 0 stands for
        // no declaration.
        if (d.siYear == 0 || target == 0) continue;
        platform::SYSTEMTIME date{};
        date.wYear = static_cast<UI16>(d.siYear);
        date.wMonth = d.uiMonth;
        date.wDay = d.uiDay;
        platform::SYSTEMTIME war{};
        // The addition goes through the calendar: a declaration on 30 April gives a war on 2 May,
        // which adding 2 to the day field would miss. A date that cannot be converted drops the
        // row.
        if (!AddDaysToTime(&date, kWarDayOffset, &war)) continue;
        const SI32 warDay = DayKey(war);
        // a war still to come, or today's until its hour has passed
        if (!(warDay > today || (warDay == today && now.wHour <= hourLimit))) continue;
        char day[32];
        // The same area test that picks the hour limit picks the date form: 03-07-2000 for the
        // wide areas, 2000/03/07 for the others.
        if (WideDateArea())
            std::snprintf(day, sizeof day, "%02d-%02d-%04d", war.wMonth, war.wDay, war.wYear);
        else
            std::snprintf(day, sizeof day, "%04d/%02d/%02d", war.wYear, war.wMonth, war.wDay);
        const char* targetName = VillageName(target);
        char text[kRowTextSize];
        std::snprintf(text, sizeof text, "%s - %s [%s]", VillageName(v), targetName ? targetName : "", day);
        // The 0 marks a row without a village: selecting it requests nothing, and Warp answers it
        // with the no-village notice.
        AddRow(text, 0);
    }
    m_pVillages->Refresh();
}

bool CNVillageinfoDlg::ReadRanking(const UI8* body, UI32 size, sVillageRanking& out) {
    if (!body || size < sizeof(SI16)) return false;
    SI16 kind = 0;
    // Copied by bytes, as are the wider values below, because the body has no guaranteed
    // alignment.
    std::memcpy(&kind, body, sizeof kind);
    const UI32 width = ValueWidth(kind);
    // A kind without a width still succeeds, with a ranking that holds only the kind.
    // ShowDetailList then clears the list, whereas a failed read would leave the old rows
    // standing.
    if (width == 0) {
        out = sVillageRanking{};
        out.siKind = kind;
        return true;
    }
    // Kind 25 carries two tables of 16-bit values, the second starting kVillageRankingSecondTable
    // bytes after the first, so its length is twice that distance. The other kinds carry one table
    // of width times count bytes.
    const UI32 tables = kind == 25 ? kVillageRankingSecondTable * 2 : width * kVillageRankingCount;
    if (size < kVillageRankingValues + tables) return false;
    // The output is first touched after the size check, so a body that is too short leaves the
    // caller's ranking unchanged.
    out = sVillageRanking{};
    out.siKind = kind;
    const UI8* values = body + kVillageRankingValues;
    for (SI32 v = 0; v < kVillageRankingCount; ++v) {
        const UI8* at = values + static_cast<size_t>(v) * width;
        switch (kind) {
            // Read as unsigned: 3000000000 stays positive in the 64-bit value and ranks high,
            // while a signed read would make it negative and sort it last.
            case 10: {
                UI32 x;
                std::memcpy(&x, at, sizeof x);
                out.siValue[v] = x;
                break;
            }
            case 24: out.siValue[v] = *at; break;
            case 25: {
                SI16 a, b;
                std::memcpy(&a, at, sizeof a);
                // The second value of a village lies at the same offset in the second table, so
                // one pass fills both arrays.
                std::memcpy(&b, at + kVillageRankingSecondTable, sizeof b);
                out.siValue[v] = a;
                out.siSecond[v] = b;
                break;
            }
            default:
                // The remaining 4-byte kinds are signed, so -1 in the body stays -1 in the 64-bit
                // value.
                if (width == 4) {
                    SI32 x;
                    std::memcpy(&x, at, sizeof x);
                    out.siValue[v] = x;
                } else {
                    std::memcpy(&out.siValue[v], at, sizeof(SI64));
                }
                break;
        }
    }
    return true;
}

void CNVillageinfoDlg::ShowDetailList(const UI8* body, UI32 size) {
    sVillageRanking ranking;
    // An unreadable answer returns before ClearRows, so the rows on the page survive it.
    if (!ReadRanking(body, size, ranking)) return;
    ClearRows();
    const SI32 kind = ranking.siKind;
    char text[kRowTextSize];
    auto name = [](SI32 v) { return VillageName(v) ? VillageName(v) : ""; };

    // This kind carries a state and not an amount, so its villages stay in number order and are
    // not ranked. The counter n counts only the rows shown.
    if (kind == 24) {
        SI32 n = 0;
        for (SI32 v = 0; v < kRows; ++v) {
            const SI64 value = ranking.siValue[v];
            // A state outside 0 to 3 drops the village. 0 shows the name alone, and 1, 2 and 3 add
            // the texts 5240, 5241 and 5242.
            if (!VillageExists(v) || value < 0 || value > 3) continue;
            if (value == 0)
                std::snprintf(text, sizeof text, "%d. %s", static_cast<int>(++n), name(v));
            else
                std::snprintf(text, sizeof text, "%d. %s - %s", static_cast<int>(++n), name(v),
                              GetTxtFromMgr(5240 + static_cast<SI32>(value) - 1));
            AddRow(text, v);
        }
        m_pVillages->Refresh();
        return;
    }
    if (ValueWidth(kind) == 0) {
        m_pVillages->Refresh();
        return;
    }

    SI32 rank = 0;
    for (SI32 v : RankedVillages(ranking.siValue)) {
        ++rank;  // every village of the order counts, shown or not
        const SI64 value = ranking.siValue[v];
        text[0] = 0;
        switch (kind) {
            case 2:
                FormatDataText(text, sizeof text, GetTxtFromMgr(5997), {rank, name(v), Commas(value).c_str()});
                break;
            case 3: case 4: case 5: case 6: case 12: {
                // Kind 3 takes text 2085, kind 6 text 1663, kinds 4 and 5 text 4837; the 0 of kind
                // 12 becomes a null suffix, so the number stands alone.
                const SI32 suffix = kind == 3 ? 2085 : kind == 6 ? 1663 : kind == 12 ? 0 : 4837;
                std::snprintf(text, sizeof text, "%d. %s - %s", static_cast<int>(rank), name(v),
                              Commas(value, suffix ? GetTxtFromMgr(suffix) : nullptr).c_str());
                break;
            }
            case 7:
                // The continue belongs to the loop over the villages and skips AddRow. As the
                // order is descending, the values of 0 or less come last, so the ranks shown have
                // no gaps.
                if (value <= 0) continue;
                std::snprintf(text, sizeof text, "%d. %s", static_cast<int>(rank), name(v));
                break;
            case 8: case 9:
                std::snprintf(text, sizeof text, "%d. %s - %d", static_cast<int>(rank), name(v), static_cast<int>(value));
                break;
            case 10: case 11:
                FormatDataText(text, sizeof text, GetTxtFromMgr(1419),
                               {rank, name(v), static_cast<SI32>(static_cast<UI32>(value))});
                break;
            case 13:
                if (value <= 0) continue;
                // The answer holds the number plus one, which keeps 0 free for no value: 6 is
                // shown as 5, and 1 as a real 0.
                FormatDataText(text, sizeof text, GetTxtFromMgr(1420), {rank, name(v), SI64{value - 1}});
                break;
            case 15: case 16: case 17: case 18: case 19: case 26:
                if (value <= 0) continue;
                // Offset by one and in tenths: a value of 126 is shown as (126 - 1) / 10 = 12.5.
                FormatDataText(text, sizeof text, GetTxtFromMgr(1421),
                               {rank, name(v), static_cast<double>(value - 1) / 10.0});
                // Stands after the skip above, so an answer without a positive value reports
                // nothing.
                if (kind == 16) ReportQuestCondition(QUEST_CLEAR_SEARCHSTOCKINFO, false, 0);
                break;
            case 20: case 22: {
                if (value <= 0) continue;
                // Only the low 32 bits are shown, less the offset of one: 4294967397 is 4294967296
                // + 101 and gives 100. The ranking itself has compared all 64 bits.
                const SI64 low = static_cast<SI64>(static_cast<SI32>(static_cast<UI32>(value))) - 1;
                FormatDataText(text, sizeof text, GetTxtFromMgr(1423), {rank, name(v), Commas(low).c_str()});
                if (kind == 20) ReportQuestCondition(QUEST_CLEAR_SEARCHFARM, false, 0);
                break;
            }
            case 21:
                if (value <= 0) continue;
                FormatDataText(text, sizeof text, GetTxtFromMgr(1424), {rank, name(v), SI64{value - 1}});
                break;
            case 25:
                // The rank follows the first value alone; the second is shown beside it and does
                // not affect the order.
                std::snprintf(text, sizeof text, "%d. %s - %s [%2d]  %s [%2d]", static_cast<int>(rank), name(v),
                              GetTxtFromMgr(6487), static_cast<int>(value), GetTxtFromMgr(6488),
                              static_cast<int>(ranking.siSecond[v]));
                break;
            default: continue;
        }
        AddRow(text, v);
    }
    m_pVillages->Refresh();
}

void CNVillageinfoDlg::ShowCityHallList() {
    // Kind 0 makes Action leave this list alone: it neither rebuilds it nor requests a selected
    // village. The mode set next makes Action fetch the city-hall list by command when it would
    // otherwise build the plain village list.
    m_siDetailKind = 0;
    m_siCityHallMode = 1;
    m_pMeeting->Show(true);
    ClearRows();
    char text[kRowTextSize];
    // the arrows are double-byte characters of the Korean code page
    std::snprintf(text, sizeof text, " \xA2\xBA  %s  \xA2\xB8 ", GetTxtFromMgr(TEXT_CITYHALL_HEADER));
    // The header takes row 0, so with villages numbered from 1 without a gap village v stands in
    // row v. SwitchMeeting uses the row as the village number, so no further row may be put in
    // front.
    AddRow(text, 0);
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    SI32 count = 0;
    for (SI32 v = 1; v < kRows; ++v) count += VillageExists(v) ? 1 : 0;
    for (SI32 v = 1; villages && v <= count; ++v) {
        const cltVillageInfo* village = villages->GetVillage(v);
        if (!village) continue;
        const bool meeting = HasMeeting(*village);
        std::snprintf(text, sizeof text, "  %2d.   %s < %s  %s >", static_cast<int>(v), village->szName,
                      GetTxtFromMgr(meeting ? TEXT_MEETING_ON : TEXT_MEETING_OFF), meeting ? "O" : "X");
        AddRow(text, v);
    }
    m_pVillages->Refresh();
}

void CNVillageinfoDlg::RequestVillage(SI32 village) const {
    cltCharClient* player = infobook::Player();
    if (!player) return;
    UI16 type = GAMEMSG_REQUEST_VILLAGEINFO;
    SI32 what = 1;
    // Kinds 13 and 24 go out as a detail request, told apart by the second field, 6 or 1; kind 16
    // sends nothing on a selection. Every other kind asks for the general village information.
    if (m_siDetailKind == 13) type = GAMEMSG_REQUEST_VILLAGEDETAIL, what = 6;
    else if (m_siDetailKind == 24) type = GAMEMSG_REQUEST_VILLAGEDETAIL, what = 1;
    else if (m_siDetailKind == 16) return;
    const sMsgVillageInfoRequest body{village, what};
    cltMsg msg(type, sizeof body, &body);
    player->SendNetMsg(msg);
}

void CNVillageinfoDlg::SendChatCommand(const char* command) const {
    cltCommonLogic* c = ClientLogic();
    const cltCharClient* player = infobook::Player();
    if (!c || !command) return;
    platform::SYSTEMTIME end{};
    // The command travels as a chat message, so a muted player gets the notice with the remaining
    // time and nothing is sent.
    if (player && player->GetMuteEnd(&end)) {
        platform::SYSTEMTIME now{};
        DialogHost().GetServerTime(&now);
        const SI64 left = GetTimeDiff(&end, &now);
        if (left <= 0) return;
        std::string message = GetTxtFromMgr(TEXT_MUTE);
        const std::string key = "#minute#";
        if (const size_t at = message.find(key); at != std::string::npos)
            message.replace(at, key.size(), std::to_string(left / kTicksPerMinute));
        DialogHost().ShowNotifyText(TEXT_MUTE_TITLE, message.c_str());
        return;
    }
    sChatRequest body = {};
    // The cut leaves at least one byte of the zeroed buffer untouched, so the copied text stays
    // terminated.
    const size_t length = platform::SafeCutLength(command, std::strlen(command), sizeof body.szText - 1);
    std::memcpy(body.szText, command, length);
    // Only the used part of the body is sent: "/cityhallinfo" has 13 characters and gives a size
    // of 22. The same size goes into the body and into the message.
    body.uiSize = static_cast<UI16>(length + 9);
    body.uiMode = kChatKindCommand;
    cltMsg msg(kMsgChat, body.uiSize, &body);
    c->SendMsg(msg);
}

void CNVillageinfoDlg::SwitchMeeting() {
    SI16 row = -1, column = -1;
    m_pVillages->GetSelectedIndex(&row, &column);
    // Row 0 is the header and -1 means no selection; both end here. From here on the row serves as
    // the village number, which holds only for the city-hall list.
    if (row < 1 || row > 99) return;
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    const cltVillageInfo* village = villages ? villages->GetVillage(row) : nullptr;
    // The command asks for the opposite of the flag the client knows: row 5 with a meeting sends
    // "/cityhalloff 5". The row itself changes only when the list is built anew.
    std::string command = village && HasMeeting(*village) ? "/cityhalloff #value#" : "/cityhallon #value#";
    // Both command texts contain the 7-character placeholder, so the search cannot fail; a new
    // command text must keep it.
    command.replace(command.find("#value#"), 7, std::to_string(row));
    SendChatCommand(command.c_str());
}

void CNVillageinfoDlg::Warp() {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    SI16 row = -1, column = -1;
    m_pVillages->GetSelectedIndex(&row, &column);
    // The item data and not the row number names the village, because sorted and ranked lists put
    // villages in other rows.
    const SI32 village = row >= 0 ? m_pVillages->GetItemData(row, 0) : 0;
    if (row < 0 || village < 1) {
        DialogHost().ShowNotifyText(TEXT_WARP_TITLE, GetTxtFromMgr(TEXT_NO_VILLAGE));
        return;
    }
    const char* name = VillageName(village);
    cltCharClient* player = infobook::Player();
    // A player who cannot act gets no message; the click simply has no effect.
    if (!name || !player || !player->CanAct()) return;
    AskWarp(village, 0, name,
            {TEXT_WARP_TITLE, TEXT_NO_TICKET, TEXT_FREE_TITLE, TEXT_PAID_TITLE, TEXT_FREE_QUESTION, TEXT_WARP_QUESTION});
}

void CNVillageinfoDlg::Action() {
    // Done before the test for a shown page, so that the check box follows the kind in either
    // case. Sorting by name exists only for the plain village list.
    m_pSort->Show(m_siDetailKind == DETAIL_VILLAGES);
    if (!IsShown()) return;
    UpdateAutoMakeList();
    if (m_siDetailKind != 0 && m_siDetailKind != m_siLastKind) {
        // Stored before the work, so that one change of kind leads to one list or request and not
        // to a new one at every tick.
        m_siLastKind = m_siDetailKind;
        if (m_siDetailKind == DETAIL_WARS) {
            ShowWarList();
        } else if (m_siDetailKind == DETAIL_VILLAGES) {
            // In city-hall mode the villages come from the server by command, and the return
            // leaves the selection alone for this tick.
            if (m_siCityHallMode) {
                SendChatCommand("/cityhallinfo");
                return;
            }
            ShowVillageList();
        } else {
            if (cltCharClient* player = infobook::Player()) {
                const sMsgVillageRankingRequest body{static_cast<SI16>(m_siDetailKind)};
                cltMsg msg = RequestMsg<GAMEMSG_REQUEST_SIEGE_INFO>(body);
                player->SendNetMsg(msg);
            }
            // The old rows would stand under the new detail until the answer arrives, so they are
            // removed at once; ShowDetailList fills the list later.
            ClearRows();
            m_pVillages->Refresh();
            for (SI32 i = 0; i < m_siDetailCount; ++i)
                if (m_clDetail[i].siKind == m_siDetailKind) SetInfoText(m_clDetail[i].szDescription);
        }
    }
    // Under kind 0, the city-hall list, a selected row serves the meeting button and must not
    // request village information.
    if (m_siDetailKind == 0) return;
    SI16 row = -1, column = -1;
    m_pVillages->GetSelectedIndex(&row, &column);
    if (row < 0 || column < 0) return;
    const SI32 village = m_pVillages->GetItemData(row, 0);
    // The selection is polled at each tick, so without the stored village a standing selection
    // would send the same request again and again. Rows with 0 are passed over.
    if (village < 1 || village == m_siLastVillage) return;
    m_siLastVillage = village;
    RequestVillage(village);
}

void CNVillageinfoDlg::OnEvent(SI32 event, SI32 controlId) {
    if (OnNameSearchEvent(event, controlId)) return;
    switch (controlId) {
        // the book owns its pages for its whole life and deletes them with itself: a page's own
        // close only closes it, so that the book never holds a deleted page
        case 0: ClosePage(); return;
        case ID_DETAILS: {
            if (event != EVENT_COMBOBOX_SELECTION_CHANGED || m_pDetails->m_siSelected < 0) return;
            cltCommonLogic* c = ClientLogic();
            auto* chars = c ? MainManager<cltCharManager>(c) : nullptr;
            // Without a live player the choice is dropped and the former kind stays.
            if (!chars || !chars->IsLiveCharId(kPlayerId)) return;
            char name[128];
            const char* text = m_pDetails->GetItemText(m_pDetails->m_siSelected);
            platform::CopyText(name, sizeof name, text ? text : "");
            for (SI32 i = 0; i < m_siDetailCount; ++i)
                if (std::strcmp(m_clDetail[i].szName, name) == 0) {
                    // Only the kind is stored; the next Action notices the change and does the
                    // work. With equal names the first table entry decides.
                    if (m_clDetail[i].siKind != 0) m_siDetailKind = m_clDetail[i].siKind;
                    break;
                }
            return;
        }
        case ID_WARP:
            if (event == EVENT_BUTTON_CLICKED) Warp();
            return;
        case ID_SORT:
            if (event != EVENT_CHECKBOX_CHANGED || m_siDetailKind != DETAIL_VILLAGES) return;
            m_bSortByName = m_pSort->IsChecked();
            // Rebuilt directly, because the kind has not changed and Action would see nothing to
            // do.
            ShowVillageList();
            return;
        case ID_MEETING: SwitchMeeting(); return;
        default: return;
    }
}

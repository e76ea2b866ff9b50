/*
 * Fills the three reading tabs from the shared city hall manager and the village records, with the
 * server asked once when a tab is set up. InitDlg ties layout names to map numbers, prepares the
 * columns and sends the request; Action then looks for data on every third tick and redraws. The
 * rank and holder lists wait for a changed flag in the manager, which Action clears, while the
 * dividend list waits for a block handed to SetHistory. On the first and third tabs a picked row
 * puts its name in an edit box, and the personal page button reads the name back from that box.
 */
#include "dialogs/government/cityhall/CNCityhallInfoDlg.h"

#include <cstdio>
#include <cstring>
#include <limits>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg1100CityHallPages.h"
#include "common/protocol/Msg1300StockRequests.h"
#include "common/protocol/Msg6000Community.h"
#include "common/records/FixedText.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "dialogs/government/cityhall/CNCityhallResidentDlg.h"
#include "dialogs/government/cityhall/CityhallRequests.h"
#include "dialogs/government/ministry/MinistryParts.h"
#include "interface/CListBox.h"
#include "common/records/DialogIndexStructures.h"

namespace {

constexpr SI32 kRefreshTicks = 3;
constexpr SI32 kNobodyText = 1561;
constexpr SI32 kCountText = 1594;

// Counter values 0, 3, 6 and so on pass. A page without a frame has no counter to go by, so it
// refreshes on each call.
bool OnRefreshTick(const CNStrTabDlg& page) {
    return !page.GetFrame() || page.GetFrame()->GetActionCounter() % kRefreshTicks == 0;
}

CListBox* ListOf(const CNStrTabDlg& page, SI32 n) { return dynamic_cast<CListBox*>(page.GetMapped(n)); }

// The text of the list row picked, column given; null without a pick.
const char* PickedText(const CNStrTabDlg& page, SI32 n, SI16 column) {
    const CListBox* list = ListOf(page, n);
    // The row starts at -1, so a missing list reads the same as a list without a pick.
    SI16 row = -1, col = -1;
    if (list) list->GetSelectedIndex(&row, &col);
    return list && row >= 0 ? list->GetText(row, column) : nullptr;
}

// The holder's personal page, asked for by name; nothing for no name or the text for no one.
void AskPersonalPage(const char* name) {
    // The name comes out of an edit box, which can hold the text for no one as well as a real
    // name; the comparison keeps that text from being sent as a person.
    if (!name || !name[0] || std::strcmp(name, GetTxtFromMgr(kNobodyText)) == 0) return;
    sCommunityPageRequest request{};
    // The request is zeroed first and the copy stops one byte short of the field, so a longer name
    // is cut but still ends in a zero.
    std::strncpy(request.szText, name, sizeof request.szText - 1);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_COMMUNITYPAGE>(request);
}

// A share count through text 1594, whole even where the text's number takes only 32 bits: such a
// value goes in as its digits.
void CountText(char* out, size_t size, SI64 value) {
    const char* format = GetTxtFromMgr(kCountText);
    if (FormatDataText(out, size, format, {value})) return;
    // The 32-bit try is made only for a value that fits. 3000000000 is above 2147483647, so it
    // skips this step and is written as digits instead of being cut to a wrong number.
    if (value >= std::numeric_limits<SI32>::min() && value <= std::numeric_limits<SI32>::max() &&
        FormatDataText(out, size, format, {static_cast<SI32>(value)}))
        return;
    char digits[32];
    std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value));
    Text512 asText;
    asText.Copy(format);
    // The digits are a string, so the number mark in a copy of the format has to become a string
    // mark before formatting. If that fails as well, the bare digits are shown.
    asText.Replace("%d", "%s");
    if (!FormatDataText(out, size, asText.Get(), {static_cast<const char*>(digits)})) std::snprintf(out, size, "%s", digits);
}

// This only ever hides the button. With the switch on, the button is left as the layout made it.
void HideUnlessPersonalPages(CNStrTabDlg& page, SI32 n) {
    if (CControllerObj* button = page.GetMapped(n); button && !ministry::SwitchOn(Switch_Puchikomi))
        button->Show(false);
}

const cltVillageInfo* OpenVillage(const cltCityHallManager& hall) {
    // Village 0 is let through here and only negative numbers are refused. The information tab
    // asks for 1 or more before it calls; the stock-holder tab relies on this test alone.
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    return villages && hall.siOpenVillage >= 0 ? villages->GetVillage(hall.siOpenVillage) : nullptr;
}

}  // namespace

// ---- the information tab ----

void CNCityhallInfoDlg::InitDlg() {
    // The place of a name in the array is its map number, so the order must match the MAP_ values:
    // "listbox_ranklist" stands at index 4, which is MAP_RANKLIST.
    static constexpr const char* kNames[] = {"editbox_village_score", "editbox_residentnum", "editbox_strdura",
                                             "editbox_chiefname",     "listbox_ranklist",    "button_board",
                                             "button_openminihome"};
    if (cltCityHallManager* hall = cityhall::Hall()) hall->FillRankTitles();
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    if (CControllerObj* board = GetMapped(MAP_BOARD)) board->Show(false);
    HideUnlessPersonalPages(*this, MAP_MINIHOME);
    if (CListBox* list = ListOf(*this, MAP_RANKLIST)) {
        list->SetColumn(0, 110, GetTxtFromMgr(1583));
        list->SetColumn(1, 130, GetTxtFromMgr(1584));
        list->SetColumn(2, 80, GetTxtFromMgr(1473));
        list->Refresh();
    }
    // Nothing is drawn at this point. Action fills the list when it finds bInfoChanged set.
    cityhall::SendVillage(GAMEMSG_REQUEST_CITYHALLRANKVALUES, 0);
}

void CNCityhallInfoDlg::Action() {
    cltCityHallManager* hall = cityhall::Hall();
    if (!hall || !OnRefreshTick(*this)) return;
    // The list is tested before the flag is cleared, so a page without its list leaves the news
    // pending.
    if (CListBox* list = ListOf(*this, MAP_RANKLIST); list && hall->bInfoChanged) {
        hall->bInfoChanged = false;
        list->Clear();
        for (SI32 e = 1; e < kRankEntries; ++e) {
            // The 20 entries lie in rows of five: entry 7 is read at [1][2] and entry 19 at
            // [3][4]. The same pair of indexes gives the rank and its holder, so both must be
            // changed together.
            const SI32 rank = hall->siInfoValue[e / 5][e % 5];
            const sStrKindRow* title = rank != 0 ? hall->GetStrKindRow(rank) : nullptr;
            // Rank 0 marks an entry with nothing to show. The row found must also carry the same
            // kind, or the entry is left out rather than shown under another title.
            if (!title || title->siKind != rank) continue;
            // One byte more than the field, all zero, so a name that fills the whole field still
            // ends properly.
            char holder[sizeof hall->szInfoName[0][0] + 1] = {};
            std::memcpy(holder, hall->szInfoName[e / 5][e % 5], sizeof hall->szInfoName[0][0]);
            sListBoxItem item;
            item.SetText(0, title->szName);
            item.SetText(1, title->szSecondName);
            item.SetText(2, holder);
            list->AddItem(&item);
        }
        list->Refresh();
    }
    char text[64];
    // These values do not depend on the flag and are written again on each refresh, so a change in
    // the open structure shows without a new list.
    std::snprintf(text, sizeof text, "%d", hall->clOpenStrInfo.CityHall()->siResidentNum);
    SetControlText(MAP_RESIDENTS, text);
    const cltVillageInfo* village = hall->siOpenVillage >= 1 ? OpenVillage(*hall) : nullptr;
    if (village) FormatNumberWithCommas(village->siVillageScore, text, sizeof text);
    else std::snprintf(text, sizeof text, "%d", 0);
    SetControlText(MAP_SCORE, text);
    strpages::DurabilityText(hall->clOpenStrInfo.siDura, text, sizeof text);
    SetControlText(MAP_DURABILITY, text);
}

void CNCityhallInfoDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (controlId == 0) return;
    if (controlId == GetMappedId(MAP_RANKLIST)) {
        if (event != EVENT_LISTBOX_SELECTION) return;
        // Column 2 is the holder's name as Action filled it. The name box is the only link between
        // the pick and the button below.
        if (const char* name = PickedText(*this, MAP_RANKLIST, 2)) SetControlText(MAP_CHIEFNAME, name);
    } else if (controlId == GetMappedId(MAP_MINIHOME)) {
        AskPersonalPage(GetControlText(MAP_CHIEFNAME));
    }
}

// ---- the finance tab ----

void CNCityhallInfo2Dlg::InitDlg() {
    static constexpr const char* kNames[] = {"editbox_strmoney", "editbox_profit", "editbox_current_price",
                                             "editbox_total_stock", "listbox_inoutmoney"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    // Mapped apart from the array because its number is 6: the array covers 0 to 4 and number 5
    // stays unused.
    SetControlMap(MAP_ACCOUNTBOOK, "button_accountbook");
    if (CListBox* list = ListOf(*this, MAP_HISTORY)) {
        static constexpr SI16 kWidths[] = {84, 74, 86, 92};
        // The four headings are consecutive texts, 1636 to 1639.
        for (SI16 c = 0; c < 4; ++c) list->SetColumn(c, kWidths[c], GetTxtFromMgr(1636 + c));
        list->Refresh();
    }
    // Both are reset before the request goes out, so entries of an earlier window are not drawn
    // while the answer is awaited. A block handed over before this point is dropped.
    m_bListFilled = false;
    m_clHistory.siCount = 0;
    cityhall::SendVillage(GAMEMSG_REQUEST_CITYHALLSTRINFO, cityhall::HallVillage());
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
}

// The quest condition is reported on each showing, and only if the own character is a
// cltCharClient.
void CNCityhallInfo2Dlg::Show() {
    CDialogController::Show(true);
    if (auto* me = dynamic_cast<cltCharClient*>(strpages::OwnChar())) me->ReportQuestCondition(kQuestCondition);
}

void CNCityhallInfo2Dlg::SetHistory(const UI8* block) {
    if (!block) return;
    // The block comes without a length, so the caller must hand over at least sizeof m_clHistory
    // bytes.
    std::memcpy(&m_clHistory, block, sizeof m_clHistory);
}

void CNCityhallInfo2Dlg::Action() {
    const cltCityHallManager* hall = cityhall::Hall();
    if (!hall || !OnRefreshTick(*this)) return;
    const cltCityHallPart& part = *hall->clOpenStrInfo.CityHall();
    char text[128];
    strpages::MoneyText(hall->clOpenStrInfo.clMoney.itMoney, text, sizeof text);
    SetControlText(MAP_MONEY, text);
    strpages::MoneyText(part.clProfit.itMoney, text, sizeof text);
    SetControlText(MAP_PROFIT, text);
    strpages::MoneyText(part.siCurrentPrice, text, sizeof text);
    SetControlText(MAP_PRICE, text);
    FormatNumberWithCommas(part.siTotalStock, text, sizeof text, GetTxtFromMgr(1663));
    SetControlText(MAP_STOCK, text);

    CListBox* list = ListOf(*this, MAP_HISTORY);
    // The money fields above are refreshed each time, but the history is drawn once, as soon as at
    // least one entry has come.
    if (!list || m_clHistory.siCount < 1 || m_bListFilled) return;
    m_bListFilled = true;
    list->Clear();
    // the block holds 24 entries whatever its count says
    const SI32 count = m_clHistory.siCount < cltDividendList::kMaxEntries ? m_clHistory.siCount
                                                                          : cltDividendList::kMaxEntries;
    // The last entry goes in first: a count of 3 gives entries 2, 1, 0 from the top. A count of 30
    // is held to 24, so the walk starts at entry 23.
    for (SI32 i = count - 1; i >= 0; --i) {
        const sDividendEntry& entry = m_clHistory.clEntry[i];
        cltDate date;
        date.MakeFromWord(static_cast<UI32>(entry.siDate));
        sListBoxItem item;
        ministry::FormatText(text, sizeof text, 1508, {static_cast<SI32>(date.uiYear), static_cast<SI32>(date.uiMonth), static_cast<SI32>(date.uiDay)});
        item.SetText(0, text);
        CountText(text, sizeof text, SI64{entry.siShares});
        item.SetText(1, text);
        char amount[64];
        FormatNumberWithCommas(entry.siPerShare, amount, sizeof amount);
        Text512 perShare;
        // The text carries a "#money#" mark, which is replaced by the amount with its commas.
        perShare.Copy(GetTxtFromMgr(1640));
        perShare.Replace("#money#", amount);
        item.SetText(2, perShare.Get());
        // The shares are widened before the multiplication: 100000 shares at 50000 each make
        // 5000000000, which 32 bits cannot hold.
        CountText(text, sizeof text, SI64{entry.siShares} * entry.siPerShare);
        item.SetText(3, text);
        list->AddItem(&item);
    }
    list->Refresh();
}

void CNCityhallInfo2Dlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (event != EVENT_BUTTON_CLICKED || controlId == 0 || controlId != GetMappedId(MAP_ACCOUNTBOOK)) return;
    if (ClientLogic()) DialogHost().CreateInterface(DLG_ACCOUNTBOOKBASE, false);
}

// ---- the stock-holder tab ----

void CNCityhallStockHolderDlg::InitDlg() {
    SetControlMap(MAP_LIST, "listbox_stockholder");
    SetControlMap(MAP_NAME, "editbox_stockholdername");
    SetControlMap(MAP_MINIHOME, "button_openminihome");
    HideUnlessPersonalPages(*this, MAP_MINIHOME);
    if (CListBox* list = ListOf(*this, MAP_LIST)) {
        list->SetColumn(0, 164, GetTxtFromMgr(1473));
        list->SetColumn(1, 164, GetTxtFromMgr(1593));
        list->Refresh();
    }
    DialogHost().SendBytes(GAMEMSG_REQUEST_VILLAGESTOCKINFO, nullptr, 0);
}

void CNCityhallStockHolderDlg::Action() {
    cltCityHallManager* hall = cityhall::Hall();
    if (!hall || !OnRefreshTick(*this) || !hall->bStockholderChanged) return;
    // Cleared before the list is looked up, unlike on the information tab, so a page without its
    // list drops the news.
    hall->bStockholderChanged = false;
    CListBox* list = ListOf(*this, MAP_LIST);
    if (!list) return;
    list->Clear();
    // Without a village the list has already been emptied and simply stays so.
    if (const cltVillageInfo* village = OpenVillage(*hall)) {
        // the village unique, then 100 holders: a person and a share count
        struct sHolder {
            sPersonIdName clPerson;
            SI32 siShares;
        };
        // Ties the local struct to the stored record: 4 + 100 * 28 = 2804 bytes. A change to
        // either side stops the build instead of shifting the names and counts.
        static_assert(sizeof(sHolder) == 28 && 4 + kHolders * sizeof(sHolder) == sizeof village->uiStockRecord);
        for (SI32 i = 0; i < kHolders; ++i) {
            sHolder holder;
            // Holder i starts at 4 + i * 28, so holder 2 is read from 60. Copying it out avoids
            // any demand on the record's alignment.
            std::memcpy(&holder, village->uiStockRecord + 4 + i * sizeof holder, sizeof holder);
            // A place with no shares counts as empty and gets no row, so row numbers do not match
            // places in the record.
            if (holder.siShares == 0) continue;
            char name[sizeof holder.clPerson.szName + 1] = {};
            std::memcpy(name, holder.clPerson.szName, sizeof holder.clPerson.szName);
            char count[64];
            CountText(count, sizeof count, SI64{holder.siShares});
            sListBoxItem item;
            item.SetText(0, name);
            item.SetText(1, count);
            list->AddItem(&item);
        }
    }
    list->Refresh();
}

void CNCityhallStockHolderDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (controlId == 0) return;
    if (controlId == GetMappedId(MAP_LIST)) {
        if (event != EVENT_LISTBOX_SELECTION) return;
        if (const char* name = PickedText(*this, MAP_LIST, 0)) SetControlText(MAP_NAME, name);
    } else if (controlId == GetMappedId(MAP_MINIHOME)) {
        AskPersonalPage(GetControlText(MAP_NAME));
    }
}

/*
 * Runs the three money pages: each maps its layout controls to numbers in InitDlg, checks what was
 * typed and sends a request to the server. Nothing is booked here, so the checks only spare a
 * useless request and tell the player why. The capital and base-money pages first ask whether the
 * player is the chief, while the donation page asks for a yes in a message box. Donor rows arrive
 * later through SetDonorList, as the reply to the page number sent by SendPage.
 */
#include "dialogs/government/cityhall/CNCityhallFundDlgs.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg1100CityHallFunds.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "dialogs/government/cityhall/CNCityhallResidentDlg.h"
#include "dialogs/government/cityhall/CityhallRequests.h"
#include "dialogs/government/ministry/MinistryParts.h"
#include "interface/CListBox.h"

namespace {

// Returns void so that a handler can show the reason and leave in one statement.
void Refuse(CNStrTabDlg& page, SI32 text) { page.SetMainExplain(GetTxtFromMgr(text)); }


// Null when the control is absent from the layout or is not a list box, so callers test it before
// use.
CListBox* ListOf(const CNStrTabDlg& page, SI32 n) { return dynamic_cast<CListBox*>(page.GetMapped(n)); }

// The player's village: the map type unique of the map the player stands on.
SI32 PlayerVillage() { return strpages::MapVillageOf(strpages::OwnChar()); }

}  // namespace

// ---- capital ----

void CNCityhallCapitalDlg::InitDlg() {
    // The position in this array is the control's map number, so the order must match the MAP_
    // enum in the header.
    static constexpr const char* kNames[] = {"button_requeststock", "button_tocapitalfund", "editbox_stockmoney",
                                             "editbox_money",       "statictext_NONAME1",   "statictext_NONAME2",
                                             "statictext_NONAME5",  "outline_NONAME2"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    // With this switch on, the stock half of the page is hidden and only the amount box and button
    // of the capital fund remain.
    if (!ministry::SwitchOn(Switch_AddCapitalRemove)) return;
    for (SI32 n : {MAP_STOCKMONEY, MAP_REQUESTSTOCK, MAP_STATIC1, MAP_STATIC2, MAP_STATIC5, MAP_OUTLINE})
        if (CControllerObj* control = GetMapped(n)) control->Show(false);
}

void CNCityhallCapitalDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    // one request per click
    if (event != EVENT_BUTTON_CLICKED || controlId == 0) return;
    const bool stock = controlId == GetMappedId(MAP_REQUESTSTOCK);
    if (!stock && controlId != GetMappedId(MAP_TOCAPITAL)) return;
    // Stands before both branches, so neither request can be sent without the chief check.
    if (!cityhall::ChiefOrRefuse(*this)) return;
    if (stock) {
        const SI32 village = PlayerVillage();
        // The bid names a village, so it stops here when the player's map gives none.
        if (village < 0) return Refuse(*this, 6006);
        const SI64 amount = cityhall::ReadMoney(*this, MAP_STOCKMONEY);
        // The minimum itself is accepted: 4999 is refused and 5000 is sent.
        if (amount < kMinStock) return Refuse(*this, 6007);
        DialogHost().SendBody(GAMEMSG_REQUEST_STOCKBID, sVillageAmount{village, 0, amount});
        SetControlText(MAP_STOCKMONEY, "");
        return;
    }
    // a negative amount would take money out of the fund
    const SI64 amount = cityhall::ReadMoney(*this, MAP_MONEY);
    if (amount <= 0) return Refuse(*this, 1512);
    // Together the two tests let through 1 to 5000000000, both ends included.
    if (amount > kMaxCapital) return Refuse(*this, 1513);
    DialogHost().SendBody(GAMEMSG_REQUEST_CAPITALFUND, amount);
}

// ---- base money ----

void CNCityhallSetBaseMoneyDlg::InitDlg() {
    // Without the manager no control is mapped and m_bRefresh stays false, so Action leaves the
    // list alone.
    if (!GetStrManager()) return;
    SetControlMap(MAP_LIST, "listbox_structure");
    SetControlMap(MAP_SETMONEY, "button_setmoney");
    SetControlMap(MAP_AMOUNT, "editbox_setmoney");
    if (CListBox* list = ListOf(*this, MAP_LIST)) {
        list->SetColumn(0, 36, GetTxtFromMgr(1611));
        list->SetColumn(1, 300, GetTxtFromMgr(1612));
        list->Refresh();
    }
    m_bRefresh = true;
}

void CNCityhallSetBaseMoneyDlg::Action() {
    if (!m_bRefresh) return;
    // Cleared before the lookups, so the fill is tried once; if the village or the kinds are not
    // there, the list ends up empty.
    m_bRefresh = false;
    CListBox* list = ListOf(*this, MAP_LIST);
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    const cltVillageInfo* village = villages ? villages->GetVillage(cityhall::HallVillage()) : nullptr;
    const cltStrKindSet* kinds = MainManager<cltStrKindSet>();
    if (!list) return;
    list->Clear();
    for (SI32 site = 0; village && kinds && site < MAX_VILLAGE_STR_SITE; ++site) {
        char number[16];
        std::snprintf(number, sizeof number, "%d", site + 1);
        sListBoxItem item;
        item.SetText(0, number);
        // Slot value 0 is a site with no structure: it still gets a row, with a fixed text and no
        // rank type.
        const SI32 unique = village->clStrSlots.GetStr(site);
        if (unique == 0) {
            item.SetText(1, GetTxtFromMgr(1619));
        } else {
            const cltStrKindInfo* kind = kinds->FindInfo(unique);
            // A structure of unknown kind gets no row, so the row index can fall behind the site.
            // The number in column 0 still gives the site: with site 2 skipped, the third row
            // reads 4.
            if (!kind) continue;
            // The rank type is stored as the value of column 1, where NotifyEvent reads it back
            // with GetItemData(row, 1).
            item.SetTextAndValue(1, kind->szName, kind->siRankType);
            item.siData[0] = kind->siUnique;
        }
        list->AddItem(&item);
    }
    list->Refresh();
}

void CNCityhallSetBaseMoneyDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (controlId == 0) return;
    // Handled before the click test, so list events of other kinds also update the pick.
    if (controlId == GetMappedId(MAP_LIST)) {
        CListBox* list = ListOf(*this, MAP_LIST);
        SI16 row = -1, column = -1;
        if (list) list->GetSelectedIndex(&row, &column);
        if (row < 0) return;
        const SI32 rankType = list->GetItemData(row, 1);
        // A value outside the table becomes 0, which the button below refuses as nothing picked.
        // The range test also keeps the cast to SI16 from cutting a larger value.
        m_siRankType = rankType >= 0 && rankType < MAX_STRKIND_NUMBER ? static_cast<SI16>(rankType) : 0;
        return;
    }
    if (event != EVENT_BUTTON_CLICKED || controlId != GetMappedId(MAP_SETMONEY)) return;
    if (!cityhall::ChiefOrRefuse(*this)) return;
    const SI64 amount = cityhall::ReadMoney(*this, MAP_AMOUNT);
    if (amount <= 0) return Refuse(*this, 5991);
    if (m_siRankType <= 0) return Refuse(*this, 5992);
    // The first field of sVillageAmount carries the rank type here, not a village.
    DialogHost().SendBody(GAMEMSG_REQUEST_SETBASEMONEY, sVillageAmount{m_siRankType, 0, amount});
    SetControlText(MAP_AMOUNT, "");
}

// ---- donations ----

void CNCityhallDonateDlg::InitDlg() {
    static constexpr const char* kNames[] = {"button_donate",        "button_prev",         "button_next",
                                             "listbox_donatemember", "editbox_donatemoney", "editbox_page"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    if (CListBox* list = ListOf(*this, MAP_LIST)) {
        list->SetColumn(0, 20, "No");
        list->SetColumn(1, 100, GetTxtFromMgr(1556));
        list->SetColumn(2, 100, GetTxtFromMgr(1564));
        list->SetColumn(3, 120, GetTxtFromMgr(10162));
        list->Refresh();
    }
    // The first page is asked for at once; until the reply both page counters stand at 1.
    SendPage();
}

void CNCityhallDonateDlg::SendPage() { DialogHost().SendBody(GAMEMSG_REQUEST_DONATIONLIST, sVillageKind{PlayerVillage(), m_siPage}); }

void CNCityhallDonateDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (event != EVENT_BUTTON_CLICKED || controlId == 0) return;
    if (controlId == GetMappedId(MAP_DONATE)) {
        const cltMapManager* maps = MainManager<cltMapManager>();
        const sMapInfo* map = maps ? maps->GetMapInfo(PlayerVillage()) : nullptr;
        if (!GetFrame() || !map) return;
        char money[32];
        std::snprintf(money, sizeof money, "%" PRId64, cityhall::ReadMoney(*this, MAP_AMOUNT));
        // One byte longer than the field and zeroed, so a name that fills the whole field still
        // ends in a zero.
        char name[sizeof map->szMapName + 1] = {};
        std::memcpy(name, map->szMapName, sizeof map->szMapName);
        char text[512];
        FillTextTemplate(text, sizeof text, GetTxtFromMgr(10159), "village", name, "money", money);
        cityhall::AskPage(*this, GetTxtFromMgr(10164), text, kBoxNumber);
    } else if (controlId == GetMappedId(MAP_PREV)) {
        // Stepping back from page 1 gives 0, which is put back to 1 without a request.
        if (--m_siPage < 1) {
            m_siPage = 1;
            return;
        }
        SendPage();
    } else if (controlId == GetMappedId(MAP_NEXT)) {
        // On page 3 of 3 the step gives 4, which is put back to 3 and nothing is sent. Before the
        // first reply the count is 1, so the button does nothing.
        if (++m_siPage > m_siPageCount) {
            m_siPage = m_siPageCount;
            return;
        }
        SendPage();
    }
}

void CNCityhallDonateDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (msgNumber != kBoxNumber) return;
    if (!ok) return ministry::Notice(3890, 10161);
    const SI64 amount = cityhall::ReadMoney(*this, MAP_AMOUNT);
    // The minimum is tested only after the yes, so the question can appear for a smaller amount,
    // which then ends in this notice.
    if (amount < kMinDonation) return ministry::Notice(10164, 10158);
    DialogHost().SendBody(GAMEMSG_REQUEST_DONATE, sVillageAmount{PlayerVillage(), 0, amount});
}

// Expects kDonorsPerPage entries behind donors, as no length is passed. With a null pointer the
// list is emptied and the page text is still updated.
void CNCityhallDonateDlg::SetDonorList(const sDonationEntry* donors, SI32 pageCount) {
    m_siPageCount = pageCount;
    CListBox* list = ListOf(*this, MAP_LIST);
    if (list) list->Clear();
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d", m_siPage, m_siPageCount);
    SetControlText(MAP_PAGE, text);
    if (!list || !donors) return;
    for (SI32 i = 0; i < kDonorsPerPage; ++i) {
        const sDonationEntry& donor = donors[i];
        if (donor.siAmount == 0) continue;
        sListBoxItem item;
        // Numbers run on across pages: page 1, i 0 gives 0 + 10 - 9 = 1, and page 3, i 4 gives 4 +
        // 30 - 9 = 25. The 9 is kDonorsPerPage - 1 and must change with it. A skipped entry leaves
        // a gap in the numbers.
        std::snprintf(text, sizeof text, "%d", i + m_siPage * kDonorsPerPage - 9);
        item.SetText(0, text);
        char name[sizeof donor.szName + 1] = {};
        std::memcpy(name, donor.szName, sizeof donor.szName);
        item.SetText(1, name);
        const SI32 days = donor.siDayCount;
        // Splits a day count into years of 360 days and months of 30, with month and day counted
        // from 1. For 800 days: 800 / 360 = 2, the remaining 80 days give month 80 / 30 + 1 = 3
        // and day 80 % 30 + 1 = 21.
        ministry::FormatText(text, sizeof text, 1644, {days / 360, days % 360 / 30 + 1, days % 360 % 30 + 1});
        item.SetText(2, text);
        FormatNumberWithCommas(donor.siAmount, text, sizeof text, "");
        item.SetText(3, text);
        item.clrText[3] = ClientColorByMoney(donor.siAmount);
        list->AddItem(&item);
    }
    list->Refresh();
}

/*
 * Builds the house rental window and runs its list, tenant and chief pages, turning clicks into
 * requests. The pages keep almost nothing themselves: the houses, the offered terms, the chosen
 * house and the chosen applicant live in the client's cltHouseManager and are read from there
 * again at each use. Data is asked for in InitDlg or by a refresh button, and the list and chief
 * pages redraw when their Action finds a changed flag raised in the manager. A row has to be
 * selected before the buttons that work on a house or an applicant can do anything. Checks made
 * here choose the text shown for a refusal and stop the request before it is sent.
 */
#include "dialogs/structures/house/CNHouseDlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg1500House.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltHouseManager.h"
#include "dialogs/base/structure/CNStrInfoDlg.h"
#include "dialogs/base/structure/CNStrPayTaxDlg.h"
#include "dialogs/base/structure/CNStrRepairDlg.h"
#include "dialogs/base/structure/CNStrResignChiefDlg.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "dialogs/structures/house/CNHouseUserInfoDlg.h"
#include "dialogs/structures/house/RentalParts.h"
#include "dialogs/structures/markets/TradingMarket.h"
#include "interface/CListBox.h"

using tradingmarket::Send;
using namespace rentalparts;

// Looked up at each call and not cached by the pages. The result can be null, so methods that read
// its members test it first or rely on a caller that has.
cltHouseManager* ClientHouses() { return tradingmarket::ClientManager<cltHouseManager>(); }

namespace {

constexpr SI32 kFreeText = 1691;
constexpr SI32 kEmptyApplicantText = 1692;
constexpr SI32 kRentedText = 7532;
constexpr SI32 kNoHouseText = 1685;
constexpr SI32 kHouseRentedText = 1686;
constexpr SI32 kNoApplicantText = 1687;

// Without a manager the village is 0, so the senders below can call this untested.
SI32 OpenVillage() {
    const cltHouseManager* houses = ClientHouses();
    return houses ? houses->siOpenVillage : 0;
}

cltRentContract OfferedTerms() { return OfferedContract(ClientHouses()); }

// Shared by the player's application and the chief's new terms, which differ in the date: the
// application sends back the date word of the terms on offer, the chief sends 0. The village is
// always the one whose window is open.
sHouseTerms TermsBody(SI64 fee, SI32 period, UI32 date) {
    sHouseTerms body{};
    body.siVillageUnique = OpenVillage();
    body.siRentFee = fee;
    body.siRentPeriod = period;
    body.uiDate = date;
    return body;
}

void SendVillage(UI16 type) { Send(type, OpenVillage()); }

void SendPlace(UI16 type, SI32 house) { Send(type, sHousePlace{OpenVillage(), house}); }

}  // namespace

// ---- the window ----

void CNHouseDlg::Create() {
    // When the base window's Create returns false no tab is added and the timer stays as it was.
    if (!CNStrBaseDlg::Create(kIndex, ClientHouses(), kPortraitFrame)) return;
    auto text = [](SI32 n) { return GetTxtFromMgr(n); };
    // The switch picks the page class and its layout file together. They must stay paired, because
    // the newer class also maps a second list box by name.
    const bool newList = pclClient && pclClient->IsCountrySwitch(Switch_ChangeHouseList);
    SetTabStyle(1, 1);
    AddUserTab(0, text(3457), 80, newList ? new CNHouseNewListDlg() : new CNHouseListDlg(),
               newList ? CNHouseListDlg::kNewLayoutFile : CNHouseListDlg::kLayoutFile, CNHouseListDlg::kDialogName);
    AddUserTab(1, text(3458), 80, new CNHouseUserDlg(), CNHouseUserDlg::kLayoutFile, CNHouseUserDlg::kDialogName);
    AddUserTab(2, text(3459), 80, new CNStrInfoDlg(), CNStrInfoDlg::kLayoutFile, CNStrInfoDlg::kDialogName);
    SetTabStyle(1, 1);
    AddChiefTab(0, text(3460), 67, new CNHouseChiefDlg(), CNHouseChiefDlg::kLayoutFile, CNHouseChiefDlg::kDialogName);
    AddChiefTab(1, text(3443), 67, new CNStrPayTaxDlg(), CNStrPayTaxDlg::kLayoutFile, CNStrPayTaxDlg::kDialogName);
    AddChiefTab(2, text(3444), 67, new CNStrRepairDlg(), CNStrRepairDlg::kLayoutFile, CNStrRepairDlg::kDialogName);
    AddChiefTab(3, text(3445), 67, new CNStrResignChiefDlg(), CNStrResignChiefDlg::kLayoutFile,
                CNStrResignChiefDlg::kDialogName);
    // A tab can be selected only once it has been added, so this follows all the AddUserTab and
    // AddChiefTab calls.
    SelectTab(0);
    m_uiActionInterval = 200;
    m_bActionTimer = true;
}

void CNHouseDlg::ShowDefaultExplain() { SetExplainText(GetTxtFromMgr(kDefaultExplainText)); }

// The house is the one siSelectedHouse names when the answer arrives; the message's own data is
// not used. Cancel, or the number of another question, sends nothing.
void CNHouseDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (!ok || msgNumber != MSG_RECALL) return;
    const cltHouseManager* houses = ClientHouses();
    if (houses) SendPlace(GAMEMSG_REQUEST_HOUSE_RECALL_OK, houses->siSelectedHouse);
}

// ---- the list ----

CListBox* CNHouseListDlg::List(SI32 map) const { return dynamic_cast<CListBox*>(GetMapped(map)); }

// Maps the controls, sets up the columns and then asks for the house list. The rows come later,
// when Action sees the changed flag.
void CNHouseListDlg::InitDlg() {
    SetControlMap(MAP_LIST, "listbox_houselist");
    SetControlMap(MAP_ENTER, "button_enter");
    SetControlMap(MAP_RECALL, "button_recall_house");
    if (m_bOwnList) SetControlMap(MAP_MYLIST, "listbox_myhouselist");
    // Both buttons act on a house the player rents, so they stay off until Select finds such a
    // row.
    for (SI32 map : {MAP_ENTER, MAP_RECALL})
        if (CControllerObj* button = GetMapped(map)) button->Enable(false);
    for (SI32 map : {MAP_LIST, MAP_MYLIST}) {
        CListBox* list = List(map);
        // With the older layout MAP_MYLIST is never mapped, so only the main list is set up.
        if (!list || (map == MAP_MYLIST && !m_bOwnList)) continue;
        SetUpList(list);
        list->SetColumn(0, 53, GetTxtFromMgr(1695));
        list->SetColumn(1, 115, GetTxtFromMgr(1696));
        // The first two columns are alike in both lists. With this one the main list comes to 53 +
        // 115 + 148 = 316 and the player's own list to 336.
        list->SetColumn(2, map == MAP_MYLIST ? 168 : 148, GetTxtFromMgr(1697));
        list->Refresh();
    }
    SendVillage(GAMEMSG_REQUEST_HOUSE_UNITLIST);
    // The choice is kept in the manager and not in the page, so one made in an earlier window
    // would still be there without this reset.
    if (cltHouseManager* houses = ClientHouses()) houses->siSelectedHouse = -1;
}

// Flag 0 belongs to this page and flag 1 to the chief page. Each page clears just its own, so
// neither hides a change from the other.
void CNHouseListDlg::Action() {
    cltHouseManager* houses = ClientHouses();
    if (!houses || !houses->bHousesChanged[0]) return;
    houses->bHousesChanged[0] = false;
    Refill();
}

// Rebuilds both lists from the manager's records. A house the player rents appears twice, in the
// full list and in the player's own.
void CNHouseListDlg::Refill() {
    const cltHouseManager* houses = ClientHouses();
    CListBox* all = List(MAP_LIST);
    CListBox* own = m_bOwnList ? List(MAP_MYLIST) : nullptr;
    if (!houses || !all) return;
    all->Clear();
    if (own) own->Clear();
    // In the China service area the third column stays blank for rented houses too.
    const bool china = pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_China);
    const cltCharCommon* me = strpages::OwnChar();
    // 0 when the player's character is not available. Free houses also carry person id 0, which is
    // why the own-list test below asks for a tenant other than 0 before it compares.
    const SI32 myPerson = me ? me->GetPersonID() : 0;
    for (SI32 i = 0; i < cltHouseManager::kHouses; ++i) {
        const sPersonIdName& tenant = houses->clHouse[i].clOwner;
        const std::string number = std::to_string(i + 1);
        sListBoxItem row;
        row.SetText(0, number.c_str());
        if (tenant.siPersonID != 0) {
            row.SetText(1, NameOf(tenant).c_str());
            if (!china) row.SetText(2, GetTxtFromMgr(kRentedText));
        } else {
            row.SetText(1, GetTxtFromMgr(kFreeText));
        }
        // The row carries the index from 0, while the first column shows the number from 1: index
        // 41 reads "42". Select needs the stored index because a row's position in the player's
        // own list says nothing about which house it is.
        row.siData[0] = i;
        all->AddItem(&row);
        if (own && tenant.siPersonID != 0 && tenant.siPersonID == myPerson) own->AddItem(&row);
    }
    all->Refresh();
    if (own) own->Refresh();
}

// Makes the clicked row the chosen house for Enter and for the recall, in whichever list the click
// fell.
void CNHouseListDlg::Select(SI32 map) {
    cltHouseManager* houses = ClientHouses();
    CListBox* list = List(map);
    if (!houses || !list) return;
    // Starting at -1 lets an unfilled result count as no selection.
    SI16 row = -1, column = -1;
    list->GetSelectedIndex(&row, &column);
    if (row < 0) return;
    houses->siSelectedHouse = list->GetItemData(row, 0);
    const cltCharCommon* me = strpages::OwnChar();
    const char* tenant = list->GetText(row, 1);
    // The tenant is recognised by the text in column 1, so that column must hold the bare name.
    // Any decoration added in Refill would make the comparison fail and leave both buttons
    // disabled.
    const bool mine = me && me->GetName() && tenant && std::strcmp(tenant, me->GetName()) == 0;
    for (SI32 button : {MAP_ENTER, MAP_RECALL})
        if (CControllerObj* control = GetMapped(button)) control->Enable(mine);
    // Both lists set the same siSelectedHouse, so the other list's highlight is dropped to keep
    // one visible choice.
    if (m_bOwnList)
        if (CListBox* other = List(map == MAP_LIST ? MAP_MYLIST : MAP_LIST)) other->ClearSelection();
}

// Prepares the house window for the chosen house and only then asks to enter, so the window
// already knows its village and house when the answer comes.
void CNHouseListDlg::Enter() {
    cltHouseManager* houses = ClientHouses();
    cltCommonLogic* client = ClientLogic();
    if (!houses || !client) return;
    const SI32 house = houses->siSelectedHouse;
    if (house < 0 || house >= cltHouseManager::kHouses) return;
    // Must come before SetHouse, which draws the storage from this record at once; otherwise the
    // items of an earlier visit would be shown.
    houses->clHouse[house].clStorage.Clear();
    // The window is created only when absent, because calling Create on one that exists deletes
    // it.
    if (!DialogHost().GetDialog(DLG_HOUSEUSERINFOBASE)) DialogHost().CreateInterface(DLG_HOUSEUSERINFOBASE, false);
    if (auto* window = DialogHost().GetDialogAs<CNHouseUserInfoBaseDlg>(DLG_HOUSEUSERINFOBASE))
        window->SetHouse(OpenVillage(), house);
    SendPlace(GAMEMSG_REQUEST_HOUSE_ENTER, house);
}

void CNHouseListDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    const cltHouseManager* houses = ClientHouses();
    // The second list's id is compared only when that list was mapped.
    if (controlId == GetMappedId(MAP_LIST) || (m_bOwnList && controlId == GetMappedId(MAP_MYLIST))) {
        if (event == EVENT_LISTBOX_SELECTION) Select(controlId == GetMappedId(MAP_LIST) ? MAP_LIST : MAP_MYLIST);
    } else if (event != EVENT_BUTTON_CLICKED) {
        return;
    } else if (controlId == GetMappedId(MAP_RECALL)) {
        if (!houses || houses->siSelectedHouse < 0) return;
        SendPlace(GAMEMSG_REQUEST_HOUSE_RECALL, houses->siSelectedHouse);
        // Stops a second recall for the same press. Selecting a row of the player's own turns the
        // button on again.
        if (CControllerObj* button = GetMapped(MAP_RECALL)) button->Enable(false);
    } else if (controlId == GetMappedId(MAP_ENTER)) {
        Enter();
    }
}

// ---- the user page ----

void CNHouseUserDlg::Show() {
    CNStrTabDlg::Show();
    // Reported each time the page is shown, provided the client, the character manager and the
    // character are all there.
    if (cltCommonLogic* client = ClientLogic())
        if (auto* chars = MainManager<cltCharManager>(client))
            if (cltCharClient* me = chars->GetCharClient(1)) me->ReportQuestCondition(kQuestCondition);
}

void CNHouseUserDlg::InitDlg() {
    MapUserControls(*this);
    ShowTerms();
    const cltHouseManager* houses = ClientHouses();
    // With this switch on, applying needs a building with durability above 0; at 0, or without a
    // manager, the button is off. The test is made here, when the page is set up.
    if (pclClient && pclClient->IsCountrySwitch(Switch_BasicStructureSet))
        if (CControllerObj* apply = GetMapped(MAP_APPLY)) apply->Enable(houses && houses->clOpenStrInfo.siDura > 0);
}

// Writes the terms now on offer into the page. Apply does not read these boxes back; it takes the
// terms from the manager again.
void CNHouseUserDlg::ShowTerms() {
    const cltRentContract terms = OfferedTerms();
    SetControlText(MAP_FEE, WithCommas(terms.siRentFee).c_str());
    SetControlText(MAP_PERIOD, std::to_string(terms.siRentPeriod).c_str());
    SetControlText(MAP_CONTRACT, GetTxtFromMgr(1703));
}

void CNHouseUserDlg::Action() {
    // The terms have no changed flag here, so they are rewritten at counts 0, 4, 8 and so on of
    // the window's action counter.
    if (GetFrame() && GetFrame()->GetActionCounter() % 4 == 0) ShowTerms();
}

// The first condition that fails shows its text and ends the attempt. One local copy of the terms
// serves both the checks and the request, so what was checked is what is sent.
void CNHouseUserDlg::Apply() {
    const cltCharCommon* me = strpages::OwnChar();
    const cltPersonInfo* person = strpages::OwnPerson();
    if (!me || !person) return;
    const cltRentContract terms = OfferedTerms();
    if (me->GetLevel() < kMinLevel) return RefuseWithSound(*this, 1051, {kMinLevel});
    if (!strpages::HasBankAccount(*person)) return RefuseWithSound(*this, 15241);
    // A balance equal to the fee is enough: with a fee of 10000, 10000 passes and 9999 is refused.
    if (me->GetBankMoney() < terms.siRentFee) return RefuseWithSound(*this, 7115);
    // The chief page accepts periods of 1 or 2 only, so 0 cannot be a period set there.
    if (terms.siRentPeriod == 0) return RefuseWithSound(*this, 1699);
    Send<GAMEMSG_REQUEST_HOUSE_APPLY>(TermsBody(terms.siRentFee, terms.siRentPeriod, terms.clDate.GetWord()));
}

void CNHouseUserDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (controlId == GetMappedId(MAP_FEE)) {
        if (event == EVENT_EDITBOX_CHANGE) RewriteFee(*this, MAP_FEE, 0);
    } else if (event != EVENT_BUTTON_CLICKED) {
        return;  // one request per press
    } else if (controlId == GetMappedId(MAP_APPLY)) {
        Apply();
    } else if (controlId == GetMappedId(MAP_CANCEL)) {
        SendVillage(GAMEMSG_REQUEST_HOUSE_APPLYCANCEL);
    }
}

// ---- the chief page ----

void CNHouseChiefDlg::InitDlg() {
    MapChiefControls(*this, MAP_RENTLIST, MAP_APPLYLIST);
    cltHouseManager* houses = ClientHouses();
    if (!houses) return;
    // Both choices live in the manager, so they are cleared before the lists are filled anew.
    houses->siChiefSelectedHouse = -1;
    houses->siChiefSelectedApplicant = -1;
    // Only the chief's page asks for the data; for others these lists are not requested on
    // opening.
    if (strpages::IsChief(houses)) {
        houses->RequestList();
        houses->RequestSecond();
        houses->RequestThird();
    }
}

// The two lists have separate flags, so a change among the applicants leaves the house list and
// its selection alone.
void CNHouseChiefDlg::Action() {
    cltHouseManager* houses = ClientHouses();
    if (!houses) return;
    if (houses->bHousesChanged[1]) {
        houses->bHousesChanged[1] = false;
        const sPersonIdName* tenants[cltHouseManager::kHouses];
        // Pointers into the manager's records, used only during this call. The order must stay
        // that of the array, since the selected row's data later serves as an index into it.
        for (SI32 i = 0; i < cltHouseManager::kHouses; ++i) tenants[i] = &houses->clHouse[i].clOwner;
        FillNumberedNames(dynamic_cast<CListBox*>(GetMapped(MAP_RENTLIST)), tenants, cltHouseManager::kHouses,
                          kFreeText);
    }
    if (houses->bApplicantsChanged) {
        houses->bApplicantsChanged = false;
        const sPersonIdName* people[cltHouseManager::kApplicants];
        for (SI32 i = 0; i < cltHouseManager::kApplicants; ++i) people[i] = &houses->clApplicant[i].clPerson;
        FillNumberedNames(dynamic_cast<CListBox*>(GetMapped(MAP_APPLYLIST)), people, cltHouseManager::kApplicants,
                          kEmptyApplicantText);
    }
}

bool CNHouseChiefDlg::CheckChief() { return rentalparts::CheckChief(*this, ClientHouses()); }

// Describes the chosen house with its number counted from 1, its tenant, the fee and the end of
// the contract; index 4 is shown as 5.
void CNHouseChiefDlg::ShowHouse() {
    const cltHouseManager* houses = ClientHouses();
    if (!houses) return;
    const SI32 house = houses->siChiefSelectedHouse;
    if (house < 0 || house >= cltHouseManager::kHouses) return;
    const cltHouseRecord& record = houses->clHouse[house];
    char text[512] = {};
    FormatDataText(text, sizeof text, GetTxtFromMgr(1693),
                   {house + 1, NameOf(record.clOwner).c_str(), record.clContract.siRentFee});
    SetControlText(MAP_EXPLAIN, (std::string(text) + EndDateText(record.clContract)).c_str());
}

// Checks the typed terms before sending them. Both fee limits are allowed values: 10000 and 200000
// pass, 9999 gets text 1682 and 200001 gets text 1683.
void CNHouseChiefDlg::Setup() {
    if (!CheckChief()) return;
    const SI64 fee = ReadFee(GetControlText(MAP_FEE));
    if (fee < kMinFee) return ExplainText(*this, 1682, {static_cast<SI32>(kMinFee)});
    if (fee > kMaxFee) return ExplainText(*this, 1683, {static_cast<SI32>(kMaxFee)});
    // Read as 64 bits and checked before it is narrowed, so the cast below can only meet 1 or 2.
    const SI64 period = strpages::ReadInt64(GetControlText(MAP_PERIOD));
    if (period < 1 || period > 2) return ExplainText(*this, 1684);
    // the contract date is the server's to fill
    Send<GAMEMSG_REQUEST_HOUSE_SETCONTRACT>(TermsBody(fee, static_cast<SI32>(period), 0));
}

// Needs the chief, a free house and an applicant, checked in that order. The manager is not tested
// for null here because NotifyEvent returns early without one.
void CNHouseChiefDlg::Rent() {
    if (!CheckChief()) return;
    const cltHouseManager* houses = ClientHouses();
    const SI32 house = houses->siChiefSelectedHouse;
    if (house < 0 || house >= cltHouseManager::kHouses) return ExplainText(*this, kNoHouseText);
    if (houses->clHouse[house].clOwner.siPersonID != 0) return ExplainText(*this, kHouseRentedText);
    const SI32 applicant = houses->siChiefSelectedApplicant;
    // an empty entry is no applicant
    if (applicant < 0 || applicant >= cltHouseManager::kApplicants ||
        houses->clApplicant[applicant].clPerson.siPersonID == 0)
        return ExplainText(*this, kNoApplicantText);
    // Names the applicant by person id and not by position in the list.
    Send<GAMEMSG_REQUEST_HOUSE_RENT>(sHouseRent{houses->clApplicant[applicant].clPerson.siPersonID, OpenVillage(), house});
}

void CNHouseChiefDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    cltHouseManager* houses = ClientHouses();
    if (!houses) return;
    auto is = [&](SI32 map) { return controlId == GetMappedId(map); };
    // money and request buttons act on the click alone: one request per press
    const bool click = event == EVENT_BUTTON_CLICKED;
    if (is(MAP_FEE)) {
        if (event == EVENT_EDITBOX_CHANGE) RewriteFee(*this, MAP_FEE, pclClient ? pclClient->GetGlobalValue(kFeeLimit) : 0);
    } else if (is(MAP_RENTLIST)) {
        // Selecting a house is ignored for anyone but the chief, without a text; the buttons go
        // through CheckChief, which explains itself.
        if (event != EVENT_LISTBOX_SELECTION || !strpages::IsChief(houses)) return;
        houses->siChiefSelectedHouse = tradingmarket::SelectedRowData(dynamic_cast<CListBox*>(GetMapped(MAP_RENTLIST)));
        ShowHouse();
    } else if (is(MAP_APPLYLIST)) {
        if (event == EVENT_LISTBOX_SELECTION)
            houses->siChiefSelectedApplicant =
                tradingmarket::SelectedRowData(dynamic_cast<CListBox*>(GetMapped(MAP_APPLYLIST)));
    } else if (!click) {
        return;
    } else if (is(MAP_SETUP)) {
        Setup();
    } else if (is(MAP_REFRESH_RENT)) {
        // The house list is requested for everyone, the second request only for the chief.
        houses->RequestList();
        if (CheckChief()) houses->RequestSecond();
    } else if (is(MAP_REFRESH_APPLY)) {
        if (CheckChief()) houses->RequestThird();
    } else if (is(MAP_RENT)) {
        Rent();
    } else if (is(MAP_CLEAR)) {
        if (CheckChief()) Send<GAMEMSG_REQUEST_HOUSE_CLEARAPPLYERS>(houses->siChiefSelectedApplicant);
    }
}

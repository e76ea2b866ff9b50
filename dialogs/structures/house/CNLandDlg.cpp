/*
 * Fills the tabs of the land window from the client's land manager and turns clicks into requests
 * to the server. The tabs hold hardly any state of their own: tenants, applicants, change flags
 * and the current selections live in the manager's rent units, which the plot list and the chief's
 * tab share. InitDlg maps a tab's controls before anything looks them up, and the two list tabs
 * also reset their selections there and ask for data. Action then redraws a list when its change
 * flag is up, and NotifyEvent stores the picked row or checks a press and sends it.
 */
#include "dialogs/structures/house/CNLandDlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg1200Bank.h"
#include "common/protocol/Msg2500Land.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltRentalManagers.h"
#include "dialogs/base/structure/CNStrInfoDlg.h"
#include "dialogs/base/structure/CNStrPayTaxDlg.h"
#include "dialogs/base/structure/CNStrRepairDlg.h"
#include "dialogs/base/structure/CNStrResignChiefDlg.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "dialogs/structures/house/RentalParts.h"
#include "dialogs/structures/markets/TradingMarket.h"
#include "interface/CListBox.h"
#include "interface/CMsgBoxDlg.h"

using tradingmarket::Send;
using namespace rentalparts;

cltLandManager* ClientLand() { return tradingmarket::ClientManager<cltLandManager>(); }

namespace {

constexpr SI32 kPlots = cltRentUnits::kUnits;
constexpr SI32 kFreeText = 1824;
constexpr SI32 kEmptyApplicantText = 1692;
constexpr SI32 kRentedText = 7532;
constexpr SI32 kAccountTitle = 3942;

// Points into the manager, so the caller owns nothing; null when there is no manager, which
// callers test before use.
cltRentUnits* LandRent() {
    cltLandManager* land = ClientLand();
    return land ? &land->clRent : nullptr;
}

// Gives village 0 when there is no manager.
SI32 OpenVillage() {
    const cltLandManager* land = ClientLand();
    return land ? land->siOpenVillage : 0;
}

cltRentContract OfferedTerms() { return OfferedContract(ClientLand()); }

// Also turns away -1, the value the selections are reset to when a tab opens.
bool Valid(SI32 index) { return index >= 0 && index < kPlots; }

// Null when the mapped control is missing or is not a list box.
CListBox* ListOf(const CNStrTabDlg& page, SI32 map) { return dynamic_cast<CListBox*>(page.GetMapped(map)); }

}  // namespace

// ---- the window ----

void CNLandDlg::Create() {
    // When the base window can't be created, no tabs are added and the action timer stays as it
    // was.
    if (!CNStrBaseDlg::Create(kIndex, ClientLand(), kPortraitFrame)) return;
    auto text = [](SI32 n) { return GetTxtFromMgr(n); };
    SetTabStyle(1, 1);
    AddUserTab(0, text(3493), 80, new CNLandListDlg(), CNLandListDlg::kLayoutFile, CNLandListDlg::kDialogName);
    AddUserTab(1, text(3494), 80, new CNLandUserDlg(), CNLandUserDlg::kLayoutFile, CNLandUserDlg::kDialogName);
    AddUserTab(2, text(3495), 80, new CNStrInfoDlg(), CNStrInfoDlg::kLayoutFile, CNStrInfoDlg::kDialogName);
    SetTabStyle(1, 1);
    AddChiefTab(0, text(3442), 69, new CNLandChiefDlg(), CNLandChiefDlg::kLayoutFile, CNLandChiefDlg::kDialogName);
    AddChiefTab(1, text(3443), 65, new CNStrPayTaxDlg(), CNStrPayTaxDlg::kLayoutFile, CNStrPayTaxDlg::kDialogName);
    AddChiefTab(2, text(3444), 65, new CNStrRepairDlg(), CNStrRepairDlg::kLayoutFile, CNStrRepairDlg::kDialogName);
    AddChiefTab(3, text(3445), 70, new CNStrResignChiefDlg(), CNStrResignChiefDlg::kLayoutFile,
                CNStrResignChiefDlg::kDialogName);
    SelectTab(0);
    m_uiActionInterval = 200;
    m_bActionTimer = true;
}

void CNLandDlg::ShowDefaultExplain() { SetExplainText(GetTxtFromMgr(kDefaultExplainText)); }

// Apply names the window as the owner of its question box, so the answer arrives here and is
// handed on to the tab that asked. Answers with another number are dropped.
void CNLandDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (msgNumber != CNLandUserDlg::MSG_OPEN_ACCOUNT) return;
    if (CNStrTabDlg* user = GetPage(1, 0)) user->RetMsgBox(ok, msgNumber, data, dataLength);
}

// ---- the plot list ----

void CNLandListDlg::InitDlg() {
    SetControlMap(MAP_LIST, "listbox_houselist");
    if (CListBox* list = ListOf(*this, MAP_LIST)) {
        SetUpList(list);
        list->SetColumn(0, 64, GetTxtFromMgr(1695));
        list->SetColumn(1, 122, GetTxtFromMgr(1696));
        list->SetColumn(2, 138, GetTxtFromMgr(1697));
        list->Refresh();
    }
    Send(GAMEMSG_REQUEST_LAND_UNITLIST, OpenVillage());
    if (cltRentUnits* rent = LandRent()) rent->siSelectedUnit = -1;
}

// Waits for the first change flag; the chief's tab has the second one, so a redraw here doesn't
// use up the other tab's. With the list control missing it returns before clearing the flag, and
// the change stays pending.
void CNLandListDlg::Action() {
    cltRentUnits* rent = LandRent();
    CListBox* list = ListOf(*this, MAP_LIST);
    if (!rent || !list || !rent->bUnitsChanged[0]) return;
    rent->bUnitsChanged[0] = false;
    list->Clear();
    const bool china = pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_China);
    for (SI32 i = 0; i < kPlots; ++i) {
        // Person ID 0 marks a free plot. The row shows the plot number from 1 but carries the
        // index from 0: index 0 is shown as "1", and the last index, 49, as "50".
        const sPersonIdName& tenant = rent->clUnit[i].clPerson;
        const std::string number = std::to_string(i + 1);
        const bool rented = tenant.siPersonID != 0;
        // The name is fetched inside the call so that a string returned by value lives until
        // AddRow is done; taking its c_str() into a variable beforehand could leave a dangling
        // pointer. The third column stays blank for free plots, and for all plots in the China
        // service area.
        tradingmarket::AddRow(list,
                              {number.c_str(), rented ? NameOf(tenant).c_str() : GetTxtFromMgr(kFreeText),
                               rented && !china ? GetTxtFromMgr(kRentedText) : ""},
                              i);
    }
    list->Refresh();
}

void CNLandListDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    cltRentUnits* rent = LandRent();
    if (rent && event == EVENT_LISTBOX_SELECTION && controlId == GetMappedId(MAP_LIST))
        rent->siSelectedUnit = tradingmarket::SelectedRowData(ListOf(*this, MAP_LIST));
}

// ---- the application ----

void CNLandUserDlg::InitDlg() {
    MapUserControls(*this);
    ShowTerms();
}

void CNLandUserDlg::ShowTerms() {
    const cltRentContract terms = OfferedTerms();
    // the whole 64-bit fee: a fee past 32 bits is shown as it is
    SetControlText(MAP_FEE, std::to_string(terms.siRentFee).c_str());
    SetControlText(MAP_PERIOD, std::to_string(terms.siRentPeriod).c_str());
    SetControlText(MAP_CONTRACT, GetTxtFromMgr(1828));
}

void CNLandUserDlg::Action() {
    // Rewrites the terms at counts 0, 4, 8 and so on of the window's action counter, so terms that
    // change while the tab is open appear without reopening it.
    if (GetFrame() && GetFrame()->GetActionCounter() % 4 == 0) ShowTerms();
}

// The checks run in a fixed order, level, bank account, balance, rent period, and the first that
// fails ends the attempt with its own message. The request leaves only when all four pass. Level
// 29 is refused and level 30 goes on.
void CNLandUserDlg::Apply() {
    const cltCharCommon* me = strpages::OwnChar();
    const cltPersonInfo* person = strpages::OwnPerson();
    cltCommonLogic* client = ClientLogic();
    if (!me || !person || !client) return;
    const cltRentContract terms = OfferedTerms();
    if (me->GetLevel() < kMinLevel) return RefuseWithSound(*this, 1051, {kMinLevel});
    if (!strpages::HasBankAccount(*person)) {
        const cltVillageManager* villages = MainManager<cltVillageManager>(client);
        // The question to open an account is asked only where the character's village has a bank;
        // elsewhere the player just gets a notice. Either way this application ends here and has
        // to be pressed again later.
        if (villages && villages->IsStructureBuilt(strpages::MapVillageOf(me), RANKTYPE_BANK)) {
            RefuseWithSound(*this, 1669);
            sMsgBox box{};
            // With a window present the answer comes back through CNLandDlg::RetMsgBox; without
            // one it comes straight to this tab.
            CDialogController* owner = GetFrame() ? static_cast<CDialogController*>(GetFrame()) : this;
            box.Set(owner, GetTxtFromMgr(kAccountTitle), GetTxtFromMgr(8417), 1, MSG_OPEN_ACCOUNT);
            // The character ID travels as the box's data and is what RetMsgBox reads back to find
            // who asked.
            const SI32 id = tradingmarket::kOwnCharId;
            DialogHost().PushMsgBox(&box, reinterpret_cast<const UI8*>(&id), sizeof id);
        } else {
            DialogHost().ShowNotifyText(kAccountTitle, GetTxtFromMgr(8418));
        }
        return;
    }
    // Comes after the account check, so a player without an account gets the account message and
    // not this one. A balance equal to the fee is enough.
    if (me->GetBankMoney() < terms.siRentFee) return RefuseWithSound(*this, 7115);
    if (terms.siRentPeriod == 0) return RefuseWithSound(*this, 1827);
    Send(GAMEMSG_REQUEST_LAND_APPLY, terms);
}

void CNLandUserDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    SI32 id = 0;
    // the character id is read only when the answer holds it whole
    if (!ok || msgNumber != MSG_OPEN_ACCOUNT || !data || dataLength < static_cast<SI16>(sizeof id)) return;
    std::memcpy(&id, data, sizeof id);
    if (id == 0) return;
    // The character is looked up again by ID instead of being kept as a pointer across the
    // question, so one that is gone by the time of the answer simply ends it. The village too is
    // read now, not when the question was asked.
    cltCommonLogic* client = ClientLogic();
    const cltCharManager* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    const cltCharCommon* character = chars ? chars->GetChar(id) : nullptr;
    if (!character) return;
    Send(GAMEMSG_REQUEST_CREATEBANKACCOUNT, strpages::MapVillageOf(character));
}

void CNLandUserDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (event != EVENT_BUTTON_CLICKED) return;  // one request per press
    if (controlId == GetMappedId(MAP_APPLY)) Apply();
    else if (controlId == GetMappedId(MAP_CANCEL)) Send(GAMEMSG_REQUEST_LAND_APPLYCANCEL, SI32{0});
}

// ---- the chief ----

void CNLandChiefDlg::InitDlg() {
    MapChiefControls(*this, MAP_RENTLIST, MAP_APPLYLIST);
    cltLandManager* land = ClientLand();
    cltRentUnits* rent = LandRent();
    if (!land || !rent) return;
    // Nothing is picked at first, so Rent refuses until both a plot and an applicant have been
    // chosen.
    rent->siChiefSelectedUnit = rent->siChiefSelectedApplicant = -1;
    // Only the chief's client asks for renters, contracts and applicants.
    if (strpages::IsChief(land)) {
        land->RequestRenters();
        land->RequestContracts();
        land->RequestApplicants();
    }
}

void CNLandChiefDlg::Action() {
    cltRentUnits* rent = LandRent();
    if (!rent) return;
    // Borrowed pointers into the rent units, filled anew for each list and used only during the
    // call that follows.
    const sPersonIdName* people[kPlots];
    if (rent->bUnitsChanged[1]) {
        rent->bUnitsChanged[1] = false;
        for (SI32 i = 0; i < kPlots; ++i) people[i] = &rent->clUnit[i].clPerson;
        FillNumberedNames(ListOf(*this, MAP_RENTLIST), people, kPlots, kFreeText);
    }
    if (rent->bApplicantsChanged) {
        rent->bApplicantsChanged = false;
        for (SI32 i = 0; i < kPlots; ++i) people[i] = &rent->clApplicant[i].clPerson;
        FillNumberedNames(ListOf(*this, MAP_APPLYLIST), people, kPlots, kEmptyApplicantText);
    }
}

// Without a valid selection the previous explanation stays on screen.
void CNLandChiefDlg::ShowPlot() {
    const cltRentUnits* rent = LandRent();
    if (!rent || !Valid(rent->siChiefSelectedUnit)) return;
    const SI32 plot = rent->siChiefSelectedUnit;
    const cltRentApplyer& unit = rent->clUnit[plot];
    std::string name = NameOf(unit.clPerson);
    // A free plot, or a tenant whose name is empty, gets the substitute text in place of a name.
    if (unit.clPerson.siPersonID == 0 || name.empty()) name = GetTxtFromMgr(7533);
    char text[256] = {};
    FormatDataText(text, sizeof text, GetTxtFromMgr(1825), {plot + 1, name.c_str(), unit.clContract.siRentFee});
    std::string whole = std::string(text) + EndDateText(unit.clContract);
    // Holds the joined text to 255 characters, as many as the 256-byte buffer above can carry with
    // its terminator: 240 characters plus a 30-character end date are cut from 270 to 255.
    if (whole.size() > 255) whole.resize(255);
    SetControlText(MAP_EXPLAIN, whole.c_str());
}

// Both limits are inclusive: 4999 is refused, 5000 and 200000 pass. The input is read as 64-bit
// and checked before the period is narrowed, so the cast to 32 bits loses nothing, since only 1 or
// 2 gets that far.
void CNLandChiefDlg::Setup() {
    const SI64 fee = strpages::ReadInt64(GetControlText(MAP_FEE));
    if (fee < kMinFee) return ExplainText(*this, 1682, {static_cast<SI32>(kMinFee)});
    if (fee > kMaxFee) return ExplainText(*this, 1683, {static_cast<SI32>(kMaxFee)});
    const SI64 period = strpages::ReadInt64(GetControlText(MAP_PERIOD));
    if (period < 1 || period > 2) return ExplainText(*this, 1684);
    sLandTerms body{};
    body.siVillageUnique = OpenVillage();
    body.siRentFee = fee;
    body.siRentPeriod = static_cast<SI32>(period);
    Send(GAMEMSG_REQUEST_LAND_SETCONTRACT, body);
}

// Needs a selected plot that is still free and a selected row that holds an applicant. Both are
// tested against the current rent units, not the drawn rows, so a plot let since the click is
// refused.
void CNLandChiefDlg::Rent() {
    const cltRentUnits* rent = LandRent();
    if (!rent) return;
    const SI32 plot = rent->siChiefSelectedUnit;
    if (!Valid(plot)) return ExplainText(*this, 1820);
    if (rent->clUnit[plot].clPerson.siPersonID != 0) return ExplainText(*this, 1821);
    const SI32 applicant = rent->siChiefSelectedApplicant;
    // an empty entry is no applicant
    if (!Valid(applicant) || rent->clApplicant[applicant].clPerson.siPersonID == 0) return ExplainText(*this, 1687);
    // The applicant goes out by person ID and the plot by its index from 0, so the plot shown as 7
    // is sent as 6.
    Send(GAMEMSG_REQUEST_LAND_RENT, sLandRent{rent->clApplicant[applicant].clPerson.siPersonID, OpenVillage(), plot});
}

void CNLandChiefDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    cltLandManager* land = ClientLand();
    cltRentUnits* rent = LandRent();
    if (!land || !rent) return;
    auto is = [&](SI32 map) { return controlId == GetMappedId(map); };
    if (is(MAP_RENTLIST)) {
        // For anyone but the chief, a click in the renter list changes neither the selection nor
        // the explanation.
        if (event != EVENT_LISTBOX_SELECTION || !strpages::IsChief(land)) return;
        rent->siChiefSelectedUnit = tradingmarket::SelectedRowData(ListOf(*this, MAP_RENTLIST));
        ShowPlot();
        return;
    }
    if (is(MAP_APPLYLIST)) {
        if (event == EVENT_LISTBOX_SELECTION)
            rent->siChiefSelectedApplicant = tradingmarket::SelectedRowData(ListOf(*this, MAP_APPLYLIST));
        return;
    }
    // requests leave on the press alone: one per click
    if (event != EVENT_BUTTON_CLICKED) return;
    // Refreshing the plot list is open to everyone; the contracts are asked for only once
    // CheckChief passes.
    if (is(MAP_REFRESH_RENT)) {
        Send(GAMEMSG_REQUEST_LAND_UNITLIST, SI32{0});
        if (CheckChief(*this, land)) land->RequestContracts();
        return;
    }
    const bool chiefButton = is(MAP_SETUP) || is(MAP_REFRESH_APPLY) || is(MAP_RENT) || is(MAP_CLEAR);
    // The button test comes first, so clicks on other controls never reach CheckChief.
    if (!chiefButton || !CheckChief(*this, land)) return;
    // The last branch has no test of its own and stands for MAP_CLEAR, the one button left of the
    // four let through above. A button added to that condition needs its own branch here, or
    // pressing it would send the clear request.
    if (is(MAP_SETUP)) Setup();
    else if (is(MAP_REFRESH_APPLY)) land->RequestApplicants();
    else if (is(MAP_RENT)) Rent();
    else Send(GAMEMSG_REQUEST_LAND_CLEARAPPLYER, rent->siChiefSelectedApplicant);
}

/*
 * Drives the chief's page of the city hall. InitDlg maps the layout's controls to numbers and
 * fills the structure and event lists; it has to run first, because the click handling finds its
 * controls by those numbers. NotifyEvent admits one mapped button at a time, checks that the user
 * is the chief and then sends a tax request, opens a side dialog or starts a purchase. A purchase
 * takes two steps: BuyEventNPC works out the price and asks, and RetMsgBox sends the kind that the
 * box carried.
 */
#include "dialogs/government/cityhall/CNCityhallChiefDlg.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg1100CityHallFunds.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/records/cltKindInfoSet.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltEventTimeManager.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "dialogs/government/cityhall/CNCityhallResidentDlg.h"
#include "dialogs/government/cityhall/CNHireNPCDlg.h"
#include "dialogs/government/cityhall/CityhallRequests.h"
#include "dialogs/government/ministry/MinistryParts.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"

namespace {

constexpr SI32 kCityHallUnique = 1;
// The dialogs NotifyEvent can open, which the destructor closes together with the page.
constexpr SI32 kSideDialogs[] = {DLG_APPOINTMENT, DLG_CITYHALLCONSTRUCT, DLG_BERESIDENT,
                                 DLG_RESIDENTLIST, DLG_HIRENPC, DLG_STRUCTUREMESSAGE};

// Exclusive upper bounds of the price rate bands. Twelve bounds make thirteen bands, so each cost
// table has one entry more. Both bound tables need the same length, as EventCost takes the row
// count from this one.
constexpr SI32 kBoundsAC[] = {100, 300, 700, 1000, 2000, 3000, 4000, 5500, 8500, 14500, 25500, 33500};
constexpr SI32 kBoundsB[] = {500, 1000, 1500, 2000, 2500, 3000, 4000, 5500, 8500, 14500, 25500, 33500};
constexpr SI64 kCostA[] = {5000000,   10000000,  20000000,  40000000,  60000000,  80000000, 100000000,
                           120000000, 160000000, 280000000, 500000000, 650000000, 800000000};
constexpr SI64 kCostB[] = {5000000,  10000000, 15000000,  20000000,  25000000,  30000000, 35000000,
                           48000000, 70000000, 120000000, 220000000, 300000000, 400000000};
constexpr SI64 kCostC[] = {1000000,  2000000,  8000000,   10000000,  15000000,  20000000, 50000000,
                           53000000, 70000000, 120000000, 200000000, 250000000, 300000000};

// Judged by the server's time and not the local clock. Without a client or an event manager, no
// event counts as running.
bool EventRuns(const char* name) {
    cltCommonLogic* client = ClientLogic();
    cltEventTimeManager* events = client ? MainManager<cltEventTimeManager>(client) : nullptr;
    if (!events) return false;
    platform::SYSTEMTIME now{};
    DialogHost().GetServerTime(&now);
    return events->IsEventTime(name, &now);
}

// Gives 0 without a client. That cannot match in BuyEventNPC, which has already returned when its
// own kind is 0.
SI32 KindOf(const char* name) { return pclClient ? pclClient->GetUniqueFromHash(name) : 0; }
// Never returns null, so the result can go straight into a list item or a text format.
const char* KindName(SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    const char* name = kinds ? kinds->GetName(kind) : nullptr;
    return name ? name : "";
}

// A missing item manager gives rate 0, for which EventCost returns the first entry of its table.
SI32 PriceRate() {
    const cltItemManager* items = MainManager<cltItemManager>();
    return items ? items->GetNPCPriceRate() : 0;
}

// Null when the number has no control or the control is not a combo box, so callers test the
// result.
CComboBox* ComboOf(const CNStrTabDlg& page, SI32 n) { return dynamic_cast<CComboBox*>(page.GetMapped(n)); }

void EnableMapped(CNStrTabDlg& page, SI32 n, bool enable) {
    if (CControllerObj* control = page.GetMapped(n)) control->Enable(enable);
}

// The text of a number filled with the values, or the plain text when it takes none of them.
void TextWith(char* out, size_t size, SI32 number, std::initializer_list<cltDataTextArg> args) {
    ministry::FormatText(out, size, number, args);
    if (!out[0]) std::snprintf(out, size, "%s", GetTxtFromMgr(number));
}

}  // namespace

// Takes the first bound above the rate. A rate of 1200 falls below 2000 in the bounds of A and C,
// row 4, which costs 60,000,000 or 15,000,000; in B it falls below 1500, row 2, which costs
// 15,000,000. From 33500 on, the last entry applies.
SI64 CNCityhallChiefDlg::EventCost(eCostTable table, SI32 rate) {
    const SI32* bounds = table == eCostTable::B ? kBoundsB : kBoundsAC;
    const SI64* costs = table == eCostTable::A ? kCostA : table == eCostTable::B ? kCostB : kCostC;
    const size_t rows = std::size(kBoundsAC);
    for (size_t i = 0; i < rows; ++i)
        if (rate < bounds[i]) return costs[i];
    return costs[rows];
}

CNCityhallChiefDlg::~CNCityhallChiefDlg() {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    for (SI32 index : kSideDialogs) DialogHost().DestroyInterface(DialogHost().GetDialog(index));
}

void CNCityhallChiefDlg::InitDlg() {
    // The position in this list is the number under which a control is mapped, so the order must
    // agree with the MAP_ constants. The empty name keeps place 2 without mapping anything.
    static constexpr const char* kNames[] = {
        "combobox_struct",   "editbox_tax",      "",                 "button_settax",    "button_berank",
        "button_construct",  "button_reg_resident", "button_admin_resident", "button_hirenpc", "button_setnotice",
        "button_declarewar", "button_MakeTree",  "statictext_Tree",  "combobox_eventnpc"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n)
        if (kNames[n][0]) SetControlMap(n, kNames[n]);

    const bool christmas = EventRuns("ChristmasEvent");
    const bool newYear = EventRuns("NewYearEvent");
    const bool tower = ministry::SwitchOn(Switch_VillageWarpTower);
    EnableMapped(*this, MAP_EVENTNPC, christmas || newYear || tower);
    if (auto* tax = dynamic_cast<CEditBox*>(GetMapped(MAP_TAX))) {
        tax->SetText("");
        tax->SetBufferSize(11);
    }
    // Starts disabled and is enabled further down only if the event list received at least one
    // entry.
    EnableMapped(*this, MAP_MAKETREE, false);
    if (CControllerObj* war = GetMapped(MAP_DECLAREWAR)) war->Show(false);

    const SI32 village = cityhall::HallVillage();
    const bool tutorial = cityhall::IsTutorialVillage(village);
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    const cltVillageInfo* info = villages ? villages->GetVillage(village) : nullptr;
    const cltStrKindSet* structures = MainManager<cltStrKindSet>();
    if (CComboBox* combo = ComboOf(*this, MAP_STRUCT); combo && info && structures) {
        for (SI32 site = 0; site < MAX_VILLAGE_STR_SITE; ++site) {
            const SI32 unique = info->clStrSlots.GetStr(site);
            // Empty sites and the city hall itself are left out.
            if (unique == 0 || unique == kCityHallUnique) continue;
            const cltStrKindInfo* kind = structures->FindInfo(unique);
            // A tutorial village lists only structures whose rank type is the guild's.
            if (!kind || (tutorial && kind->siRankType != RANKTYPE_GUILD)) continue;
            sComboBoxItem item;
            // Only the name identifies the entry, which is why SetTax has to look the structure up
            // by name.
            item.Set(0, kind->szName);
            combo->AddItem(&item);
        }
    }

    SI32 kinds[kMaxEventKinds];
    SI32 count = 0;
    // The order of the calls below is the order in the list; the bound keeps the array from
    // overflowing when more kinds are added.
    auto offer = [&](bool when, const char* name) {
        if (when && count < kMaxEventKinds) kinds[count++] = KindOf(name);
    };
    offer(newYear, "KIND_NEWYEARTREEBASE");
    offer(christmas, "KIND_CHRISTMASTREEBASE");
    offer(tower, "KIND_RETURNTOWER");
    offer(EventRuns("Hinamatsuri"), "KIND_HINADOLL");
    offer(ministry::SwitchOn(Switch_Hero_Bronze_Statue) && EventRuns("Hero_Bronze"), "KIND_ROULETTESTATUEBASE");
    offer(ministry::SwitchOn(Switch_HalloweenEvent) && EventRuns("HalloweenEvent"), "KIND_HALLOWEENBASE");
    if (CComboBox* combo = ComboOf(*this, MAP_EVENTNPC)) {
        for (SI32 i = 0; i < count; ++i) {
            sComboBoxItem item;
            item.Set(kinds[i], KindName(kinds[i]));
            combo->AddItem(&item);
        }
        if (combo->GetCount() > 0) EnableMapped(*this, MAP_MAKETREE, true);
    }

    // Has to come last, since it overrides the button states set above, including MAP_MAKETREE.
    // MAP_BERANK is not among them, so appointing stays possible in a tutorial village.
    if (tutorial)
        for (SI32 n : {MAP_SETTAX, MAP_CONSTRUCT, MAP_REGRESIDENT, MAP_ADMINRESIDENT, MAP_HIRENPC, MAP_SETNOTICE,
                       MAP_DECLAREWAR, MAP_MAKETREE})
            EnableMapped(*this, n, false);
}

void CNCityhallChiefDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (controlId == 0) return;
    // Stays -1 for controls that are not action buttons, such as the two combo boxes, and their
    // events end below.
    SI32 n = -1;
    for (SI32 m : {MAP_SETTAX, MAP_BERANK, MAP_CONSTRUCT, MAP_REGRESIDENT, MAP_ADMINRESIDENT, MAP_HIRENPC,
                   MAP_SETNOTICE, MAP_MAKETREE})
        if (controlId == GetMappedId(m)) n = m;
    // one action per click
    if (n < 0 || event != EVENT_BUTTON_CLICKED) return;
    // One check here covers every action in the switch, so a new button belongs after it.
    if (!cityhall::ChiefOrRefuse(*this)) return;
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    switch (n) {
        case MAP_SETTAX: return SetTax();
        case MAP_BERANK:
            // An appointment is made for the selected structure, so without a selection the click
            // does nothing.
            if (GetPickedStructName()) DialogHost().CreateInterface(DLG_APPOINTMENT, false);
            return;
        case MAP_CONSTRUCT: return DialogHost().CreateInterface(DLG_CITYHALLCONSTRUCT, false);
        case MAP_REGRESIDENT: return DialogHost().CreateInterface(DLG_BERESIDENT, false);
        case MAP_ADMINRESIDENT: return DialogHost().CreateInterface(DLG_RESIDENTLIST, false);
        case MAP_HIRENPC:
            // The hire dialog must be told which hall it works for once it is open.
            if (auto* hire = DialogHost().OpenDialogAs<CNHireNPCDlg>(DLG_HIRENPC)) hire->SetCityHall(cityhall::Hall());
            return;
        case MAP_SETNOTICE:
            // A second open would close that dialog, so a click while it is open leaves it and any
            // typed text alone.
            if (!DialogHost().GetDialog(DLG_STRUCTUREMESSAGE)) DialogHost().CreateInterface(DLG_STRUCTUREMESSAGE, false);
            return;
        case MAP_MAKETREE: return BuyEventNPC();
        default: return;
    }
}

void CNCityhallChiefDlg::SetTax() {
    const char* picked = GetPickedStructName();
    if (!picked) return SetMainExplain(GetTxtFromMgr(1543));
    char name[65] = {};
    std::snprintf(name, sizeof name, "%s", picked);
    const cltStrKindSet* structures = MainManager<cltStrKindSet>();
    const SI64 amount = cityhall::ReadMoney(*this, MAP_TAX);
    // Zero and negative amounts are refused with text 1544, so a tax cannot be set to nothing from
    // here.
    if (amount <= 0) return SetMainExplain(GetTxtFromMgr(1544));
    sStrPayTax body{};
    body.siVillageUnique = cityhall::HallVillage();
    // The request names the structure by rank type, found through its name; without the kind set
    // it is 0.
    body.siStrKind = structures ? structures->FindRankTypeByName(name) : 0;
    body.siMoney = amount;
    DialogHost().SendRequest<GAMEMSG_REQUEST_SETSTRTAX>(body);
}

void CNCityhallChiefDlg::BuyEventNPC() {
    CComboBox* combo = ComboOf(*this, MAP_EVENTNPC);
    if (!combo || combo->m_siSelected < 0) return;
    const cltKindInfoSet* kindSet = MainManager<cltKindInfoSet>();
    // The kind is found again from the name shown in the list, and an unknown name ends the
    // purchase silently.
    const SI32 kind = kindSet ? kindSet->FindKindFromName(combo->GetItemText(combo->m_siSelected)) : 0;
    if (kind == 0) return;
    const cltCityHallManager* hall = cityhall::Hall();
    // Without a hall the money counts as 0, so a step with a positive cost is refused.
    const SI64 money = hall ? hall->clOpenStrInfo.clMoney.itMoney : 0;
    const SI32 rate = PriceRate();

    char title[128];
    char text[512];
    std::snprintf(title, sizeof title, "%s", GetTxtFromMgr(6709));
    // The title and text used when none of the steps below applies.
    TextWith(text, sizeof text, 6710, {SI64{0}});
    // each step that applies must be covered by the hall's money; the last one's text is offered
    auto step = [&](bool applies, SI64 cost, const char* name, SI32 format, const char* refusalName) {
        if (!applies) return true;
        if (money < cost) {
            char refusal[512];
            TextWith(refusal, sizeof refusal, 7685, {refusalName});
            DialogHost().ShowNotifyText(512, refusal);
            return false;
        }
        std::snprintf(title, sizeof title, "%s", GetTxtFromMgr(6708));
        TextWith(text, sizeof text, format, {name, cost, name});
        return true;
    };
    const char* own = KindName(kind);
    using T = eCostTable;
    if (!step(EventRuns("ChristmasEvent"), EventCost(T::A, rate), own, 8796, GetTxtFromMgr(7630))) return;
    if (!step(EventRuns("NewYearEvent"), EventCost(T::A, rate), GetTxtFromMgr(9673), 8796, GetTxtFromMgr(9673))) return;
    if (!step(ministry::SwitchOn(Switch_VillageWarpTower) && kind == KindOf("KIND_RETURNTOWER"), EventCost(T::B, rate),
              GetTxtFromMgr(7746), 7654, GetTxtFromMgr(7746)))
        return;
    if (!step(ministry::SwitchOn(Switch_Hero_Bronze_Statue) && kind == KindOf("KIND_ROULETTESTATUEBASE"),
              EventCost(T::A, rate), own, 8796, own))
        return;
    if (!step(ministry::SwitchOn(Switch_HalloweenEvent) && kind == KindOf("KIND_HALLOWEENBASE"), EventCost(T::C, rate),
              own, 8796, own))
        return;
    // The rate is widened first so that the product is computed in 64 bits.
    if (!step(EventRuns("Hinamatsuri"), SI64{rate} * kHinaDollUnit, GetTxtFromMgr(6853), 7654, GetTxtFromMgr(6853)))
        return;
    // Only the kind travels with the box; the price was for the question and is not part of the
    // request.
    cityhall::AskPage(*this, title, text, kBoxNumber, reinterpret_cast<const UI8*>(&kind), sizeof kind);
}

void CNCityhallChiefDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // the box's data is the kind: four bytes
    if (!ok || msgNumber != kBoxNumber || !data || dataLength < static_cast<SI16>(sizeof(SI32))) return;
    sVillageKind body{cityhall::HallVillage(), 0};
    // Copied bytewise because a byte pointer promises no alignment for a four-byte value.
    std::memcpy(&body.siValue, data, sizeof body.siValue);
    DialogHost().SendRequest<GAMEMSG_REQUEST_MAKEEVENTNPC>(body);
}

// Null means that no box was found or nothing is selected; SetTax answers that with text 1543,
// while the appointment button ignores it.
const char* CNCityhallChiefDlg::GetPickedStructName() const {
    const auto* combo = ComboOf(*this, MAP_STRUCT);
    if (!combo) {
        // before InitDlg mapped it, the first box of that name
        for (SI32 i = 0; i < GetEntryCount(); ++i) {
            const char* name = GetLayoutName(i);
            if (name && std::strcmp(name, kStructCombo) == 0) combo = dynamic_cast<const CComboBox*>(GetLayoutControl(i));
        }
    }
    return combo && combo->m_siSelected >= 0 ? combo->GetItemText(combo->m_siSelected) : nullptr;
}

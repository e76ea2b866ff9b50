/*
 * Runs the window in which a city hall hires and dismisses NPCs. Create builds the controls once
 * and refills them on each opening, and SetCityHall then hands over the hall whose slots are
 * shown. A timer has Action redraw the slots from that hall, while OnEvent leads a picked kind to
 * its portrait and explanation and the buttons to SendHire. Hiring and dismissing use the same
 * request; a kind of 0 means dismissal.
 */
#include "dialogs/government/cityhall/CNHireNPCDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg1100CityHallPages.h"
#include "common/records/DateMoney.h"
#include "common/records/KindConstants.h"
#include "common/records/KindQueries.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/government/cityhall/CNCityhallResidentDlg.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"

namespace {

// The city hall the chief's page handed over; the open one until then.
cltCityHallManager* g_pclHireHall = nullptr;

// The handed-over pointer is borrowed and shared by all windows of this class; it is not deleted
// here.
cltCityHallManager* HireHall() { return g_pclHireHall ? g_pclHireHall : cityhall::Hall(); }

// A hire slot as the dialog reads it: the kind, the monthly pay and the hire date.
struct sHireSlot {
    SI32 siKind;
    // Pay for one month; Action multiplies it by kMonths for display.
    SI64 siPay;
    cltDate clDate;
};
sHireSlot ReadSlot(const sCityHallSlot& slot) {
    sHireSlot out{slot.siKind, 0, {}};
    static_assert(sizeof slot.siValue >= 12, "the pay stands at 8 of the slot");
    // The pay is taken as raw bytes from offset 8 of the slot, so the read does not depend on
    // alignment. The offset counts from the start of the slot, not from siValue.
    std::memcpy(&out.siPay, reinterpret_cast<const UI8*>(&slot) + 8, sizeof out.siPay);
    out.clDate.MakeFromWord(static_cast<UI32>(slot.siDate));
    return out;
}
// Null without a hall, so callers must test the result before indexing it.
const sCityHallSlot* Slots(cltCityHallManager* hall) { return hall ? GetHiredNPCs(hall->clOpenStrInfo.CityHall()) : nullptr; }

}  // namespace

CNHireNPCDlg::CNHireNPCDlg() {
    m_bActionTimer = true;
    m_uiActionInterval = kActionInterval;
}

CNHireNPCDlg::~CNHireNPCDlg() {
    m_controls.Clear();
    // The hall is forgotten with the window, so the next one falls back on the open hall until
    // SetCityHall is called.
    g_pclHireHall = nullptr;
}

void CNHireNPCDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    // A dialog of another class fails the cast and its event is dropped.
    if (auto* self = dynamic_cast<CNHireNPCDlg*>(dialog)) self->OnEvent(event, controlId);
}

SI64 CNHireNPCDlg::KindCost(SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    const cltItemManager* items = MainManager<cltItemManager>();
    if (!kinds || !items) return 0;
    // Multiplying before dividing keeps the fraction as long as possible: 150 at a rate of 50
    // gives 7500 / 100 = 75, while dividing first would give 50. What remains below one is cut
    // off.
    return kinds->GetKindValue64(kind) * items->GetNPCPriceRate() / 100;
}

void CNHireNPCDlg::Create() {
    CInterfaceFactory f;
    // Only the building of controls depends on m_bCreated. The request, the columns and the kinds
    // below are done again at each opening.
    if (!m_bCreated) {
        ministry::BuildTop(this, f, kLayoutFile, kDialogName, kIndex, &Callback);
        m_uiActionInterval = kActionInterval;
        m_controls.Make<CEditBox>(f, this, ID_EXPLAIN, "editbox_NHireNPC1");
        m_controls.Make<CStaticText>(f, this, ID_PORTRAIT, "statictext_NHireNPC1");
        m_controls.Make<CStaticText>(f, this, ID_LABEL, "statictext_NHireNPC2");
        m_controls.Make<CComboBox>(f, this, ID_KINDS, "combobox_NHireNPC");
        m_controls.Make<CButton>(f, this, ID_HIRE, "button_NHireNPC1");
        m_controls.Make<CButton>(f, this, ID_FIRE, "button_NHireNPC2");
        m_controls.Make<CListBox>(f, this, ID_SLOTS, "listbox_NHireNPC");
    }
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_HIREDNPCS>(SI32{0});
    if (auto* list = m_controls.Get<CListBox>(ID_SLOTS)) {
        list->Clear();
        list->SetColumn(0, 43, GetTxtFromMgr(1641));
        list->SetColumn(1, 100, GetTxtFromMgr(1556));
        list->SetColumn(2, 100, GetTxtFromMgr(1642));
        list->SetColumn(3, 100, GetTxtFromMgr(1643));
        list->Refresh();
    }
    // a second open fills the box again: it starts empty so that no kind is listed twice
    auto* combo = m_controls.Get<CComboBox>(ID_KINDS);
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    if (combo && kinds) {
        combo->Clear();
        for (SI32 kind = kFirstKind; kind <= kLastKind; ++kind) {
            const cltKindInfo* info = kinds->IsValidKind(kind) ? kinds->GetKindInfo(kind) : nullptr;
            // Both ends of the range are included, and only valid kinds marked as hireable are
            // offered.
            if (!info || !info->IsAtb(ATB_HIREABLE)) continue;
            sComboBoxItem item;
            item.Set(kind, kinds->GetName(kind));
            combo->AddItem(&item);
        }
        combo->Refresh();
    }
    // Only the portrait is set here. The explanation comes with SetCityHall, which belongs after
    // Create because its text box is made there.
    ShowPortrait(kFirstPortraitKind);
}

void CNHireNPCDlg::SetCityHall(cltCityHallManager* hall) {
    // Stored first, because ShowExplain reads the hall's succession state to choose between a free
    // and a paid offer.
    g_pclHireHall = hall;
    ShowExplain(kFirstExplainKind);
}

void CNHireNPCDlg::ShowPortrait(SI32 kind) {
    char file[260] = {};
    SI32 frame = 0;
    CControllerObj* portrait = m_controls.Get(ID_PORTRAIT);
    // A kind without an icon leaves the earlier portrait standing.
    if (!portrait || !GetPortraitIcon(kind, file, sizeof file, &frame)) return;
    SetControlFileName(portrait, file);
    portrait->m_siImageFrame = static_cast<SI16>(frame);
}

void CNHireNPCDlg::ShowExplain(SI32 kind) {
    char explain[512] = {};
    // Without a text for the kind the box keeps what it showed before.
    if (!GetNPCQuestInfoText(kind, explain, sizeof explain)) return;
    cltCityHallManager* hall = HireHall();
    char text[2048] = {};
    // the open city hall's state, as the structure answer brought it
    if (hall && hall->clOpenStrInfo.CityHall()->uiSuccessionState == kFreeState) {
        char cost[1024] = {};
        ministry::FormatText(cost, sizeof cost, 1646, {static_cast<const char*>(explain), "0"});
        std::snprintf(text, sizeof text, "%s\r\n%s\r\n\r\n%s", GetTxtFromMgr(5168), GetTxtFromMgr(5170), cost);
    } else {
        char cost[64];
        FormatNumberWithCommas(KindCost(kind) * kMonths, cost, sizeof cost);
        ministry::FormatText(text, sizeof text, 1646, {static_cast<const char*>(explain), static_cast<const char*>(cost)});
    }
    m_controls.SetText(ID_EXPLAIN, text);
}

void CNHireNPCDlg::Action() {
    auto* list = m_controls.Get<CListBox>(ID_SLOTS);
    if (!list) return;
    // The rows are built from nothing on each tick, which would disturb a user at work in the
    // list; that is why OnEvent stops the timer.
    list->Clear();
    const sCityHallSlot* slots = Slots(HireHall());
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    for (SI32 i = 0; i < kSlots; ++i) {
        sListBoxItem item;
        char text[128];
        std::snprintf(text, sizeof text, "%d", i + 1);
        item.SetText(0, text);
        // Without a hall each row is still drawn, as an empty slot, so the list keeps its kSlots
        // rows.
        const sHireSlot slot = slots ? ReadSlot(slots[i]) : sHireSlot{0, 0, {}};
        if (slot.siKind != 0) {
            std::snprintf(text, sizeof text, "%s", kinds && kinds->GetName(slot.siKind) ? kinds->GetName(slot.siKind) : "");
            item.SetText(1, text);
            FormatNumberWithCommas(slot.siPay * kMonths, text, sizeof text);
            item.SetText(2, text);
            ministry::FormatText(text, sizeof text, 1644,
                                 {static_cast<SI32>(slot.clDate.uiYear), static_cast<SI32>(slot.clDate.uiMonth),
                                  static_cast<SI32>(slot.clDate.uiDay)});
            item.SetText(3, text);
        } else {
            item.SetText(1, GetTxtFromMgr(1561));
        }
        list->AddItem(&item);
    }
    list->Refresh();
}

SI32 CNHireNPCDlg::PickedKind() const {
    const auto* combo = m_controls.Get<CComboBox>(ID_KINDS);
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    if (!combo || !kinds || combo->m_siSelected < 0) return 0;
    char name[33] = {};
    // The kind is found again by its shown name, cut to 32 bytes to fit the buffer. No pick has
    // already returned 0.
    std::snprintf(name, sizeof name, "%s", combo->GetItemText(combo->m_siSelected));
    return kinds->FindKindFromName(name);
}

SI16 CNHireNPCDlg::SelectedSlot() const {
    const auto* list = m_controls.Get<CListBox>(ID_SLOTS);
    SI16 row = -1, column = -1;
    if (list) list->GetSelectedIndex(&row, &column);
    // The row counts from 0 and goes out as the slot number, so the row labelled 1 sends slot 0.
    return row;
}

void CNHireNPCDlg::SendHire(SI32 kind) {
    const cltCityHallManager* hall = HireHall();
    sHireNPCRequest body{};
    body.siVillage = hall ? hall->siOpenVillage : 0;
    body.siSlot = SelectedSlot();
    body.siKind = kind;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_HIRENPC>(body);
}

void CNHireNPCDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        // The dialog may be gone after this call, so nothing of it is touched before returning.
        DeleteDialog();
        return;
    }
    if (controlId == ID_SLOTS) {
        // Picking a kind, sending a hire or dismissing starts the timer again.
        m_bActionTimer = false;  // the list holds still while the user works in it
        return;
    }
    if (controlId == ID_KINDS) {
        if (event != EVENT_COMBOBOX_SELECTION_CHANGED) return;
        const SI32 kind = PickedKind();
        ShowPortrait(kind);
        ShowExplain(kind);
        m_bActionTimer = true;
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == ID_HIRE) {
        const SI32 kind = PickedKind();
        // This test must stay: SendHire reads 0 as a dismissal, so pressing hire without a picked
        // kind would otherwise ask to empty the selected slot.
        if (kind == 0) return;
        const sCityHallSlot* slots = Slots(HireHall());
        // A kind may hold only one slot. If it is found in any of them, text 1645 replaces the
        // explanation and nothing is sent.
        for (SI32 i = 0; kind > 0 && slots && i < kSlots; ++i)
            if (slots[i].siKind == kind) {
                m_controls.SetText(ID_EXPLAIN, GetTxtFromMgr(1645));
                return;
            }
        SendHire(kind);
        m_bActionTimer = true;
    } else if (controlId == ID_FIRE) {
        SendHire(0);
        m_bActionTimer = true;
    }
}

/*
 * Drives two small client dialogs: a list of 24 hourly slots that villages can apply for, and a
 * help icon that shares the right screen edge with other minimised icons. For the list, Create
 * asks for the records, SetList stores them and Refresh turns them into rows. Apply checks the
 * selected slot and puts a question to the player, and RetMsgBox sends the request once it is
 * confirmed. The icon picks a free place when it is created, and its timed Action then hides or
 * shows it.
 */
#include "dialogs/mall/gacha/MofuMofuDialogs.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MallHost.h"
#include "client/requests/cltPrivateChatManager.h"
#include "common/records/FixedText.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CListBox.h"
#include "interface/ListRows.h"
#include "platform/SystemTime.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexSocial.h"

// ---- the MofuMofu slot list ----

const sMallLayout& CNMofuMofuListDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NMofuMofuList/DLG_NMofuMofuList.ddf",
                                    "dialog_MofuMofu_List",
                                    {{"listbox", "listbox_ApplyList", ID_LIST},
                                     {"button", "button_confirm", ID_CONFIRM},
                                     {"button", "button_close", ID_CLOSE}}};
    return layout;
}

CListBox* CNMofuMofuListDlg::GetList() const { return Get<CListBox>(ID_LIST); }

// The columns must exist before Refresh fills them. Refresh runs once on whatever m_clSlots holds,
// so the window has its 24 rows before the requested records arrive through SetList.
void CNMofuMofuListDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    if (CListBox* list = GetList()) {
        list->SetColumn(0, 140, GetTxtFromMgr(7071));
        list->SetColumn(1, 140, GetTxtFromMgr(1770));
    }
    Refresh();
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_MOFUMOFU_LIST>(sMsgMofuMofuList{});
    Show(true);
}

// Clearing comes first so that slots beyond the received count do not keep older records. With
// count 5, slots 5 to 23 end up zero; with count 30 only 24 are copied; a null pointer or a
// negative count empties the whole list.
void CNMofuMofuListDlg::SetList(SI32 count, const sMofuMofuSlot* records) {
    std::memset(m_clSlots, 0, sizeof m_clSlots);
    const SI32 n = records ? std::clamp(count, 0, kSlots) : 0;
    if (n > 0) std::memcpy(m_clSlots, records, n * sizeof(sMofuMofuSlot));
    Refresh();
}

void CNMofuMofuListDlg::Refresh() {
    CListBox* list = GetList();
    if (!list) return;
    list->Clear();
    cltCommonLogic* c = ClientLogic();
    // Empty slots get a row too, with their zero date, so the list keeps its 24 rows whatever was
    // received.
    for (SI32 i = 0; i < kSlots; ++i) {
        const sMofuMofuSlot& s = m_clSlots[i];
        sListBoxItem row;
        char time[128] = {};
        FormatDataText(time, sizeof time, GetTxtFromMgr(3808),
                       {static_cast<SI32>(s.uiYear), static_cast<SI32>(s.uiMonth), static_cast<SI32>(s.uiDay),
                        static_cast<SI32>(s.uiHour)});
        // The slot index travels as the value of column 0; Apply reads it back through GetItemData
        // to find the record.
        row.SetTextAndValue(0, time, i);
        const char* village = c && s.siVillage >= 1 ? MallHost().GetVillageName(s.siVillage) : nullptr;
        row.SetText(1, village ? village : "");
        list->AddItem(&row);
    }
    list->Refresh();
}

void CNMofuMofuListDlg::OnEvent(SI32 event, SI32 id) {
    // Id 0 closes the dialog whatever the event is, while the close button has to report a click.
    if (id == 0 || (id == ID_CLOSE && event == EVENT_BUTTON_CLICKED)) {
        DeleteDialog();
        return;
    }
    if (id == ID_CONFIRM) Apply();
}

// The row keeps its slot's index, so the slot's time is the record's own, never read back from the
// row's text.
void CNMofuMofuListDlg::Apply() {
    CListBox* list = GetList();
    if (!list) return;
    SI16 row = -1, column = -1;
    list->GetSelectedIndex(&row, &column);
    // Both values stay at -1 unless the list reports a selection, so confirming with nothing
    // selected does nothing.
    if (row < 0 || column < 0) return;
    const SI32 slot = list->GetItemData(row, 0);
    if (slot < 0 || slot >= kSlots) return;
    const sMofuMofuSlot& s = m_clSlots[slot];
    // A slot that already has a village is taken, and the confirm ends without a message.
    if (s.siVillage > 0) return;
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    platform::SYSTEMTIME now{};
    DialogHost().GetServerTime(&now);
    // A slot is refused during its own hour by server time: one for 14 o'clock gets the notice
    // from 14:00 to 14:59.
    if (s.uiYear == now.wYear && s.uiMonth == now.wMonth && s.uiDay == now.wDay && s.uiHour == now.wHour) {
        MallNotify(6694, 7228);
        return;
    }
    // A zeroed slot stops here because its year 0 is not above 1000, so an empty row never leads
    // to a question.
    if (s.uiYear <= 1000 || s.uiMonth < 1 || s.uiMonth > 12 || s.uiDay < 1 || s.uiDay > 31 || s.uiHour > 23) return;
    // The choice is copied before asking because the answer comes later, in RetMsgBox. A SetList
    // in between may replace m_clSlots, but the request still carries the time the player was
    // shown.
    m_clChosen = {static_cast<SI16>(s.uiYear), static_cast<SI16>(s.uiMonth), static_cast<SI16>(s.uiDay),
                  static_cast<SI16>(s.uiHour)};
    Text512 text;
    text.Copy(GetTxtFromMgr(7229));
    text.Replace("#Year#", std::to_string(s.uiYear).c_str());
    text.Replace("#Month#", std::to_string(s.uiMonth).c_str());
    text.Replace("#Day#", std::to_string(s.uiDay).c_str());
    text.Replace("#Hour#", std::to_string(s.uiHour).c_str());
    Ask(GetTxtFromMgr(6694), text.Get(), 1, kApplyBox);
}

// Only a confirmed box with the number that Apply gave to Ask sends the request; a refusal leaves
// m_clChosen set but unsent.
void CNMofuMofuListDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (!ok || msgNumber != kApplyBox) return;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_MOFUMOFU_APPLY>(m_clChosen);
}

// ---- the help button ----

const sMallLayout& CNHelpButtonDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NHelpButtonDlg/DLG_NHelpButtonDlg.ddf",
                                    "dialog_helpbutton",
                                    {{"imagestatic", "imagestatic_help", ID_HELP}}};
    return layout;
}

namespace {

// A dialog that is missing or has no minimised place gives 0, because dynamic_cast of a null
// pointer is null. Places start at 1, so 0 never blocks one in Create.
SI16 PlaceOf(SI16 index) {
    auto* holder = dynamic_cast<const cltMinimisedPlaceFace*>(DialogHost().GetDialog(index));
    return holder ? holder->GetMinimisedPlace() : 0;
}

}  // namespace

void CNHelpButtonDlg::Create() {
    if (m_bCreated) return;
    const cltPersonInfo* person = MallPerson();
    cltCommonLogic* c = ClientLogic();
    if (!c || !person || person->clIP.clCommon.siLevel >= kMaxLevel) return;
    if (!Build(kIndex, Layout())) return;
    const SI16 letter = PlaceOf(DLG_LETTER0), party = PlaceOf(DLG_PARTY);
    const SI16 whisper = MallHost().GetPrivateChats() ? MallHost().GetPrivateChats()->GetIconPlace() : 0;
    // Takes the lowest free place. Three other icons can block at most three of the four places,
    // so one is left: with letter at 1, party at 2 and no whisper icon, the result is 3.
    for (SI16 place = 1; place <= 4 && m_siPlace == 0; ++place)
        if (place != letter && place != party && place != whisper) m_siPlace = place;
    // Each place is 35 wide, the 32 of the icon plus a gap of 3. On a screen 800 wide, place 1
    // starts at 768 and ends flush with the edge, and place 2 starts at 733.
    SetRect(static_cast<SI16>(c->GetScreenXSize() - m_siPlace * 35 + 3), 210, 32, 34);
    m_bActionTimer = true;
    m_uiActionInterval = kActionMs;
    Show(true);
}

// Runs on the 200 ms timer set in Create, and keeps the icon out of sight while a world, login or
// character selection dialog is shown.
void CNHelpButtonDlg::Action() {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    bool covered = false;
    for (SI16 index : {DLG_SELECTWORLDLIST, DLG_LOGIN, DLG_SELECTCHAR}) {
        const CDialogBase* d = DialogHost().GetDialog(index);
        covered = covered || (d && d->IsShown());
    }
    // Show is called only when the visibility has to change, not on every tick.
    if (covered && IsShown()) Show(false);
    else if (!covered && !IsShown()) Show(true);
}

void CNHelpButtonDlg::OnEvent(SI32 event, SI32 id) {
    if (id == 0) {
        DeleteDialog();
        return;
    }
    if (id == ID_HELP && event == EVENT_IMAGESTATIC_LBUTTONUP)
        if (ClientLogic()) DialogHost().ShowHelp("");
}

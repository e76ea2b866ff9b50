/*
 * Collects candidate characters in a fixed array, turns those still valid into list rows and hands
 * a picked row to the character popup menu. The expected order is Clear, AddEntry for each
 * candidate, then Fill. Fill stores the array index in the row's data and OpenMenuFor reads it
 * back, so rows and entries need not line up. Selecting and hovering both open the menu, but only
 * a selection makes the handler hide the list.
 */
#include "dialogs/menus/world/CNCharListDlg.h"

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MenusHost.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg0200CharState.h"
#include "dialogs/menus/notices/NoticeSupport.h"
#include "interface/CListBox.h"
#include "platform/CodePage.h"

namespace {
constexpr const char* kSelectBar = "NInterface/Common/Common_4X22_00_103.Spr";
constexpr SI16 kPersonIconKind = 4;  // NInterface/Image/Image_20X22_00_000.SPR
// The icon frame is the kind minus this, so kind 5 shows frame 0 and kind 8 shows frame 3.
constexpr SI32 kFirstPersonKindFrame = 5;
}  // namespace

CNCharListDlg::CNCharListDlg() = default;

CNCharListDlg::~CNCharListDlg() { m_pList.reset(); }

void CNCharListDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNCharListDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNCharListDlg::Create() {
    if (m_bCreated) return;
    CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, false, 0, 0, 0, kWidth, kHeight, true, true,
                 true, 0);
    m_pList = std::make_unique<CListBox>(this);
    m_pList->Create(ID_LIST, nullptr, 0, false, 0, 0, 0, kWidth, kHeight, kWidth, kHeight, false, false, true, false,
                    kRowHeight, false, 0);
    m_pList->SetColumn(0, kWidth, GetTxtFromMgr(6081));
    platform::CopyText(m_pList->m_clSelect.szFile, sizeof m_pList->m_clSelect.szFile, kSelectBar);
}

void CNCharListDlg::SetFocus(bool focus) {
    CDialogBase::SetFocus(focus);
    if (!focus && IsShown()) Show(false);
}

void CNCharListDlg::Clear() {
    if (m_pList) m_pList->Clear();
    m_siCount = 0;
    for (sEntry& e : m_Entries) e = sEntry();
}

void CNCharListDlg::AddEntry(SI32 id, SI32 kind, SI32 value, const char* name) {
    // Candidates beyond the array are dropped silently; this keeps m_siCount a valid bound for
    // every loop over m_Entries.
    if (m_siCount >= kMaxEntries) return;
    sEntry& e = m_Entries[m_siCount++];
    e.siId = id;
    e.siKind = kind;
    e.siValue = value;
    platform::CopyText(e.szName, sizeof e.szName, name ? name : "");
}

// Changes the first entry with this id and no list row, so the name becomes visible with the next
// Fill. An unknown id is ignored.
void CNCharListDlg::SetName(SI32 id, const char* name) {
    for (SI32 i = 0; i < m_siCount; ++i)
        if (m_Entries[i].siId == id) {
            platform::CopyText(m_Entries[i].szName, sizeof m_Entries[i].szName, name ? name : "");
            return;
        }
}

void CNCharListDlg::Fill(bool askNames) {
    if (!m_pList) return;
    m_pList->Clear();
    cltCommonLogic* c = ClientLogic();
    cltCharManager* cm = c ? MainManager<cltCharManager>(c) : nullptr;
    for (SI32 i = 0; cm && i < m_siCount; ++i) {
        const sEntry& e = m_Entries[i];
        // A collected character may be gone by now; the test also protects the GetChar call below,
        // whose result is used unchecked.
        if (!cm->IsValidCharId(e.siId)) continue;
        if (cltCharClient* person = cm->GetCharClient(e.siId)) person->SetBlinkState(1);
        if (askNames && !e.szName[0]) {
            sCharNameRequest body{cm->GetChar(e.siId)->GetCharUnique()};
            DialogHost().SendRequest<GAMEMSG_REQUEST_CHARLIST_INFO>(body);
            continue;
        }
        sListBoxItem row;
        row.SetText(0, e.szName);
        row.siImageKind[0] = kPersonIconKind;
        row.siImageFrame[0] = static_cast<SI16>(e.siKind - kFirstPersonKindFrame);
        // Skipped entries shift the rows: if entry 0 is skipped, entry 1 stands in row 0 and
        // carries 1 here.
        row.siData[0] = i;
        m_pList->AddItem(&row);
    }
    m_pList->Refresh();
}

bool CNCharListDlg::OpenMenuFor(SI32 row) {
    if (!m_pList || row < 0) return false;
    // Empty text covers a missing row as well as a row filled without a name; neither opens a
    // menu.
    const char* text = m_pList->GetText(static_cast<SI16>(row), 0);
    if (!text || !*text) return false;
    const SI32 index = m_pList->GetItemData(static_cast<SI16>(row), 0);
    cltCommonLogic* c = ClientLogic();
    cltCharManager* cm = c ? MainManager<cltCharManager>(c) : nullptr;
    if (!cm || index < 0 || index >= m_siCount) return false;
    const SI32 id = m_Entries[index].siId;
    const cltCharCommon* person = cm->GetChar(id);
    auto* menu = DialogHost().OpenDialogFace<cltCharMenuFace>(DLG_CHARMENU);
    if (!menu) return false;
    const bool shopOpen = person && person->uiPersonalShop[0] != 0;
    menu->Open(id, cm->GetCharUnique(id), MenusHost().GetMouseX() - 10, MenusHost().GetMouseY() - 40, shopOpen);
    return true;
}

void CNCharListDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        Show(false);
        return;
    }
    if (controlId != ID_LIST || !m_pList) return;
    if (event == EVENT_LISTBOX_SELECTION) {
        if (OpenMenuFor(m_pList->m_siSelectedRow)) Show(false);
    } else if (event == EVENT_LISTBOX_MOUSEOVER) {
        const SI32 row = m_pList->m_siHoverRow;
        if (!OpenMenuFor(row)) return;
        cltCommonLogic* c = ClientLogic();
        // Open has already placed the menu itself, so this move has to come after it. Row 5 with
        // the list scrolled by 3 puts the menu 2 * 22 = 44 pixels below the list's top, and the
        // size Open gave it is kept.
        if (CDialogBase* menu = c ? DialogHost().GetDialog(DLG_CHARMENU) : nullptr)
            menu->SetRect(static_cast<SI16>(m_siX + m_siWidth),
                          static_cast<SI16>(m_siY + (row - m_pList->GetScrollPos()) * kRowHeight), menu->m_siWidth,
                          menu->m_siHeight);
    }
}

/*
 * Puts two small windows over the whisper store that SocialHost hands out: one edits the auto
 * answer text and its switch, the other lists the refused names and removes the chosen one. Each
 * Create builds a frame and then its controls, from the layout where that works and from
 * coordinates in code where it doesn't. The store is fetched afresh for each use and checked for
 * null, so the windows also open without one. Input arrives through a static callback that
 * forwards to OnEvent. Nothing typed reaches the store before submit, while a removal takes effect
 * at once and redraws the list.
 */
#include "dialogs/social/chat/CNWhisperStoreDlgs.h"

#include "NLib/NTextMgr.h"
#include "client/faces/SocialHost.h"
#include "client/requests/cltPrivateChatManager.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"
#include "platform/CodePage.h"

namespace {

constexpr const char* kAutoAnswerLayout = "NInterface/Data/NPrivateChatDlg/DLG_NAutoAnswer.ddf";
constexpr const char* kAutoAnswerEntry = "dialog_autoanswer";
constexpr const char* kRejectLayout = "NInterface/Data/NPrivateChatDlg/DLG_NPrivateChatReject.ddf";
constexpr const char* kRejectEntry = "dialog_PrivateChatReject";
constexpr SI32 TEXT_REJECT_COLUMN = 3413;
constexpr SI32 kFormatCentred = 37;
constexpr UI32 kFormatLeft = 36;

cltPrivateChatManager* Store() {
    return SocialHost().GetPrivateChats();
}

// The dialog from its layout, or a plain frame in code where there is none.
CInterfaceFactory& Build(CInterfaceFactory& factory, CDialogBase* dialog, SI16 id, const char* layout,
                         const char* entry, DialogCallback callback, SI16 width, SI16 height) {
    // The chain stops at the first step that fails, so a missing file, a missing entry or a
    // refused dialog all end in the plain frame. The factory is handed back in either case,
    // because Control asks it for each control next.
    if (!(factory.LoadFile(layout) && factory.GetEntry(factory.FindEntry(entry)) &&
          factory.CreateDialog(dialog, id, entry, callback, true)))
        dialog->CreateDialog(id, DIALOG_KIND_TOP, nullptr, callback, "", "", 0, true, 9, 100, 100, width, height, true,
                             true, true, 0);
    return factory;
}

// The fallback is chosen per control, not per dialog: make runs only when the factory can't create
// the named control, so one window can mix controls from the layout with controls placed in code.
// The id given to make's Create must equal the one passed here, or OnEvent would not recognise the
// control.
template <class T, class Make>
std::unique_ptr<T> Control(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name, Make make) {
    auto control = std::make_unique<T>(dialog);
    if (!factory.CreateController(control.get(), id, name, 0)) make(*control);
    return control;
}

}  // namespace

// ---- CNAutoAnswerDlg ----

CNAutoAnswerDlg::CNAutoAnswerDlg() = default;

// The controls go in this fixed order, while the dialog they were constructed with still exists.
CNAutoAnswerDlg::~CNAutoAnswerDlg() {
    m_pLabel.reset();
    m_pInput.reset();
    m_pUse.reset();
    m_pSubmit.reset();
    m_pCancel.reset();
}

// The callback is static and gets only the base pointer; the checked cast finds the object again,
// and a dialog of another type is ignored.
void CNAutoAnswerDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNAutoAnswerDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNAutoAnswerDlg::Create() {
    // The flag is never cleared, so an object is built once; showing the window again after
    // DeleteDialog takes a new object.
    if (m_bBuilt) return;
    m_bBuilt = true;
    CInterfaceFactory factory;
    Build(factory, this, kIndex, kAutoAnswerLayout, kAutoAnswerEntry, &Callback, 240, 140);
    m_pLabel = Control<CStaticText>(this, factory, ID_LABEL, "statictext_NONAME1",
                                    [](CStaticText& c) { c.Create(ID_LABEL, nullptr, nullptr, 0, false, 0, 10, 25, 220, 18, 220, 18); });
    m_pInput = Control<CEditBox>(this, factory, ID_INPUT, "editbox_input", [](CEditBox& c) {
        c.Create(ID_INPUT, nullptr, nullptr, 0, false, 0, 10, 45, 220, 40, 220, 40, true, false, 14, 100);
    });
    m_pUse = Control<CCheckBox>(this, factory, ID_USE, "checkbox_use",
                                [](CCheckBox& c) { c.Create(ID_USE, nullptr, nullptr, 0, false, 0, 10, 90, 100, 18, 100, 18); });
    m_pSubmit = Control<CButton>(this, factory, ID_SUBMIT, "button_submit",
                                 [](CButton& c) { c.Create(ID_SUBMIT, nullptr, nullptr, 0, false, 1, 110, 112, 55, 20, 55, 20); });
    m_pCancel = Control<CButton>(this, factory, ID_CANCEL, "button_cancel",
                                 [](CButton& c) { c.Create(ID_CANCEL, nullptr, nullptr, 0, false, 1, 175, 112, 55, 20, 55, 20); });
    // This comes last because both controls must exist before they can take the stored values.
    // Without a store they stay as created.
    if (cltPrivateChatManager* store = Store()) {
        m_pInput->SetText(store->GetAutoAnswerText());
        m_pUse->SetCheck(store->IsAutoAnswerOn(), 12, true);
    }
}

void CNAutoAnswerDlg::OnEvent(SI32 event, SI32 controlId) {
    switch (controlId) {
        // Id 0 deletes the dialog whatever the event is, while the two buttons act on event 0
        // only.
        case 0: DeleteDialog(); return;
        case ID_SUBMIT:
            if (event == 0) Apply();
            return;
        case ID_CANCEL:
            if (event == 0) DeleteDialog();
            return;
        default: return;
    }
}

void CNAutoAnswerDlg::Apply() {
    if (cltPrivateChatManager* store = Store()) {
        // The zeroed buffer is a terminated string from the start, so a missing box or a null text
        // stores an empty answer instead of leaving the old one in place. CopyText is given the
        // buffer's size as its bound.
        char text[cltPrivateChatManager::kAutoAnswerSize] = {};
        if (const char* typed = m_pInput ? m_pInput->GetText() : nullptr) platform::CopyText(text, sizeof text, typed);
        store->SetAutoAnswerText(text);
        store->SetAutoAnswerOn(m_pUse && m_pUse->IsChecked());
    }
    // Deletion comes after the last read of the controls and happens without a store too, so
    // submit always closes the window.
    DeleteDialog();
}

// ---- CNPrivateChatRejectDlg ----

CNPrivateChatRejectDlg::CNPrivateChatRejectDlg() = default;

CNPrivateChatRejectDlg::~CNPrivateChatRejectDlg() {
    m_pName.reset();
    m_pRemove.reset();
    m_pList.reset();
}

void CNPrivateChatRejectDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNPrivateChatRejectDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNPrivateChatRejectDlg::Create() {
    // Create doubles as the toggle: called on a built object it deletes the dialog and builds
    // nothing.
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    m_bBuilt = true;
    CInterfaceFactory factory;
    Build(factory, this, kIndex, kRejectLayout, kRejectEntry, &Callback, 205, 260);
    m_pName = Control<CStaticText>(this, factory, ID_NAME, "statictext_Name",
                                   [](CStaticText& c) { c.Create(ID_NAME, nullptr, nullptr, 0, false, 0, 10, 210, 120, 18, 120, 18); });
    m_pRemove = Control<CButton>(this, factory, ID_REMOVE, "button_Cancel",
                                 [](CButton& c) { c.Create(ID_REMOVE, nullptr, nullptr, 0, false, 1, 140, 210, 55, 20, 55, 20); });
    m_pList = Control<CListBox>(this, factory, ID_LIST, "listbox_PrivateChatRejectList", [](CListBox& c) {
        c.Create(ID_LIST, nullptr, 0, false, 0, 10, 25, 185, 180, 185, 180, false, false, true, false, 18, false, 0);
    });
    // The single column is as wide as the list made in code, 185, so a name has the whole row.
    m_pList->SetColumn(0, 185, GetTxtFromMgr(TEXT_REJECT_COLUMN));
    // the names left-aligned on one line, without grid lines
    m_pList->m_uiTextFormat = kFormatLeft;
    m_pList->m_bGrid = false;
    m_pList->SetBorder(true);
    m_pList->SetBackground(true);
    Refresh();
}

// Rebuilds the rows from the store and empties the name field with them, so the field can't go on
// showing a name that was just removed.
void CNPrivateChatRejectDlg::Refresh() {
    if (!m_pList) return;
    m_pName->SetText("", kFormatCentred);
    m_pList->Clear();
    if (const cltPrivateChatManager* store = Store())
        for (SI32 i = 0; i < cltPrivateChatManager::kRejectCount; ++i) {
            const char* name = store->GetReject(i);
            // Empty slots give no row, so a row number is not a slot number: with slots "A",
            // empty, "B", the name "B" is in row 1 but slot 2. Removal therefore goes by name.
            if (!name[0]) continue;
            sListBoxItem row;
            row.SetText(0, name);
            m_pList->AddItem(&row);
        }
    m_pList->Refresh();
}

void CNPrivateChatRejectDlg::OnEvent(SI32, SI32 controlId) {
    SI16 row = -1, column = -1;
    switch (controlId) {
        case 0: DeleteDialog(); return;
        case ID_LIST:
            m_pList->GetSelectedIndex(&row, &column);
            // The field holds the name that ID_REMOVE will pass on. A row of -1 means no selection
            // and leaves the field as it was.
            if (row >= 0) m_pName->SetText(m_pList->GetText(row, 0), kFormatCentred);
            return;
        case ID_REMOVE: {
            m_pList->GetSelectedIndex(&row, &column);
            cltPrivateChatManager* store = Store();
            if (row < 0 || !store) return;
            // The row only proves that something is selected; the name comes from the field filled
            // by the list's event. Refresh must follow, since the list holds its own rows and
            // doesn't watch the store.
            store->RemoveReject(m_pName->GetText());
            Refresh();
            return;
        }
        default: return;
    }
}

/*
 * Runs the two present windows: one pages through received presents, the other reads or writes
 * thank-you notes. Received data is cut to fixed lengths, stored in the dialog's list and shown
 * through a 1-based page number. Showing a present also remembers its kind and names, which the
 * answer button hands to the writing window. That window sends them with the typed note and then
 * closes. Each Create must run before its texts can be shown, because the show methods need the
 * controls.
 */
#include "dialogs/menus/present/CNPresentDlgs.h"

#include <cstdio>
#include <cstring>

#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MenusHost.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "common/protocol/Msg6800Present.h"
#include "common/protocol/SentBodies.h"
#include "dialogs/menus/bars/MenuWindowSupport.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"
#include "common/records/DialogIndexMall.h"

namespace {

constexpr char kGetLayout[] = "NInterface/Data/NGetPresentDlg/DLG_NGetPresent.ddf";
constexpr char kThanksLayout[] = "NInterface/Data/NGetPresentDlg/DLG_NThanksPresent.ddf";
constexpr SI32 kTextItemPresent = 6098, kTextSenderPresent = 8652;
constexpr SI32 kTextWriteTitle = 6121, kTextReadTitle = 6122, kTextCounter = 6123;
constexpr SI32 kTextSend = 6103, kTextClose = 3889;
constexpr SI32 kFormatCentred = 37;
constexpr size_t kLineSize = 256;
// Counts the terminator, as the size argument of Cut does.
constexpr size_t kNameSize = 20;  // 19 characters kept

// Makes a control from the loaded layout's entry; when the factory can't, make creates it at a
// fixed place. Either way the caller gets a non-null control and owns it.
template <class T, class Make>
std::unique_ptr<T> Bind(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name, Make make) {
    auto control = std::make_unique<T>(dialog);
    if (!factory.CreateController(control.get(), id, name, 0)) make(*control);
    return control;
}

std::unique_ptr<CButton> MakeButton(CDialogController* d, CInterfaceFactory& f, SI16 id, const char* name, SI16 x,
                                    SI16 y) {
    return Bind<CButton>(d, f, id, name, [=](CButton& b) { b.Create(id, "", nullptr, 0, false, 0, x, y, 60, 20, 60, 20); });
}

std::unique_ptr<CStaticText> MakeStatic(CDialogController* d, CInterfaceFactory& f, SI16 id, const char* name, SI16 x,
                                        SI16 y, SI16 w, SI16 h) {
    return Bind<CStaticText>(d, f, id, name, [=](CStaticText& s) { s.Create(id, "", nullptr, 0, false, 0, x, y, w, h, w, h); });
}

std::unique_ptr<CImageStatic> MakeImage(CDialogController* d, CInterfaceFactory& f, SI16 id, const char* name, SI16 x,
                                        SI16 y) {
    return Bind<CImageStatic>(d, f, id, name, [=](CImageStatic& s) { s.Create(id, nullptr, 0, false, 0, x, y, 60, 60, 60, 60); });
}

// Keeps at most size - 1 bytes, so size 20 keeps up to 19. SafeCutLength picks the actual cut,
// which is why the text isn't simply chopped here. Null becomes an empty string.
std::string Cut(const char* text, size_t size) {
    if (!text) return {};
    return std::string(text, platform::SafeCutLength(text, std::strlen(text), size - 1));
}

// Returns an empty string instead of null when there is no client or no text, so the result can go
// straight into FormatDataText.
const char* KindText(SI32 kind) {
    const cltCommonLogic* c = ClientLogic();
    const char* text = c ? MenusHost().GetKindTextByArea(kind) : nullptr;
    return text ? text : "";
}

void Build(CDialogBase* dialog, CInterfaceFactory& factory, const char* file, const char* entry, SI16 id,
           DialogCallback callback, SI16 width, SI16 height) {
    // The && makes the dialog creation wait for a loaded file; if either step fails, a plain
    // window at (200, 150) with the given size takes its place and uses the same callback.
    if (!(factory.LoadFile(file) && factory.CreateDialog(dialog, id, entry, callback, true)))
        dialog->CreateDialog(id, DIALOG_KIND_TOP, nullptr, callback, "", "", 0, true, 9, 200, 150, width, height, true,
                             true, true, 0);
}

}  // namespace

// ---- CNGetPresentDlg ----

CNGetPresentDlg::CNGetPresentDlg() = default;
CNGetPresentDlg::~CNGetPresentDlg() = default;

void CNGetPresentDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    // The callback is static, so the dialog pointer is cast back to reach the members; a dialog of
    // another type is ignored.
    if (auto* self = dynamic_cast<CNGetPresentDlg*>(dialog)) self->OnControl(event, controlId);
}

void CNGetPresentDlg::Create() {
    // A second call must not build the controls again over the ones in use.
    if (m_bCreated) return;
    CInterfaceFactory factory;
    Build(this, factory, kGetLayout, "dialog_NGetPresent", kIndex, &Callback, 300, 320);
    m_pMessage = MakeStatic(this, factory, ID_MESSAGE, "statictext_NONAME1", 10, 110, 280, 100);
    m_pLine = MakeStatic(this, factory, ID_LINE, "statictext_NONAME2", 10, 215, 280, 40);
    m_pPage = MakeStatic(this, factory, ID_PAGE, "statictext_Page", 120, 260, 60, 18);
    m_pPicture = MakeImage(this, factory, ID_PICTURE, "imagestatic_NONAME1", 120, 30);
    m_pMall = MakeButton(this, factory, ID_MALL, "button_NONAME1", 10, 290);
    m_pClose = MakeButton(this, factory, ID_CLOSE, "button_NONAME2", 230, 290);
    m_pAnswer = MakeButton(this, factory, ID_ANSWER, "button_NONAME3", 120, 290);
    m_pPrev = MakeButton(this, factory, ID_PREV, "button_Pre", 60, 260);
    m_pNext = MakeButton(this, factory, ID_NEXT, "button_Next", 180, 260);
}

// Cuts the texts, appends the present at the end and redraws the open page without moving to the
// new one. With page 1 of one present open, a second present changes the counter from 1/1 to 1/2
// and page 1 stays.
void CNGetPresentDlg::AddPresent(SI32 kind, const char* sender, const char* message, const char* item, SI32 value,
                                 SI32 frame, const char* secondName) {
    sPresent p;
    p.siKind = kind;
    p.strSender = Cut(sender, 20);
    p.strMessage = Cut(message, 200);
    p.strItem = Cut(item, 50);
    p.siValue = value;
    p.siFrame = frame;
    p.strSecondName = Cut(secondName, 20);
    m_presents.push_back(std::move(p));
    ShowPage();
}

void CNGetPresentDlg::ShowPage() {
    // m_pLine stands for the whole set of controls, which Create makes together. A present added
    // before Create is stored but not drawn.
    if (m_presents.empty() || !m_pLine) return;
    const SI32 count = GetCount();
    // A page outside 1..count falls back to the first, which keeps the index below valid.
    if (m_siPage < 1 || m_siPage > count) m_siPage = 1;
    const sPresent& p = m_presents[static_cast<size_t>(m_siPage - 1)];
    m_pPicture->m_siImageFrame = static_cast<SI16>(p.siFrame);
    char text[kLineSize];
    std::snprintf(text, sizeof text, "%d/%d", static_cast<int>(m_siPage), static_cast<int>(count));
    m_pPage->SetText(text, kFormatCentred);
    // Cleared because the buffer still holds the page counter; with neither an item nor a sender
    // the line must be empty.
    text[0] = 0;
    // An item name selects the full line with kind, sender, item and value. Without one, the
    // sender alone is named.
    if (!p.strItem.empty())
        FormatDataText(text, sizeof text, GetTxtFromMgr(kTextItemPresent),
                       {KindText(p.siKind), p.strSender.c_str(), p.strItem.c_str(), p.siValue});
    else if (!p.strSender.empty())
        FormatDataText(text, sizeof text, GetTxtFromMgr(kTextSenderPresent), {p.strSender.c_str()});
    m_pLine->SetText(text, TEXTFORMAT_KEEP);
    m_pMessage->SetText(p.strMessage.c_str(), TEXTFORMAT_KEEP);
    // The answer button works from these copies, so they must follow the page on show.
    m_siKind = static_cast<SI16>(p.siKind);
    m_strSecondName = Cut(p.strSecondName.c_str(), kNameSize);
    m_strSender = Cut(p.strSender.c_str(), kNameSize);
}

void CNGetPresentDlg::OnControl(SI32 event, SI32 controlId) {
    cltCommonLogic* c = ClientLogic();
    // Control 0 closes the window whatever the event is, so it is tested before the click filter.
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    switch (controlId) {
        case ID_PREV:
            // Stops at page 1; the redraw then shows the same present again.
            if (m_siPage > 1) --m_siPage;
            ShowPage();
            return;
        case ID_NEXT:
            if (m_siPage < GetCount()) ++m_siPage;
            ShowPage();
            return;
        case ID_MALL: {
            if (!c) return;
            // The mall manager dialog is created before the request goes out, unless it is already
            // there.
            if (!DialogHost().GetDialog(DLG_ITEMMALLMANAGER1)) DialogHost().CreateInterface(DLG_ITEMMALLMANAGER1, false);
            const SI32 page = 1;
            // The request asks for page 1 of the item list.
            cltMsg msg = RequestMsg<GAMEMSG_REQUEST_ITEMMALLITEMLIST>(page);
            c->SendMsg(msg);
            return;
        }
        case ID_CLOSE: DeleteDialog(); return;
        case ID_ANSWER: {
            // An answer needs a kind within 1..4, a sender and a second name. A present lacking
            // one of them can't be answered, and the click does nothing.
            if (!c || m_strSender.empty() || m_strSecondName.empty() || m_siKind < 1 || m_siKind > 4) return;
            if (!DialogHost().GetDialog(CNThanksPresentDlg::kWriteIndex)) DialogHost().CreateInterface(CNThanksPresentDlg::kWriteIndex, false);
            // Looked up again after the creation above, so a dialog that could not be made is
            // skipped. The sender of the present becomes the receiver of the note.
            if (auto* thanks = dynamic_cast<CNThanksPresentDlg*>(DialogHost().GetDialog(CNThanksPresentDlg::kWriteIndex)))
                thanks->OpenWrite(m_siKind, m_strSender.c_str(), m_strSecondName.c_str());
            return;
        }
        default: return;
    }
}

// ---- CNThanksPresentDlg ----

CNThanksPresentDlg::CNThanksPresentDlg() = default;
CNThanksPresentDlg::~CNThanksPresentDlg() = default;

void CNThanksPresentDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNThanksPresentDlg*>(dialog)) self->OnControl(event, controlId);
}

void CNThanksPresentDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    Build(this, factory, kThanksLayout, "dialog_NThanksPresent", kReadIndex, &Callback, 300, 300);
    m_pNote = Bind<CEditBox>(this, factory, ID_NOTE, "editbox_NONAME1", [](CEditBox& e) {
        // Used when the layout has no edit box entry: a 280 x 120 box at (10, 100).
        e.Create(ID_NOTE, "", nullptr, 0, false, 0, 10, 100, 280, 120, 280, 120, true, false);
    });
    m_pSend = MakeButton(this, factory, ID_SEND, "button_Send", 120, 270);
    m_pDecoration = MakeImage(this, factory, ID_DECORATION, "imagestatic_NONAME1", 120, 30);
    m_pPage = MakeStatic(this, factory, ID_PAGE, "statictext_page", 120, 240, 60, 18);
    m_pBytes = MakeStatic(this, factory, ID_BYTES, "statictext_byte", 200, 240, 90, 18);
    m_pPrev = MakeButton(this, factory, ID_PREV, "button_pre", 60, 240);
    m_pNext = MakeButton(this, factory, ID_NEXT, "button_next", 180, 240);
    // The same limit that Action shows in the counter and compares the length with.
    m_pNote->SetBufferSize(kNoteSize);
    m_bActionTimer = true;
}

// Turns the window into an empty form for one note: paging is hidden, the byte counter shown and
// the button labelled for sending. Create must have run, otherwise nothing changes.
void CNThanksPresentDlg::OpenWrite(SI32 kind, const char* receiver, const char* secondName) {
    if (!m_pNote) return;
    // ShowNote leaves the box read-only, so typing has to be enabled again here.
    m_pNote->SetReadOnly(false);
    m_pNote->Clear();
    m_pPrev->Show(false);
    m_pNext->Show(false);
    m_pPage->Show(false);
    m_pBytes->Show(true);
    m_siKind = kind;
    m_strReceiver = Cut(receiver, kNameSize);
    m_strSecondName = Cut(secondName, kNameSize);
    char title[kLineSize];
    FormatDataText(title, sizeof title, GetTxtFromMgr(kTextWriteTitle), {m_strReceiver.c_str()});
    SetTitle(title, kDialogTitleColor, 13, 0, 0);
    m_pSend->SetText(GetTxtFromMgr(kTextSend), kFormatCentred);
    // Makes the shared button send the note instead of closing the window.
    m_bWrite = true;
}

void CNThanksPresentDlg::AddNote(SI32 kind, const char* sender, const char* note) {
    // The newest note goes to the front, so page 1 is the latest: after A and then B, B is 1/2 and
    // A is 2/2.
    m_notes.push_front({kind, Cut(sender, 20), Cut(note, 200)});
    m_siPage = 1;
    ShowNote();
}

void CNThanksPresentDlg::ShowNote() {
    // Notes that arrive before Create are kept in the list and not drawn.
    if (m_notes.empty() || !m_pNote) return;
    const SI32 count = static_cast<SI32>(m_notes.size());
    if (m_siPage < 1 || m_siPage > count) m_siPage = 1;
    const sNote& n = m_notes[static_cast<size_t>(m_siPage - 1)];
    char text[kLineSize];
    std::snprintf(text, sizeof text, "%d/%d", static_cast<int>(m_siPage), static_cast<int>(count));
    m_pPage->SetText(text, kFormatCentred);
    m_siKind = n.siKind;
    m_strReceiver = n.strSender;
    // Read-only is lifted just for replacing the text, then set again so the player can't edit a
    // received note.
    m_pNote->SetReadOnly(false);
    m_pNote->SetText(n.strNote.c_str());
    m_pNote->SetReadOnly(true);
    FormatDataText(text, sizeof text, GetTxtFromMgr(kTextReadTitle), {n.strSender.c_str(), KindText(n.siKind)});
    SetTitle(text, kDialogTitleColor, 13, 0, 0);
    m_pSend->SetText(GetTxtFromMgr(kTextClose), kFormatCentred);
    // In this mode the shared button only closes the window.
    m_bWrite = false;
}

// Rebuilds the length counter from the edit box. A length of exactly 200 keeps the normal colour;
// 201 switches to kLongColor.
void CNThanksPresentDlg::Action() {
    if (!m_pNote || !m_pBytes) return;
    const SI32 length = m_pNote->GetLength();
    char text[kLineSize];
    FormatDataText(text, sizeof text, GetTxtFromMgr(kTextCounter), {length, kNoteSize});
    m_pBytes->m_uiTextColor = length > kNoteSize ? kLongColor : kEnabledTextColor;
    m_pBytes->SetText(text, TEXTFORMAT_KEEP);
    m_pBytes->Refresh();
}

void CNThanksPresentDlg::OnControl(SI32 event, SI32 controlId) {
    switch (controlId) {
        case 0: DeleteDialog(); return;
        case ID_SEND: {
            if (event != EVENT_BUTTON_CLICKED) return;
            // While reading, the button is the close button and nothing is sent.
            if (!m_bWrite) {
                DeleteDialog();
                return;
            }
            cltCommonLogic* c = ClientLogic();
            // With a missing client, a kind outside 1..4 or an empty name the window stays open,
            // so the typed text isn't lost.
            if (!c || m_siKind < 1 || m_siKind > 4 || m_strReceiver.empty() || m_strSecondName.empty()) return;
            // Zeroed first, so the bytes after each copied text go out as zeros. Each copy below
            // is bounded by its field's size.
            sMsgPresentAnswer body = {};
            body.siKind = static_cast<SI16>(m_siKind);
            platform::CopyText(body.szReceiver, sizeof body.szReceiver, m_strReceiver.c_str());
            platform::CopyText(body.szSecondName, sizeof body.szSecondName, m_strSecondName.c_str());
            platform::CopyText(body.szNote, sizeof body.szNote, m_pNote->GetText());
            cltMsg msg = RequestMsg<GAMEMSG_REQUEST_PRESENT_ANSWER>(body);
            c->SendMsg(msg);
            // Closes as soon as the message is handed over, without waiting for a reply.
            DeleteDialog();
            return;
        }
        case ID_PREV:
        case ID_NEXT:
            if (event != EVENT_BUTTON_CLICKED) return;
            // Both buttons share this path. At either end the number stays put and the same note
            // is drawn again.
            if (controlId == ID_PREV && m_siPage > 1) --m_siPage;
            if (controlId == ID_NEXT && m_siPage < static_cast<SI32>(m_notes.size())) ++m_siPage;
            ShowNote();
            return;
        default: return;
    }
}

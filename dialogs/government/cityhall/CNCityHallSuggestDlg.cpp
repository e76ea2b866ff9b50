/*
 * Runs two dialogs that take typed text and send it to the server. The suggestion goes through a
 * confirmation box: Suggest hands the name over as the box's data and RetMsgBox builds the request
 * from that data, so the dialog keeps no copy of its own. The structure message has no such step;
 * SetMessage checks the text, masks it, sends it and closes the dialog.
 */
#include "dialogs/government/cityhall/CNCityHallSuggestDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "NLib/CWordFilter.h"
#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/protocol/Msg1100CityHallPages.h"
#include "common/records/DateMoney.h"
#include "common/systems/cltCityHallManager.h"
#include "dialogs/base/side/SidePlacement.h"
#include "dialogs/government/cityhall/CNCityhallResidentDlg.h"
#include "dialogs/government/cityhall/CityhallRequests.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CStaticText.h"

namespace {

// Null without a client; both users then go on with the text unmasked.
const CWordFilter* WordFilter() {
    cltCommonLogic* client = ClientLogic();
    return client ? MainManager<CWordFilter>(client) : nullptr;
}

}  // namespace

// ---- the suggestion ----

CNCityHallSuggestDlg::~CNCityHallSuggestDlg() { m_controls.Clear(); }

void CNCityHallSuggestDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNCityHallSuggestDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNCityHallSuggestDlg::Create() {
    CInterfaceFactory f;
    if (!cityhall::OpenAt(this, f, kLayoutFile, kDialogName, kIndex, &Callback, 0, sideplace::kTop)) return;
    // against the play area's right edge, as the other side dialogs: the large screen's edge would
    // leave it past the small screen's
    m_siX = static_cast<SI16>(sideplace::RightEdge() - sideplace::EntryWidth(f, kDialogName));
    m_controls.Make<CStaticText>(f, this, ID_CHIEF, "statictext_chief");
    m_controls.Make<CStaticText>(f, this, ID_CANDIDATE_LABEL, "statictext_cityhall_candidate");
    m_controls.Make<CStaticText>(f, this, ID_CONFIRM, "statictext_confirm");
    m_controls.Make<CButton>(f, this, ID_SUGGEST, "button_suggest");
    m_controls.Make<CEditBox>(f, this, ID_EXPLAIN, "editbox_explain");
    char explain[1024];
    std::snprintf(explain, sizeof explain, "%s\r\n%s\r\n%s\r\n%s\r\n%s", GetTxtFromMgr(10046), GetTxtFromMgr(4990),
                  GetTxtFromMgr(4991), GetTxtFromMgr(4992), GetTxtFromMgr(4993));
    m_controls.SetText(ID_EXPLAIN, explain);
    auto* name = m_controls.Make<CEditBox>(f, this, ID_NAME, "editbox_CANDIDATURE");
    name->SetBufferSize(kNameLength + 1);
}

void CNCityHallSuggestDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    if (event == EVENT_BUTTON_CLICKED && controlId == ID_SUGGEST) Suggest();
}

// An empty name ends here without a message, and so does a missing client. Nothing is sent yet, as
// the request waits for the answer to the box.
void CNCityHallSuggestDlg::Suggest() {
    cltCommonLogic* client = ClientLogic();
    auto* box = m_controls.Get<CEditBox>(ID_NAME);
    const char* typed = box ? box->GetText() : nullptr;
    if (!client || !typed || !typed[0]) return;
    char name[kNameLength] = {};
    // At most 31 bytes go into the zeroed array, so the name is always terminated and a longer one
    // is cut.
    std::strncpy(name, typed, sizeof name - 1);
    const cltCityHallManager* hall = cityhall::Hall();
    cltDate due;
    // The chief's date plus twelve months is the turning point: before that day the box asks with
    // text 8620, from that day on with text 1596.
    if (hall) due.MakeFromWord(static_cast<UI32>(hall->clOpenStrInfo.CityHall()->siChiefDate));
    due.AddMonth(kChiefMonths);
    char question[512] = {};
    ministry::FormatText(question, sizeof question, ministry::Today() < due.GetDateVary() ? 8620 : 1596, {name});
    sMsgBox msgBox{};
    msgBox.Set(this, GetTxtFromMgr(1597), question, 1, MSG_SUGGEST);
    // All 32 bytes of the array go along as the box's data and come back as the data of RetMsgBox.
    DialogHost().PushMsgBox(&msgBox, reinterpret_cast<const UI8*>(name), sizeof name);
}

void CNCityHallSuggestDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (!ok || msgNumber != MSG_SUGGEST || !data || dataLength < 1) return;
    sMeetingSuggest body{};
    // The length is bounded by dataLength, so the name is read correctly even if its bytes hold no
    // terminator. The copy then leaves the last byte of the zeroed field untouched, which
    // terminates szName.
    const size_t length = ::strnlen(reinterpret_cast<const char*>(data), static_cast<size_t>(dataLength));
    std::memcpy(body.szName, data, std::min(length, sizeof body.szName - 1));
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_GENERALMEETINGSUGGEST>(body);
}

// ---- the structure message ----

CNStructureMessageDlg::~CNStructureMessageDlg() { m_controls.Clear(); }

void CNStructureMessageDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNStructureMessageDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNStructureMessageDlg::Create() {
    CInterfaceFactory f;
    if (!cityhall::OpenSide(this, f, kLayoutFile, kDialogName, kIndex, &Callback)) return;
    auto* message = m_controls.Make<CEditBox>(f, this, ID_MESSAGE, "editbox_message");
    // The box is given more room than the 255 characters that may be sent, so the limit is kept by
    // SetMessage and not by the box.
    message->SetBufferSize(kBufferSize);
    m_controls.Make<CButton>(f, this, ID_SET, "button_set");
    m_controls.Make<CButton>(f, this, ID_CLOSE, "button_close");
    if (const cltCityHallManager* hall = cityhall::Hall()) {
        // One byte longer than the hall's field and zeroed, so the text is terminated even when it
        // fills the field completely.
        char text[sizeof hall->clOpenStrInfo.szText + 1] = {};
        std::memcpy(text, hall->clOpenStrInfo.szText, sizeof hall->clOpenStrInfo.szText);
        // Masks the local copy; the hall's own record stays as it was received.
        if (const CWordFilter* filter = WordFilter()) filter->Filter(text);
        message->SetText(text);
    }
}

void CNStructureMessageDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0 || (event == EVENT_BUTTON_CLICKED && controlId == ID_CLOSE)) {
        DeleteDialog();
        return;
    }
    if (event == EVENT_BUTTON_CLICKED && controlId == ID_SET) SetMessage();
}

// A refused text leaves the dialog open, so it can be shortened and sent again; after sending, the
// dialog closes.
void CNStructureMessageDlg::SetMessage() {
    auto* box = m_controls.Get<CEditBox>(ID_MESSAGE);
    cltCommonLogic* client = ClientLogic();
    if (!box || !client) return;
    const char* text = box->GetText();
    const size_t length = text ? std::strlen(text) : 0;
    // 255 characters and the terminator fill the request's field exactly: they are sent
    if (length > static_cast<size_t>(kMaxLength) || box->LineIndexOfPos(box->GetCaret()) >= kMaxLines) {
        ministry::Notice(393, 8555);
        return;
    }
    sStructureMessage body{};
    body.siVillage = cityhall::HallVillage();
    body.siValue = 1;
    // An empty message is sent too: the zeroed field then stands for no text.
    if (length) std::memcpy(body.szText, text, length);
    // The masking comes after the length test and works on the request's copy, so what the box
    // shows does not change.
    if (const CWordFilter* filter = WordFilter()) filter->Filter(body.szText);
    DialogHost().SendRequest<GAMEMSG_REQUEST_STRUCTUREMESSAGE>(body);
    DeleteDialog();
}

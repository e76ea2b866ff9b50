/*
 * Asks the player to confirm the deletion of a character and sends the matching request to the
 * server. Create builds a hidden window from a layout file, Open fills in the question and
 * remembers the slot, and clicks arrive through the static Callback at OnEvent. OK copies the
 * typed text into m_szCode and sends a deletion or a reservation, depending on a country switch;
 * Cancel wipes the text. Create has to run before Open for the question to appear, because Open
 * writes into a control that Create makes.
 */
#include "dialogs/entry/CNDeleteCharDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/EntryHost.h"
#include "client/net/FrontProtocol.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/SentBodies.h"
#include "common/records/CharSlotInfo.h"
#include "dialogs/entry/CNSelectCharDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NDeleteCharDlg/DLG_NDeleteChar.ddf";
constexpr const char* kDialogEntry = "dialog_NDeleteChar";
constexpr SI32 kSwitchDeleteReserve = 69;
constexpr SI32 kQuestionText = 1889;
constexpr SI32 kFormatWordBreak = 20;

}  // namespace

CNDeleteCharDlg::CNDeleteCharDlg() = default;

CNDeleteCharDlg::~CNDeleteCharDlg() {
    // The typed confirmation text is overwritten so that it does not stay behind in freed memory.
    WipeBytes(m_szCode, sizeof m_szCode);
    // the controls leave the dialog's list before the dialog goes
    m_pCancel.reset();
    m_pOk.reset();
    m_pCode.reset();
    for (auto& text : m_pTexts) text.reset();
    m_pQuestion.reset();
}

void CNDeleteCharDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    // A dialog of another type, or null, fails the cast and its event is dropped.
    if (auto* self = dynamic_cast<CNDeleteCharDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

void CNDeleteCharDlg::Create() {
    if (m_bCreated) return;
    cltCommonLogic* client = ClientLogic();
    CInterfaceFactory factory;
    bool built = false;
    // The layout must load and hold the entry before CreateDialog is tried; a failure on the way
    // leaves built false and leads to the fallback frame.
    if (factory.LoadFile(kLayout) && factory.GetEntry(factory.FindEntry(kDialogEntry)))
        built = factory.CreateDialog(this, kIndex, kDialogEntry, &Callback, false);
    if (!built)  // without a layout: a plain frame
        CDialogBase::CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 0, 0, 300, 200,
                                  true, true, true, 0);
    const SI32 mode = client ? DialogHost().GetScreenMode() : 0;
    // Other modes, and a missing client (mode 0), keep the position the dialog got on creation.
    if (mode == 1) SetRect(325, 200, m_siWidth, m_siHeight);
    else if (mode == 2 || mode == 4) SetRect(405, 150, m_siWidth, m_siHeight);

    m_pQuestion = std::make_unique<CStaticText>(this);
    factory.CreateController(m_pQuestion.get(), ID_QUESTION, "statictext_NONAME1", 0);
    char name[32];
    for (SI32 i = 0; i < 4; ++i) {
        m_pTexts[i] = std::make_unique<CStaticText>(this);
        // Names and ids run in step: i = 0 gives statictext_NONAME2 with id 1204, i = 3 gives
        // statictext_NONAME5 with id 1207. NONAME1 is the question.
        std::snprintf(name, sizeof name, "statictext_NONAME%d", static_cast<int>(i + 2));
        factory.CreateController(m_pTexts[i].get(), static_cast<SI16>(ID_TEXT2 + i), name, 0);
    }
    m_pCode = std::make_unique<CEditBox>(this);
    m_pOk = std::make_unique<CButton>(this);
    m_pCancel = std::make_unique<CButton>(this);
    factory.CreateController(m_pCode.get(), ID_CODE, "editbox_NONAME1", 0);
    factory.CreateController(m_pOk.get(), ID_OK, "button_NONAME1", 0);
    factory.CreateController(m_pCancel.get(), ID_CANCEL, "button_NONAME2", 0);
    m_pCode->SetPassword(true);
    // In these areas the box is hidden but still exists, so OnEvent reads it as usual and the
    // request keeps its form.
    if (pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_English | ConstServiceArea_QZTChina |
                                                   ConstServiceArea_Europe))
        m_pCode->Show(false);
    m_pTexts[0]->m_uiTextFormat = kFormatWordBreak;
    Show(false);
}

void CNDeleteCharDlg::Open(const char* name, const char* levelText, SI32 slot) {
    // Drops the answer to an earlier question, so GetCode and IsCodeTaken do not report it for the
    // new slot.
    WipeBytes(m_szCode, sizeof m_szCode);
    m_bTaken = false;
    Show(true);
    char text[512] = {};
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(kQuestionText), "char", name ? name : "", "level",
                     levelText ? levelText : "");
    if (m_pQuestion) m_pQuestion->SetText(text, kFormatWordBreak);
    // The slot is stored unchecked; OnEvent tests its range before sending.
    m_siSlot = slot;
}

void CNDeleteCharDlg::ReopenSelect() const {
    cltCommonLogic* client = ClientLogic();
    auto* select = client ? dynamic_cast<CNSelectCharDlg*>(DialogHost().GetDialog(CNSelectCharDlg::kIndex)) : nullptr;
    if (select && !select->IsShown()) select->Open();
}

void CNDeleteCharDlg::OnEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (event != EVENT_BUTTON_CLICKED || !m_pCode) return;
    cltCommonLogic* client = ClientLogic();
    if (controlId == ID_OK) {
        const char* typed = m_pCode->GetText();
        // The text is copied before Clear empties the box it came from.
        platform::CopyText(m_szCode, sizeof m_szCode, typed ? typed : "");
        m_bTaken = true;
        m_pCode->Clear();
        Show(false);
        // Without a client, or with a slot outside 0 to MAX_CHAR_SLOT - 1, the dialog has closed
        // but nothing is sent. The check also guards the slot lookup and the casts to UI8 below.
        if (!client || m_siSlot < 0 || m_siSlot >= MAX_CHAR_SLOT) return;
        if (client->IsCountrySwitch(kSwitchDeleteReserve)) {
            // A deletion time with a year above 0 counts as already reserved, so no second request
            // goes out.
            if (EntryHost().GetCharSlotInfo(m_siSlot)->stDelTime.wYear > 0) return;
            sDeleteCharReserveRequest body{};
            body.uiSlot = static_cast<UI8>(m_siSlot);
            // The length is that of the body's field, so m_szCode must stay at least as long as
            // szCode.
            std::memcpy(body.szCode, m_szCode, sizeof body.szCode);
            body.siMode = 1;
            cltMsg msg = RequestMsg<GAMEMSG_REQUEST_DELETECHAR_RESERVE>(body);
            client->SendMsg(msg);
            // The selection is dropped before the select dialog opens. Unlike ReopenSelect, this
            // path calls Open even when that dialog is already shown.
            EntryHost().SetSelectedCharSlot(-1);
            if (auto* select = dynamic_cast<CNSelectCharDlg*>(DialogHost().GetDialog(CNSelectCharDlg::kIndex)))
                select->Open();
            return;
        }
        sDeleteCharRequest body{};
        body.uiSlot = static_cast<UI8>(m_siSlot);
        std::memcpy(body.szCode, m_szCode, sizeof body.szCode);
        cltMsg msg = RequestMsg<GAMEMSG_REQUEST_DELETECHAR>(body);
        client->SendMsg(msg);
        ReopenSelect();
    } else if (controlId == ID_CANCEL) {
        m_pCode->Clear();
        WipeBytes(m_szCode, sizeof m_szCode);
        m_bTaken = false;
        Show(false);
        ReopenSelect();
    }
}

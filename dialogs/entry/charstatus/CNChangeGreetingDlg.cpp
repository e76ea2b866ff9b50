/*
 * Runs a dialog that shows the player's stored greeting, takes a new one and leads on to three
 * other character changes. Create builds the controls, shows the optional ones by country switch
 * and asks the server for the greeting; input then reaches OnEvent through the static Callback. A
 * new greeting is copied, filtered and sent straight from OnEvent. The ability reset goes through
 * AskAbilityReset, whose confirmation box answers in RetMsgBox, and both of its paths end in
 * SendReset.
 */
#include "dialogs/entry/charstatus/CNChangeGreetingDlg.h"

#include <cstring>

#include "NLib/CWordFilter.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/protocol/Msg0200CharStatus.h"
#include "common/protocol/Msg6800CharChange.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltEventTimeManager.h"
#include "dialogs/entry/charstatus/CharStatusParts.h"
#include "dialogs/entry/notices/NoticeParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"
#include "common/records/DialogIndexMall.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NChangeGreetingDlg/DLG_NCharStatus_NChangeGreeting_New.ddf";
constexpr const char* kDialogEntry = "dialog_setgreeting";
constexpr const char* kResetEvent = "char_ability_init";
constexpr SI32 kResetItem = 24030;
// Counts as a reset item only in the China and Taiwan service areas, where either of the two items
// will do.
constexpr SI32 kResetItemChina = 24031;
constexpr SI32 kFormatCentre = 37;
// Ties the question to its answer: AskAbilityReset passes this number to the box and RetMsgBox
// compares against it, so the two must stay equal.
constexpr SI16 kResetAsk = 0;
// country switches
constexpr SI32 kSwitchKindChange = 103;
constexpr SI32 kSwitchNaming = 19;
constexpr SI32 kSwitchHomePage = 137;

// Judges the event by the server's time, so the clock of the player's machine has no say. Without
// a client or an event manager the answer is false, which sends the caller down the path with the
// item checks.
bool ResetEventRuns() {
    cltCommonLogic* client = ClientLogic();
    cltEventTimeManager* events = client ? MainManager<cltEventTimeManager>(client) : nullptr;
    if (!events) return false;
    platform::SYSTEMTIME now{};
    DialogHost().GetServerTime(&now);
    return events->IsEventTime(kResetEvent, &now);
}

// The request carries nothing but a zero: neither the item nor the reason for the reset is named
// in it.
void SendReset() {
    const SI32 zero = 0;
    DialogHost().SendRequest<GAMEMSG_REQUEST_INITSTATUS>(zero);
}

}  // namespace

CNChangeGreetingDlg::CNChangeGreetingDlg() = default;

// Releases the controls in the reverse of the order in which Create makes them, and before the
// base class part goes, since each control was constructed with this dialog.
CNChangeGreetingDlg::~CNChangeGreetingDlg() {
    m_pNaming.reset();
    m_pAbilityInit.reset();
    m_pCharChange.reset();
    m_pCancel.reset();
    m_pSet.reset();
    m_pText3.reset();
    m_pCounter.reset();
    m_pText1.reset();
    m_pHomePage.reset();
    m_pNewText.reset();
    m_pGreeting.reset();
}

// Static so that it can be handed over as a plain function pointer; the cast finds the instance
// again, and a null dialog or one of another class is ignored.
void CNChangeGreetingDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNChangeGreetingDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

CButton* CNChangeGreetingDlg::GetButton(SI16 id) const {
    switch (id) {
        case ID_SET: return m_pSet.get();
        case ID_CANCEL: return m_pCancel.get();
        case ID_CHARCHANGE: return m_pCharChange.get();
        case ID_ABILITYINIT: return m_pAbilityInit.get();
        case ID_NAMING: return m_pNaming.get();
        // Ids of the edit boxes and static texts end here too, so callers must expect null for
        // anything that is not a button.
        default: return nullptr;
    }
}

void CNChangeGreetingDlg::Create() {
    // A call while the dialog is open closes it and returns, so opening it afresh takes a second
    // call.
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CInterfaceFactory factory;
    entrynotices::CreateNoticeDialog(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 320, 260);
    m_pGreeting = std::make_unique<CEditBox>(this);
    m_pNewText = std::make_unique<CEditBox>(this);
    m_pHomePage = std::make_unique<CEditBox>(this);
    m_pText1 = std::make_unique<CStaticText>(this);
    m_pCounter = std::make_unique<CStaticText>(this);
    m_pText3 = std::make_unique<CStaticText>(this);
    m_pSet = std::make_unique<CButton>(this);
    m_pCancel = std::make_unique<CButton>(this);
    m_pCharChange = std::make_unique<CButton>(this);
    m_pAbilityInit = std::make_unique<CButton>(this);
    m_pNaming = std::make_unique<CButton>(this);
    factory.CreateController(m_pGreeting.get(), ID_GREETING, "editbox_greeting", 0);
    factory.CreateController(m_pNewText.get(), ID_NEWTEXT, "editbox_newtext", 0);
    factory.CreateController(m_pHomePage.get(), ID_HOMEPAGE, "editbox_homepage", 0);
    factory.CreateController(m_pText1.get(), ID_TEXT1, "statictext_1", 0);
    factory.CreateController(m_pCounter.get(), ID_COUNTER, "statictext_2", 0);
    factory.CreateController(m_pText3.get(), ID_TEXT3, "statictext_3", 0);
    factory.CreateController(m_pSet.get(), ID_SET, "button_set", 0);
    factory.CreateController(m_pCancel.get(), ID_CANCEL, "button_cancel", 0);
    factory.CreateController(m_pCharChange.get(), ID_CHARCHANGE, "button_charater_change", 0);
    factory.CreateController(m_pAbilityInit.get(), ID_ABILITYINIT, "button_ability_init", 0);
    factory.CreateController(m_pNaming.get(), ID_NAMING, "button_naming", 0);

    m_pCounter->m_uiTextFormat = 0;
    // The size is 101, the same as the local buffer into which OnEvent copies this text; change
    // both through kNewTextLength.
    m_pNewText->SetBufferSize(kNewTextLength + 1);
    m_pNewText->SetReadOnly(false);
    m_pHomePage->SetBufferSize(128);
    m_pHomePage->SetReadOnly(false);
    SetTitle(GetTxtFromMgr(5417), kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
    m_pSet->SetText(GetTxtFromMgr(3721), kFormatCentre);
    m_pCancel->SetText(GetTxtFromMgr(3902), kFormatCentre);

    // The optional controls start hidden and are shown only by their switch, so without a client
    // they all stay hidden.
    m_pHomePage->Show(false);
    m_pText3->Show(false);
    m_pCharChange->Show(false);
    m_pAbilityInit->Show(false);
    m_pNaming->Show(false);
    cltCommonLogic* client = ClientLogic();
    const cltPersonInfo* me = charstatus::OwnPerson();
    // Falls back to 0 when there is no own person; the requests below are still sent, with that
    // id.
    const SI32 personId = me ? me->clBI.clPerson.GetPersonID() : 0;
    if (client && client->IsCountrySwitch(kSwitchKindChange)) {
        m_pCharChange->Show(true);
        m_pAbilityInit->Show(true);
    }
    if (client && client->IsCountrySwitch(kSwitchNaming)) m_pNaming->Show(true);
    // The home page address is requested only where its box is shown.
    if (client && client->IsCountrySwitch(kSwitchHomePage)) {
        m_pHomePage->Show(true);
        m_pText3->Show(true);
        DialogHost().SendRequest<GAMEMSG_REQUEST_HOMEPAGE_URL>(personId);
    }
    sMsgGetGreeting ask{};
    ask.siPersonID = personId;
    ask.siKind = 0;
    DialogHost().SendRequest<GAMEMSG_REQUEST_GETGREETING>(ask);
    m_bActionTimer = true;
}

void CNChangeGreetingDlg::SetGreetingText(const char* text) {
    if (m_pGreeting) m_pGreeting->SetText(text ? text : "");
}

// Counts bytes up to kNewTextLength, so the number shown runs from 0 to 100: "hello" gives 5, and
// a character stored in two bytes adds 2.
void CNChangeGreetingDlg::Action() {
    if (!m_pCounter || !m_pNewText) return;
    const SI32 count = static_cast<SI32>(strnlen(m_pNewText->GetText(), kNewTextLength));
    char text[128] = {};
    FormatDataText(text, sizeof text, GetTxtFromMgr(5419), {count});
    m_pCounter->SetText(text, 0);
}

// The checks run in a fixed order and the first that fails decides the notice: item, then own
// state, then worn equipment. During the event none of them is made and no question is asked.
void CNChangeGreetingDlg::AskAbilityReset() {
    if (ResetEventRuns()) {
        SendReset();
        return;
    }
    const cltPersonInfo* me = charstatus::OwnPerson();
    if (!me) return;
    const cltCommonLogic* client = ClientLogic();
    bool hasItem = me->clCharItem.GetItemNum(kResetItem) > 0;
    if (client && client->IsWhereServiceArea(ConstServiceArea_China | ConstServiceArea_Taiwan))
        hasItem = hasItem || me->clCharItem.GetItemNum(kResetItemChina) > 0;
    if (!hasItem) {
        charstatus::Notice(605, 608);
        return;
    }
    if (charstatus::IsOwnStatusBlocked()) {
        charstatus::Notice(836, 6033);
        return;
    }
    if (charstatus::WearsBlockingItem(*me)) {
        charstatus::Notice(605, 6572);
        return;
    }
    charstatus::Confirm(this, 605, GetTxtFromMgr(609), 2, kResetAsk, nullptr, 0);
}

// The reset question passes no data to the box, so the answer and its number are all that matter
// here.
void CNChangeGreetingDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (ok && msgNumber == kResetAsk) SendReset();
}

void CNChangeGreetingDlg::OnEvent(SI32 event, SI32 controlId, CControllerObj*) {
    // Tested before the event filter, so id 0 closes the dialog whatever the event is. It also
    // sets the flag behind WasClosed, which the cancel button leaves alone.
    if (controlId == 0) {
        m_siClosed = 1;
        DeleteDialog();
        return;
    }
    if (event != 0) return;
    cltCommonLogic* client = ClientLogic();
    switch (controlId) {
        case ID_CANCEL: DeleteDialog(); break;
        case ID_SET: {
            char text[kNewTextLength + 1] = {};
            // Works on a copy because the filter edits the text in place; if nothing is sent, the
            // player's own wording is still in the edit box.
            CopyStringN(text, m_pNewText ? m_pNewText->GetText() : "", sizeof text);
            if (const CWordFilter* filter = client ? MainManager<CWordFilter>(client) : nullptr) filter->Filter(text);
            const size_t length = std::strlen(text);
            // Measured after filtering, so a text that is empty by then is not sent.
            if (length < 1 || length > 127) break;
            // Cleared first because the whole message field is copied below: after "good morning",
            // a plain "hi" would otherwise carry the tail of the longer greeting along.
            std::memset(m_szSending, 0, sizeof m_szSending);
            CopyStringN(m_szSending, text, sizeof m_szSending);
            sMsgSetGreeting body{};
            std::memcpy(body.szText, m_szSending, sizeof body.szText);
            DialogHost().SendRequest<GAMEMSG_REQUEST_SETGREETING>(body);
            // Shows the new greeting at once, without waiting for an answer from the server.
            if (m_pGreeting) m_pGreeting->SetText(m_szSending);
            // Needs no null check: a missing edit box yields an empty text, which has already left
            // the case at the length test.
            m_pNewText->Clear();
            break;
        }
        case ID_NAMING:
            // Opens the naming dialog only if there is none yet; this dialog closes in either
            // case.
            if (client && !DialogHost().GetDialog(DLG_SELECTNAMING)) DialogHost().CreateInterface(DLG_SELECTNAMING, false);
            DeleteDialog();
            break;
        case ID_CHARCHANGE: {
            const cltPersonInfo* me = charstatus::OwnPerson();
            const SI32 kind = me ? me->clBI.GetKind() : 0;
            // Kinds 1 to 8 may go on to the change dialog. A missing own person gives kind 0 and
            // so opens nothing. Unlike the naming button, this one leaves the dialog open.
            if (client && kind >= 1 && kind <= 8) DialogHost().CreateInterface(DLG_CHANGECHAR, false);
            break;
        }
        case ID_ABILITYINIT: AskAbilityReset(); break;
        default: break;
    }
}

/*
 * Builds a question window from its layout, fills in the question and its terms, and sends the
 * typed answer to the server. SetQuestion keeps the limit and the question's id; SetResult later
 * lowers the kept limit, and SendAnswer puts the kept id into the request. Create has to succeed
 * first, because SetQuestion leaves without its controls and then keeps nothing. Enter in the
 * answer box and a click on the send button both lead to SendAnswer, which leaves the window open.
 */
#include "dialogs/menus/letters/CNAutoHuntingDlg.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg0100Questions.h"
#include "common/records/cltPersonInfo.h"
#include "common/protocol/SentBodies.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NAutoHunting/DLG_NAutoHunting.ddf";
constexpr const char* kDialogEntry = "dialog_AutoHunting";
constexpr SI32 kEventClick = 0;
constexpr UI32 kActionInterval = 200;
constexpr SI32 kTextFormat = 16;
constexpr SI32 kButtonFormat = 21;
constexpr UI32 kTitleColor = InterfaceRGB(80, 100, 135);
constexpr size_t kQuestionSize = 2048;  // 2,047 characters and the terminator
constexpr SI16 kQuestionFontHeight = 20;
constexpr SI32 kAnswerLength = 255;

// Looks up the character with id 1, whose name and level fill the terms. The result is null
// without a client, without a manager or while id 1 is not valid, so callers have to test it.
cltCharClient* OwnChar(cltCommonLogic* client) {
    cltCharManager* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    return chars && chars->IsValidCharId(1) ? chars->GetCharClient(1) : nullptr;
}

}  // namespace

CNAutoHuntingDlg::CNAutoHuntingDlg() = default;

CNAutoHuntingDlg::~CNAutoHuntingDlg() {
    // The controls go in the reverse of the order in which Create makes them, while the dialog
    // they were given is still whole.
    m_pSend.reset();
    m_pAnswer.reset();
    m_pNote.reset();
    m_pResult.reset();
    m_pTerms.reset();
    m_pQuestion.reset();
}

void CNAutoHuntingDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    // A dialog of another type casts to null and its event is dropped.
    if (auto* self = dynamic_cast<CNAutoHuntingDlg*>(dialog)) self->OnControl(event, controlId);
}

void CNAutoHuntingDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    // A failure here returns before any control exists, so the pointers stay null; the other
    // methods test them for that reason.
    if (!factory.LoadFile(kLayout) || !factory.CreateDialog(this, kIndex, kDialogEntry, &Callback, true)) return;
    m_pQuestion = std::make_unique<CStaticText>(this);
    m_pTerms = std::make_unique<CEditBox>(this);
    m_pResult = std::make_unique<CStaticText>(this);
    m_pNote = std::make_unique<CStaticText>(this);
    m_pAnswer = std::make_unique<CEditBox>(this);
    m_pSend = std::make_unique<CButton>(this);
    factory.CreateController(m_pQuestion.get(), ID_QUESTION, "statictext_AutoHunting1", 0);
    factory.CreateController(m_pTerms.get(), ID_TERMS, "editbox_AutoHunting2", 0);
    factory.CreateController(m_pResult.get(), ID_RESULT, "statictext_AutoHunting3", 0);
    factory.CreateController(m_pNote.get(), ID_NOTE, "statictext_AutoHunting4", 0);
    factory.CreateController(m_pAnswer.get(), ID_ANSWER, "editbox_AutoHunting", 0);
    factory.CreateController(m_pSend.get(), ID_SEND, "button_AutoHunting", 0);
    SetTitle(GetTxtFromMgr(3685), kTitleColor, kDialogTitleFontHeight, 0, 0);
    m_pNote->SetText(GetTxtFromMgr(3686), kTextFormat);
    m_pSend->SetText(GetTxtFromMgr(3687), kButtonFormat);
}

void CNAutoHuntingDlg::SetQuestion(const char* text, SI32 limit, SI32 id, SI16 b, UI16 c) {
    // Without the controls the limit and id of the previous question stay as they were.
    if (!m_pQuestion || !m_pTerms) return;
    m_bActionTimer = true;
    m_uiActionInterval = kActionInterval;
    // the server's text is an argument, never the format
    char question[kQuestionSize] = {};
    const char* questionFormat = GetTxtFromMgr(3383);
    // A missing format or a failed one shows an empty question instead of a partly filled buffer.
    if (!questionFormat || !FormatDataText(question, sizeof question, questionFormat, {text ? text : ""}))
        question[0] = '\0';
    m_pQuestion->m_siFontHeight = kQuestionFontHeight;
    m_pQuestion->m_siFontWeight = 0;
    m_pQuestion->SetText(question, kTextFormat);
    cltCommonLogic* client = ClientLogic();
    cltCharClient* me = OwnChar(client);
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    const char* name = me && me->GetName() ? me->GetName() : "";
    const SI32 level = person ? person->clIP.clCommon.siLevel : 0;
    char terms[kQuestionSize] = {};
    const char* termsFormat = GetTxtFromMgr(3384);
    // The limit is shown in whole minutes and the last value is the level times c: a limit of 150
    // gives 2, and level 30 with c at 5 gives 150. Without a person record the level counts as 0.
    if (!termsFormat ||
        !FormatDataText(terms, sizeof terms, termsFormat, {name, limit / 60, static_cast<SI32>(b), level * static_cast<SI32>(c)}))
        terms[0] = '\0';
    m_pTerms->SetText(terms);
    m_siLimit = limit;
    m_siQuestionId = id;
    if (CInterfaceMgr* manager = client ? MainManager<CInterfaceMgr>(client) : nullptr)
        if (m_pAnswer) manager->SetFocusControl(this, m_pAnswer.get());
}

void CNAutoHuntingDlg::SetResult(SI32 used, SI32 second) {
    // a use the limit cannot take is refused
    SI32 left = 0;
    // The builtin returns true when the difference does not fit, and the kept limit then stays.
    // Normally a limit of 600 with 60 used leaves 540.
    if (__builtin_sub_overflow(m_siLimit, used, &left)) return;
    // Compared before the limit is overwritten. With 600 of 600 used the limit becomes 0 and the
    // result line keeps its old text.
    const bool whole = used == m_siLimit;
    m_siLimit = left;
    if (whole || !m_pResult) return;
    char text[512] = {};
    const char* format = GetTxtFromMgr(3385);
    if (!format || !FormatDataText(text, sizeof text, format, {m_siLimit, second})) text[0] = '\0';
    m_pResult->SetText(text, kTextFormat);
}

void CNAutoHuntingDlg::OnControl(SI32 event, SI32 controlId) {
    if ((controlId == ID_ANSWER && event == kEventEnter) || (controlId == ID_SEND && event == kEventClick)) SendAnswer();
}

void CNAutoHuntingDlg::SendAnswer() {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    sMsgAutoHuntAnswer body;
    body.siQuestionId = m_siQuestionId;
    const char* answer = m_pAnswer ? m_pAnswer->GetText() : nullptr;
    // At most 255 bytes are copied. An empty answer is still sent, with the question's id.
    if (answer) std::memcpy(body.szAnswer, answer, platform::SafeCutLength(answer, std::strlen(answer), kAnswerLength));
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_AUTOHUNT_ANSWER>(body);
    client->SendMsg(msg);
}

/*
 * The client's side of a desk where players ask questions and others answer them. The mini button
 * sends one of two requests, for leave to ask or for the list of open questions, and the windows
 * are then filled through AddQuestions, SetContents, SetMode, SetQuestion and SetAnswer. A
 * question is known by its asker's id throughout, from the list row to the answer sent; the rating
 * carries the answerer's id instead. The list and the writing window exclude each other: the
 * button does nothing while either exists, and building the list closes the other.
 */
#include "dialogs/mall/events/HelperDialogs.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MallHost.h"
#include "client/dialogtable/CommandFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg8100BoxBodies.h"
#include "common/protocol/Msg8100EventRequests.h"
#include "common/protocol/MsgView.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/ListRows.h"
#include "platform/Clock.h"
#include "common/records/DialogIndexEntry.h"

namespace {

// Looks the player up afresh on each call, checking the id before the lookup. Callers must test
// for null, which covers absent client logic, an absent character manager and an invalid player id
// alike.
const cltCharClient* Player() {
    cltCommonLogic* c = ClientLogic();
    cltCharManager* chars = c ? MainManager<cltCharManager>(c) : nullptr;
    return chars && chars->IsValidCharId(PLAYER_CHAR_ID) ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}

// Reading, taking and deleting a question share this body: the asker's id alone names the
// question.
void SendAsker(UI16 type, SI32 id) {
    DialogHost().SendBody(type, sMsgQnaPerson{id});
}

// A text of the edit box cut to its field (never splitting a double-byte character), zero-filled.
template <size_t N>
void CopyField(char (&out)[N], const std::string& text) {
    // N is deduced from the destination array, so the limit follows the message field if its size
    // changes.
    MallCopyText(out, N, text.c_str());
}

}  // namespace

// ---- the mini button ----

const sMallLayout& CNHelperMiniDlg::Layout() {
    // The local static is built at the first call and lives until the program ends, so the
    // reference stays valid. Each entry ties a control's name to the id used in code; a name
    // changed here must still match the .ddf file.
    static const sMallLayout layout{"Ninterface/Data/NHelperDlg/NHelperMiniDlg.ddf",
                                    "dialog_helper_mini",
                                    {{"button", "button_helper_mini", ID_BUTTON}}};
    return layout;
}

void CNHelperMiniDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout(), false)) return;
    if (auto* button = Get<CButton>(ID_BUTTON)) button->SetToolTip(GetTxtFromMgr(9568));
    const cltCommonLogic* c = ClientLogic();
    const bool full = c && DialogHost().IsFullScreen();
    m_siX = full ? 385 : 383;
    m_siY = full ? 65 : 40;
    // Create leaves the button hidden and Action does the showing, so without this timer it would
    // never appear.
    m_bActionTimer = true;
    m_uiActionInterval = kActionMs;
    Show(false);
}

// Polls the player's option and calls Show just when the wish and the present state differ.
// Outside the game, or with the country switch off, the button stays as it is. A missing options
// window counts as "not hidden", so the button appears by default.
void CNHelperMiniDlg::Action() {
    cltCommonLogic* c = ClientLogic();
    if (!c || !c->IsCountrySwitch(Switch_Helper) || MallHost().GetGameState() != GAMESTATE_IN_GAME) return;
    auto* options = DialogHost().GetDialogFace<cltSoundOnOffFace>(DLG_SOUNDONOFF);
    const bool hidden = options && options->IsHelperButtonHidden();
    if (!hidden && !IsShown()) Show(true);
    else if (hidden && IsShown()) Show(false);
}

void CNHelperMiniDlg::OnEvent(SI32 event, SI32 id) {
    cltCommonLogic* c = ClientLogic();
    if (id != ID_BUTTON || event != EVENT_BUTTON_CLICKED || !c) return;
    // An arriving question list would close the writing window and the text in it, so no request
    // goes out while either window exists.
    if (DialogHost().GetDialog(DLG_HELPERQUESTIONORANSWER) || DialogHost().GetDialog(DLG_HELPERQUESTIONLIST)) return;
    const cltCharClient* me = Player();
    const cltPersonInfo* person = MallPerson();
    const SI32 level = person ? person->clIP.clCommon.siLevel : 0;
    // Either condition is enough: level 50 with GM level 0 gets the list, and so does level 49
    // with GM level 200, while level 49 with GM level 199 asks for leave to write a question. A
    // missing person record counts as level 0.
    const bool answers = (me && me->GetGMLevel() >= kAnswerGMLevel) || level >= kAnswerLevel;
    DialogHost().SendBytes(answers ? GAMEMSG_REQUEST_QNA_QUESTIONLIST : GAMEMSG_REQUEST_QNA_ASKLEAVE, nullptr, 0);
    if (CControllerObj* button = GetControl(ID_BUTTON)) button->SetFocus(false);
}

// ---- the question list ----

const sMallLayout& CNHelperQuestionListDlg::Layout() {
    static const sMallLayout layout{"Ninterface/Data/NHelperDlg/NHelper_Question_List.ddf",
                                    "dialog_question_list",
                                    {{"statictext", "statictext_question_list", ID_CAPTION},
                                     {"listbox", "listbox_list", ID_LIST},
                                     {"editbox", "editbox_contents", ID_CONTENTS},
                                     {"button", "button_answer", ID_ANSWER},
                                     {"button", "button_gm_del_question", ID_GM_DELETE}}};
    return layout;
}

CListBox* CNHelperQuestionListDlg::GetList() const { return Get<CListBox>(ID_LIST); }

void CNHelperQuestionListDlg::Create() {
    if (m_bCreated) return;
    // Done before Build, so the writing window is closed even when the list then fails to build.
    MallCloseDialog(DLG_HELPERQUESTIONORANSWER);
    if (!Build(kIndex, Layout())) return;
    if (CListBox* list = GetList()) {
        list->SetColumn(0, 50, GetTxtFromMgr(1641));
        list->SetColumn(1, 250, GetTxtFromMgr(9721));
        list->SetColumn(2, 110, GetTxtFromMgr(1556));
        list->Refresh();
    }
    if (auto* contents = Get<CEditBox>(ID_CONTENTS)) {
        contents->SetBufferSize(static_cast<SI32>(kQnaTextSize));
        contents->SetText(GetTxtFromMgr(1565));
    }
    // Hidden again by every build, so ShowGmDelete(true) has to come after Create.
    ShowControl(ID_GM_DELETE, false);
    m_siQuestionCount = 0;
    Show(true);
}

// Two indexes run side by side: i is the place in this page, n the place in the whole list. With
// 40 questions held, the next page's first entry has i = 0 and n = 40, and is shown as number 41.
// The page comes without a length, so the caller must supply all kQuestionListBody bytes.
void CNHelperQuestionListDlg::AddQuestions(const UI8* page) {
    CListBox* list = GetList();
    if (!page || !list) return;
    const MsgView body(page, kQuestionListBody);
    for (SI32 i = 0; i < kPageQuestions && m_siQuestionCount < kMaxQuestions; ++i) {
        const SI32 id = body.Get<SI32>(kQuestionIdsAt + 4 * i);
        // An id below 1 ends the page, so a partly filled page needs no separate count.
        if (id < 1) break;
        const SI32 n = m_siQuestionCount;
        m_siQuestionerId[n] = id;
        // Twenty titles of 48 bytes fill bytes 100 to 1059 and twenty names of 20 bytes fill 1060
        // to 1459. Entry 3 thus has its title at 244 and its name at 1120.
        body.Text(100 + 48 * i, 48, m_szQuestionTitle[n], sizeof m_szQuestionTitle[n]);
        body.Text(1060 + 20 * i, 20, m_szQuestionerName[n], sizeof m_szQuestionerName[n]);
        sListBoxItem row;
        // The text counts from 1, but the row's data is the zero-based n that SelectedAsker uses
        // as an index.
        row.SetTextAndValue(0, std::to_string(n + 1).c_str(), n);
        row.siImageKind[0] = 0;
        // The page begins with one flag byte per question: nonzero picks frame 12, zero frame 11.
        row.siImageFrame[0] = body.Get<UI8>(i) != 0 ? 12 : 11;
        row.SetText(1, m_szQuestionTitle[n]);
        row.SetText(2, m_szQuestionerName[n]);
        list->AddItem(&row);
        ++m_siQuestionCount;
    }
    list->Refresh();
}

void CNHelperQuestionListDlg::SetContents(const char* text) {
    if (auto* contents = Get<CEditBox>(ID_CONTENTS)) contents->SetText(text ? text : "");
}

void CNHelperQuestionListDlg::ShowGmDelete(bool show) { ShowControl(ID_GM_DELETE, show); }

// Rows keep their question's place as data: the id never depends on what the row's text says.
SI32 CNHelperQuestionListDlg::SelectedAsker() const {
    const CListBox* list = GetList();
    if (!list) return 0;
    // Preset to -1, so an untouched argument reads as no selection.
    SI16 row = -1, column = -1;
    list->GetSelectedIndex(&row, &column);
    if (row < 0 || column < 0) return 0;
    const SI32 n = list->GetItemData(row, 0);
    // The range check keeps the data from indexing past the questions held. Returning 0 for "none"
    // cannot clash with a real asker, because AddQuestions stores ids from 1 up.
    return n >= 0 && n < m_siQuestionCount ? m_siQuestionerId[n] : 0;
}

void CNHelperQuestionListDlg::OnEvent(SI32 event, SI32 id) {
    switch (id) {
    case 0: DeleteDialog(); return;
    case ID_LIST:
        if (event != EVENT_LISTBOX_SELECTION) return;
        // A page carries titles and names but no question text, so each selection requests the
        // contents; SetContents puts a text in the box.
        if (const SI32 asker = SelectedAsker(); asker > 0) SendAsker(GAMEMSG_REQUEST_QNA_QUESTIONCONTENTS, asker);
        return;
    case ID_ANSWER:
        if (const SI32 asker = SelectedAsker(); asker >= 1) SendAsker(GAMEMSG_REQUEST_QNA_TAKEQUESTION, asker);
        return;
    case ID_GM_DELETE:
        if (const SI32 asker = SelectedAsker(); asker > 0) SendAsker(GAMEMSG_REQUEST_QUESTION_DELETE, asker);
        return;
    default: return;
    }
}

// ---- writing a question or an answer ----

const sMallLayout& CNHelperQuestionOrAnswerDlg::Layout() {
    static const sMallLayout layout{"Ninterface/Data/NHelperDlg/NHelper_Question_or_Answer.ddf",
                                    "dialog_question_or_answer",
                                    {{"statictext", "statictext_title", ID_TITLE_CAPTION},
                                     {"statictext", "statictext_contents", ID_CONTENTS_CAPTION},
                                     {"editbox", "editbox_title", ID_TITLE},
                                     {"editbox", "editbox_contents", ID_CONTENTS},
                                     {"button", "button_NONAME1", ID_SEND}}};
    return layout;
}

void CNHelperQuestionOrAnswerDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    if (auto* title = Get<CEditBox>(ID_TITLE)) title->SetBufferSize(static_cast<SI32>(kQnaTitleSize));
    if (auto* text = Get<CEditBox>(ID_CONTENTS)) text->SetBufferSize(static_cast<SI32>(kQnaTextSize));
    // The timer runs in both modes; Action returns at once unless an answer is being written.
    m_bActionTimer = true;
    m_uiActionInterval = kActionMs;
    m_siX = 220;
    m_siY = 230;
    Show(true);
}

// Call it after Create, which builds the button whose caption is set here. Choosing MODE_ANSWER
// also starts the time limit, so a second call with it gives the full ten minutes again.
void CNHelperQuestionOrAnswerDlg::SetMode(UI8 mode) {
    m_uiMode = mode;
    if (mode == MODE_QUESTION) {
        SetText(ID_SEND, GetTxtFromMgr(9735));
    } else if (mode == MODE_ANSWER) {
        m_uiAnswerStartTime = platform::GetMilliseconds();
        SetText(ID_SEND, GetTxtFromMgr(9736));
    }
}

// The id kept here goes back with the answer; until it is 1 or more, Send sends nothing in answer
// mode. Locking the title makes the answer go out under the question's own title.
void CNHelperQuestionOrAnswerDlg::SetQuestion(const char* name, const char* title, SI32 askerId) {
    MallCopyText(m_szQuestionerName, sizeof m_szQuestionerName, name);
    m_siQuestionerId = askerId;
    if (auto* edit = Get<CEditBox>(ID_TITLE)) {
        edit->SetText(title ? title : "");
        edit->SetReadOnly(true);
    }
}

void CNHelperQuestionOrAnswerDlg::Send() {
    cltCommonLogic* c = ClientLogic();
    const std::string title = TextOf(ID_TITLE), text = TextOf(ID_CONTENTS);
    // Lengths are in bytes, so three single-byte letters are too short while two double-byte
    // characters pass. A refused text sends nothing and leaves the window open for more typing.
    if (!c || title.size() < kMinText || text.size() < kMinText) return;
    if (m_uiMode == MODE_QUESTION) {
        sMsgQnaQuestion body{};
        CopyField(body.szTitle, title);
        CopyField(body.szText, text);
        DialogHost().SendRequest<GAMEMSG_REQUEST_QNA_QUESTION>(body);
    } else if (m_uiMode == MODE_ANSWER && m_siQuestionerId >= 1) {
        sMsgQnaAnswer body{};
        body.siAskerId = m_siQuestionerId;
        CopyField(body.szTitle, title);
        CopyField(body.szText, text);
        DialogHost().SendRequest<GAMEMSG_REQUEST_QNA_ANSWER>(body);
    }
}

void CNHelperQuestionOrAnswerDlg::OnEvent(SI32, SI32 id) {
    if (id == 0) {
        // Closing the window in answer mode reports that the answerer gives up. A question being
        // written was taken from nobody, so it closes without a message.
        if (m_uiMode == MODE_ANSWER) DialogHost().SendBytes(GAMEMSG_REQUEST_QNA_GIVEUP, nullptr, 0);
        DeleteDialog();
    } else if (id == ID_SEND) {
        Send();
    }
}

void CNHelperQuestionOrAnswerDlg::Action() {
    if (m_uiMode != MODE_ANSWER) return;
    // Unsigned subtraction gives the right span even when the millisecond counter wraps: a start
    // at 4,294,967,000 and a present value of 704 give 1,000.
    const UI32 passed = platform::GetMilliseconds() - m_uiAnswerStartTime;
    if (passed <= kAnswerMs) {
        std::string title = GetTxtFromMgr(1378);
        const size_t at = title.find("%d");
        // Whole seconds left, rounded down: 1,500 ms passed gives 598,500 / 1000 = 598. At exactly
        // 600,000 ms the title still shows 0, and the next tick beyond that gives up.
        if (at != std::string::npos) title.replace(at, 2, std::to_string((kAnswerMs - passed) / 1000));
        SetTitle(title.c_str(), kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
        return;
    }
    DialogHost().SendBytes(GAMEMSG_REQUEST_QNA_GIVEUP, nullptr, 0);
    // Kept as the last step, so no member is used once the dialog is deleted.
    DeleteDialog();
}

// ---- the answer received ----

const sMallLayout& CNHelperAnswerCompleteDlg::Layout() {
    static const sMallLayout layout{"Ninterface/Data/NHelperDlg/NHelper_Answer_Complete.ddf",
                                    "dialog_answer_complete",
                                    {{"statictext", "statictext_title", ID_TITLE_CAPTION},
                                     {"statictext", "statictext_contents", ID_CONTENTS_CAPTION},
                                     {"editbox", "editbox_title", ID_TITLE},
                                     {"editbox", "editbox_contents", ID_CONTENTS},
                                     {"button", "button_satisfaction", ID_SATISFIED},
                                     {"button", "button_dissatisfaction", ID_DISSATISFIED}}};
    return layout;
}

void CNHelperAnswerCompleteDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout(), false)) return;
    if (auto* title = Get<CEditBox>(ID_TITLE)) title->SetBufferSize(static_cast<SI32>(kQnaTitleSize));
    if (auto* text = Get<CEditBox>(ID_CONTENTS)) text->SetBufferSize(static_cast<SI32>(kQnaTextSize));
    Show(true);
}

// The heading goes on the window itself, the title and text into its edit boxes, so Create must
// have built them. The answerer's id is kept for the rating.
void CNHelperAnswerCompleteDlg::SetAnswer(SI32 answererId, const char* heading, const char* title, const char* text) {
    m_siAnswererId = answererId;
    SetTitle(heading ? heading : "", kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
    if (auto* edit = Get<CEditBox>(ID_TITLE)) edit->SetText(title ? title : "");
    if (auto* edit = Get<CEditBox>(ID_CONTENTS)) edit->SetText(text ? text : "");
}

void CNHelperAnswerCompleteDlg::OnEvent(SI32, SI32 id) {
    // Id 0, which closes the other windows, is ignored here too, so the window waits for a rating.
    if (id != ID_SATISFIED && id != ID_DISSATISFIED) return;
    // Satisfied sends 1 and dissatisfied 0. The window closes even if no client logic was there to
    // send, so one window gives one rating at most.
    if (ClientLogic())
        DialogHost().SendRequest<GAMEMSG_REQUEST_QNA_RATING>(sMsgQnaRating{id == ID_SATISFIED ? 1 : 0, m_siAnswererId});
    DeleteDialog();
}

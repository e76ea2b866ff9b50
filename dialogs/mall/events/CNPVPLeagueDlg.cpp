/*
 * Shows the player's league standing and lets him sign up for the league or withdraw from it.
 * Create builds the window, fills in what the client already knows (portrait, name, level) and
 * sends a request for the rest; SetLines and AddRow are the entry points through which score,
 * grade and list rows are put in. The two buttons lead to RequestJoin and RequestCancel, which
 * test the event periods against the server's clock and at most open a question. A request to join
 * or withdraw leaves only from RetMsgBox, once that question is confirmed.
 */
#include "dialogs/mall/events/CNPVPLeagueDlg.h"

#include <cstdio>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg8100EventRequests.h"
#include "common/records/BasicRecords.h"
#include "common/records/FixedText.h"
#include "common/records/KindQueries.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltEventTimeManager.h"
#include "interface/CListBox.h"
#include "interface/ListRows.h"
#include "platform/SystemTime.h"

namespace {

// These names are the keys under which the event time manager is asked for the two periods, both
// for "is it running" and for the start and end times, so they must match its entries exactly.
constexpr char kReserve[] = "PVP_LeagueReserve";
constexpr char kMatch[] = "PVP_LeagueMatch";

// Gives null when the client logic or the character manager is missing or the player's slot is not
// valid yet, so every caller tests the result before using it.
cltCharClient* Player() {
    cltCommonLogic* c = ClientLogic();
    cltCharManager* chars = c ? MainManager<cltCharManager>(c) : nullptr;
    return chars && chars->IsValidCharId(PLAYER_CHAR_ID) ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}

// The period is judged by the time GetServerTime writes into now, not by the clock of the player's
// machine. Without client logic or an event manager the answer is false, which callers treat like
// a period that is not running.
bool EventRuns(const char* name) {
    cltCommonLogic* c = ClientLogic();
    cltEventTimeManager* events = MainManager<cltEventTimeManager>();
    if (!c || !events) return false;
    platform::SYSTEMTIME now{};
    DialogHost().GetServerTime(&now);
    return events->IsEventTime(name, &now);
}

// Pads both parts to two digits, so 9 and 5 give "09:05". snprintf keeps the text inside the 16
// bytes whatever numbers arrive.
std::string HourMinute(SI32 hour, SI32 minute) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}

}  // namespace

// The table is built on the first call and shared by later ones. It ties each control's type and
// name to the id the rest of the class uses; rows with a bare number are controls this code does
// not address again.
const sMallLayout& CNPVPLeagueDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NPVPLeagueDlg/DLG_NPVPLeague.ddf",
                                    "dialog_pvpleague",
                                    {{"statictext", "statictext_portrait", ID_PORTRAIT},
                                     {"statictext", "statictext_NONAME2", 605},
                                     {"statictext", "statictext_NONAME3", 606},
                                     {"statictext", "statictext_NONAME4", 607},
                                     {"statictext", "statictext_NONAME5", 608},
                                     {"statictext", "statictext_NONAME6", 609},
                                     {"statictext", "statictext_name", ID_NAME},
                                     {"statictext", "statictext_level", ID_LEVEL},
                                     {"statictext", "statictext_score", ID_SCORE},
                                     {"statictext", "statictext_grade", ID_GRADE},
                                     {"statictext", "statictext_NONAME11", 614},
                                     {"statictext", "statictext_NONAME13", 616},
                                     {"button", "button_request", ID_REQUEST},
                                     {"button", "button_cancel", ID_CANCEL},
                                     {"listbox", "listbox_score", ID_LATEST},
                                     {"listbox", "listbox_top", ID_TOP},
                                     {"outline", "outline_NONAME1", 622},
                                     {"outline", "outline_NONAME2", 623}}};
    return layout;
}

// List 0 is the latest matches; any other number gives the top list. Callers test the result for
// null.
CListBox* CNPVPLeagueDlg::GetList(SI32 list) const { return Get<CListBox>(list == 0 ? ID_LATEST : ID_TOP); }

void CNPVPLeagueDlg::Create() {
    // Works as a toggle: a call while the window stands closes it and sends no new request.
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    if (!Build(kIndex, Layout())) return;
    for (SI32 l = 0; l < 2; ++l) {
        CListBox* list = GetList(l);
        if (!list) continue;
        // The four fixed columns take 40 + 40 + 80 + 40 = 200, and the first column gets what
        // remains: a list 500 wide gives it 300. Changing one of the fixed widths means changing
        // the 200 as well.
        list->SetColumn(0, static_cast<SI16>(list->m_siWidth - 200), GetTxtFromMgr(1556));
        list->SetColumn(1, 40, GetTxtFromMgr(1506));
        list->SetColumn(2, 40, GetTxtFromMgr(9585));
        list->SetColumn(3, 80, GetTxtFromMgr(9586));
        // The lists share four headings; only the last column is titled differently for the latest
        // matches and the top list.
        list->SetColumn(4, 40, GetTxtFromMgr(l == 0 ? 9587 : 9594));
        list->Refresh();
    }
    cltCharClient* me = Player();
    if (me) {
        char file[256] = {};
        SI32 frame = 0;
        CControllerObj* portrait = GetControl(ID_PORTRAIT);
        // The file name and the frame are used only when the lookup succeeds, so a kind without an
        // icon leaves the portrait control as the layout made it.
        if (portrait && GetPortraitIcon(me->GetKind(), file, sizeof file, &frame)) {
            SetControlFileName(portrait, file);
            portrait->m_siImageFrame = static_cast<SI16>(frame);
            portrait->Refresh();
        }
        SetText(ID_NAME, me->GetName());
        SetFormat(ID_NAME, 37);
        const cltPersonInfo* person = me->GetPersonInfo();
        // The person record's level is preferred; the character's own GetLevel stands in when
        // there is no record. RequestJoin picks the level in the same way, so the level shown is
        // the one tested there.
        SetText(ID_LEVEL, std::to_string(person ? person->clIP.clCommon.siLevel : me->GetLevel()));
        SetFormat(ID_LEVEL, 37);
        SetFormat(ID_GRADE, 37);
    }
    SetFormat(ID_SCORE, 5);
    // Score, grade and both lists are still empty at this point. The request carries no body and
    // is skipped without a player, in which case the window still opens, just without his data.
    if (cltCommonLogic* c = ClientLogic(); c && me) DialogHost().SendEmptyRequest<GAMEMSG_REQUEST_PVPLEAGUE_DIALOG>();
    Show(true);
}

// Null for either text clears that line instead of being passed on.
void CNPVPLeagueDlg::SetLines(const char* score, const char* grade) {
    SetText(ID_SCORE, score ? score : "");
    SetText(ID_GRADE, grade ? grade : "");
}

// Rows are appended to those the list holds: each answer adds its rows after the last ones.
void CNPVPLeagueDlg::AddRow(SI32 l, const char* const (&columns)[5]) {
    CListBox* list = GetList(l);
    if (!list) return;
    sListBoxItem row;
    // The array reference admits exactly five texts, one for each column set up in Create, in the
    // same order.
    for (SI16 i = 0; i < 5; ++i) row.SetText(i, columns[i]);
    list->AddItem(&row);
    list->Refresh();
}

// The event number is ignored, and the control id alone decides. Id 0 is the window's own close.
void CNPVPLeagueDlg::OnEvent(SI32, SI32 id) {
    switch (id) {
    case 0: DeleteDialog(); return;
    case ID_REQUEST: RequestJoin(); return;
    case ID_CANCEL: RequestCancel(); return;
    default: return;
    }
}

// The checks run in a fixed order: barred status, sign-up period, match period, then neither. Only
// the sign-up branch can lead to a question; the others end in a notice or in nothing.
void CNPVPLeagueDlg::RequestJoin() {
    cltCharClient* me = Player();
    cltCommonLogic* c = ClientLogic();
    if (!me || !c) return;
    sFlags status;
    status.siFlags = me->clStatus.siStatus;
    if (status.Has(static_cast<SI32>(kRefusedFlag))) {
        MallNotify(2455, 2455);
        return;
    }
    // The sign-up period is tested before the match period, so if the two overlap the player can
    // still sign up.
    if (EventRuns(kReserve)) {
        const SI64 limit = c->GetGlobalValue("GV_PVPLeague_LimitLevel");
        const cltPersonInfo* person = me->GetPersonInfo();
        const SI32 level = person ? person->clIP.clCommon.siLevel : me->GetLevel();
        // The limit itself is high enough: with a limit of 30, level 29 is refused and level 30
        // goes on to the question.
        if (level < limit) {
            Text512 text;
            text.Copy(GetTxtFromMgr(9672));
            text.Replace("#level#", std::to_string(limit).c_str());
            MallNotifyText(GetTxtFromMgr(9581), text.Get());
            return;
        }
        // Nothing is sent yet. BOX_JOIN comes back as msgNumber in RetMsgBox, which is how the
        // answer is told from that of the withdrawal question.
        Ask(GetTxtFromMgr(9581), GetTxtFromMgr(9596), 1, BOX_JOIN);
        return;
    }
    if (EventRuns(kMatch)) {
        MallNotify(9581, 9720);
        return;
    }
    // Outside both periods the player is told the hours. If either event has no entry there are no
    // times to name, and the method ends without a notice.
    cltEventTimeManager* events = MainManager<cltEventTimeManager>();
    const sEventTimeInfo* reserve = events ? events->GetEvent(kReserve) : nullptr;
    const sEventTimeInfo* match = events ? events->GetEvent(kMatch) : nullptr;
    if (!reserve || !match) return;
    Text512 text;
    text.Copy(GetTxtFromMgr(9597));
    // The span runs from the start of the sign-up to the end of the matches: a sign-up from 19:00
    // and matches until 21:30 read as 19:00 and 21:30.
    text.Replace("#starttime#", HourMinute(reserve->stStart.wHour, reserve->stStart.wMinute).c_str());
    text.Replace("#endtime#", HourMinute(match->stEnd.wHour, match->stEnd.wMinute).c_str());
    MallNotifyText(GetTxtFromMgr(9581), text.Get());
}

void CNPVPLeagueDlg::RequestCancel() {
    // Withdrawing is offered during the sign-up and during the matches; outside both, the button
    // does nothing.
    if (EventRuns(kReserve) || EventRuns(kMatch)) Ask(GetTxtFromMgr(9581), GetTxtFromMgr(9598), 1, BOX_CANCEL);
}

// Sends the request that belongs to the question answered. A refusal, or a client logic or player
// gone in the meantime, sends nothing.
void CNPVPLeagueDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    cltCommonLogic* c = ClientLogic();
    if (!ok || !c || !Player()) return;
    if (msgNumber == BOX_JOIN) DialogHost().SendEmptyRequest<GAMEMSG_REQUEST_PVPLEAGUE_JOIN>();
    else if (msgNumber == BOX_CANCEL) DialogHost().SendEmptyRequest<GAMEMSG_REQUEST_PVPLEAGUE_CANCEL>();
}

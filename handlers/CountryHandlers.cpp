/*
 * Applies server answers about the player's country, sessions, buffs, rewards, attendance and
 * empire to the client. Each handler gets the client and the raw message, reads fields at fixed
 * byte offsets through MsgView, then writes to the player's person record or character, or passes
 * the values to a dialog. Missing managers, characters or dialogs end the affected step quietly,
 * so an answer may arrive before the player exists. The handlers keep no state of their own; what
 * lasts lives in the client and the objects reached from it. The table at the end binds message
 * numbers to handlers and is the way in from outside.
 */
#include "handlers/CountryHandlers.h"

#include <string>

#include "NLib/Managers.h"
#include "NLib/NSession.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "NLib/ServiceArea.h"
#include "client/cltClient.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/input/WorldInputFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/protocol/Msg7600CountryAnswers.h"
#include "common/protocol/MsgView.h"
#include "common/records/cltEmoticonInfo.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/options/CNSoundOnOffDlg.h"
#include "dialogs/mall/events/AttendDialogs.h"
#include "dialogs/mall/events/RewardDialogs.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "dialogs/social/people/CNLowLevelDlg.h"
#include "dialogs/trade/merchants/CNCountryDlgs.h"
#include "handlers/HandlerDialogs.h"
#include "common/records/DialogIndexGovernment.h"

namespace {

// A mask of area bits. OnSetCountry ANDs the client's area with it, and a result of 0 drops the
// answer before anything is read or written.
constexpr UI32 kCountryAreas =
    ConstServiceArea_Japan | ConstServiceArea_English | ConstServiceArea_QZTChina | ConstServiceArea_Europe;
constexpr UI32 kForcedLogoutWaitMs = 1000;
constexpr SI32 kRewardEntries = 20;
// The empire info body starts with two head bytes, of which byte 1 tells a list from the other
// form; the records follow from here.
constexpr SI32 kEmpireRecordOffset = 2;

// The text table is keyed by decimal strings, so 422 is looked up as "422". OnForcedLogout tests
// the result for null before using it.
const char* Txt(SI32 number) {
    const std::string key = std::to_string(number);
    return g_clTextMgr.GetText(key.c_str());
}
// Null while the character manager or the player's character is missing, so callers test the
// result before touching it.
cltCharClient* Me(cltClient* client) {
    cltCharManager* chars = MainManager<cltCharManager>(client);
    return chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}
cltPersonInfo* MyPerson(cltClient* client) {
    cltCharClient* me = Me(client);
    return me ? me->GetPersonInfo() : nullptr;
}
// The character of a char unique (the player's own for its own unique); null when there is none.
cltCharClient* CharOfUnique(cltClient* client, SI32 unique) {
    cltCharManager* chars = MainManager<cltCharManager>(client);
    if (!chars) return nullptr;
    return chars->GetCharClient(unique == client->siMyCharUnique ? PLAYER_CHAR_ID : chars->CharIdFromUnique(unique));
}

// ---- the dialogs and fields these answers reach that are not built yet ----
void EmpirePage(bool list, const UI8*, UI32) {
    if (list) NotBuilt("CNCityhallDlg::SetEmpireList");
    else NotBuilt("CNCityhallDlg::SetEmpireCombo");
}
void EmpireValues(cltPersonInfo*, SI32, SI32, SI32) { NotBuilt("cltPersonInfo::SetEmpireValues"); }

// The body is a 32-bit country code followed by one byte for showing it, 5 bytes in all. The
// record is written before the dialog and the screen message are touched, so both find the new
// values there. The screen message is set up again whatever the code is.
void OnSetCountry(cltClient* client, const UI8* msg) {
    if ((client->GetLanguageArea() & kCountryAreas) == 0) return;
    const MsgView body(msg);
    cltPersonInfo* person = MyPerson(client);
    if (!person) return;
    person->clBI.siCountryCode = body.Get<SI32>(0);
    person->clBI.uiShowCountry = body.Get<UI8>(4);
    // Only the code -1 brings up the country dialog; any other value is just stored.
    if (person->clBI.siCountryCode == -1) client->CreateInterface(DLG_SETCOUNTRY, false);
    if (cltScreenMsg* head = MainManager<cltScreenMsg>(client)) head->Init();
}

// Nonzero counts as on. The value goes only to an existing dialog; without one the answer is
// dropped, as this handler stores it nowhere else.
void OnSoundOption(cltClient* client, const UI8* msg) {
    if (auto* options = client->GetDialogAs<CNSoundOnOffDlg>(DLG_SOUNDONOFF))
        options->SetPuchikomiCheck(MsgView(msg).Get<UI8>(0) != 0);
}

// The body holds one array per field, not one record per user. Entry 2 therefore has its id 8
// bytes into the ids, its name 40 bytes into the names and its text 64 bytes into the texts. The
// steps 4, 20 and 32 are written out by hand while the array starts come from the struct, so a
// change of width there must be made here too.
void OnUserListByCountry(cltClient* client, const UI8* msg) {
    if (!client->GetDialog(DLG_USERLISTBYCOUNTRY)) return;
    sMsgUserListByCountry list{};
    const MsgView body(msg);
    for (SI32 i = 0; i < kUserListEntries; ++i) {
        list.siPersonId[i] = body.Get<SI32>(offsetof(sMsgUserListByCountry, siPersonId) + 4 * i);
        body.Text(offsetof(sMsgUserListByCountry, szName) + 20 * i, 20, list.szName[i], sizeof list.szName[i]);
        list.siLevel[i] = body.Get<SI32>(offsetof(sMsgUserListByCountry, siLevel) + 4 * i);
        body.Text(offsetof(sMsgUserListByCountry, szText) + 32 * i, 32, list.szText[i], sizeof list.szText[i]);
    }
    if (auto* users = client->GetDialogAs<CNUserListByCountryDlg>(DLG_USERLISTBYCOUNTRY)) users->SetList(list);
}

// Both links go and the person's flags are reset as when the server is left; the net state then
// asks for the front server again.
void ForcedLogoutReset(cltClient* client) {
    // Either session may be absent; the fields below are reset regardless.
    if (NSession* game = client->GetGameSession()) game->Disconnect();
    if (NSession* front = client->GetFrontSession()) front->Disconnect();
    client->bPersonDataReady = false;
    client->uiPersonDataByte = 0;
    client->uiLinkByte[0] = 1;
    client->uiLinkByte[1] = 0;
}

// The login dialog follows a second later by the pass clock, without holding the main thread.
void OnForcedLogout(cltClient* client, const UI8*) {
    // The notice needs both texts. If one is missing only the notice is left out, and the logout
    // goes on.
    if (const char* title = Txt(422), *text = Txt(6264); title && text)
        ShowNotify(client, title, text);
    // Here the user state changes before the links are cut, while ForcedLogoutBox cuts them first
    // and changes the state afterwards.
    client->clUserState.exchange(cltClient::USERSTATE_FRONT_CONNECTING);
    ForcedLogoutReset(client);
    client->StartLeaveReturn(client->CurrentClock, kForcedLogoutWaitMs);
}

// Unlike OnForcedLogout, this moves to the login state at once, with no wait. The box is opened
// first, then the links go, and the game state is switched last, when the session fields are
// already reset.
void ForcedLogoutBox(cltClient* client, SI32 boxKind) {
    OpenNoticeBox(client, boxKind);
    ForcedLogoutReset(client);
    client->clUserState.exchange(cltClient::USERSTATE_FRONT_CONNECTING);
    client->SetGameState(GAMESTATE_LOGIN_START);
}
// Two rows of the table lead here, so both of those messages show box 16; the fourth logout
// message has box 22 to itself.
void OnForcedLogout2(cltClient* client, const UI8*) { ForcedLogoutBox(client, 16); }
void OnForcedLogout4(cltClient* client, const UI8*) { ForcedLogoutBox(client, 22); }

// The buffer starts uninitialised, so the dialog may only have it after Copy has reported success.
// If the copy fails, the dialog keeps its former list.
void OnLowLevelList(cltClient* client, const UI8* msg) {
    UI8 entries[kLowLevelListBody];
    auto* list = client->GetDialogAs<CNLowLevelDlg>(DLG_LOWLEVEL);
    if (list && MsgView(msg).Copy(0, entries, sizeof entries)) list->SetList(entries, sizeof entries);
}

void OnAddBuf(cltClient* client, const UI8* msg) {
    sMsgAddBuf m{};
    if (!MsgView(msg).Read(0, &m)) return;
    cltPersonInfo* person = MyPerson(client);
    if (!person) return;
    // One 32-bit value carries two 16-bit ones, the kind in the low half and the power in the high
    // half: 0x00050003 gives kind 3 and power 5. Both halves end up signed, so a high half of
    // 0xFFFF is a power of -1. The cast to unsigned before the shift keeps the sign bit from
    // spreading.
    const auto kind = static_cast<SI16>(m.siKindAndPower & 0xFFFF);
    const auto power = static_cast<SI16>((static_cast<UI32>(m.siKindAndPower) >> 16) & 0xFFFF);
    person->clBI.clBufInfo.SetBuf(m.siIndex, kind, power, static_cast<SI16>(m.siType), m.siOverTime);
}

// The index sits at offset 2; the two bytes before it are not read.
void OnDeleteBuf(cltClient* client, const UI8* msg) {
    if (cltPersonInfo* person = MyPerson(client)) person->clBI.clBufInfo.DeleteBuf(MsgView(msg).Get<SI16>(2));
}

// The four values are the set-item state of the player's worn items: two pairs {set kind, step}.
void OnCharValues(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltCharClient* me = Me(client);
    if (!me) return;
    for (UI32 i = 0; i < 4; ++i) me->siSetItem[i] = body.Get<SI16>(2 * i);
}

// A number outside the emoticon table starts nothing.
void OnEmoticon(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // Being unsigned, the number needs only the upper check: 0xFFFF arrives as 65535, not as -1.
    const UI16 number = body.Get<UI16>(0);
    const cltEmoticonInfo* table = MainManager<cltEmoticonInfo>(client);
    if (!table || number >= table->GetCount()) return;
    cltCharClient* who = CharOfUnique(client, body.Get<SI16>(2));
    // A character without life left shows no emoticon.
    if (who && who->GetLife() > 0) who->SetEmoticon(number);
}

void OnSystemRewardList(cltClient* client, const UI8* msg) {
    auto* list = client->GetDialogAs<CNSystemRewardListDlg>(DLG_SYSTEMREWARDLIST);
    if (!list) return;
    sGiveItemInfo rewards[kRewardEntries]{};
    // SetRewardList gets a bare pointer with no count, so the array here must have as many entries
    // as the dialog has slots. This stops the build when the two numbers part.
    static_assert(kRewardEntries == CNSystemRewardListDlg::kSlots);
    if (!MsgView(msg).Copy(0, rewards, sizeof rewards)) return;
    list->SetRewardList(rewards);
}

// The money is the new balance and replaces the old one; it is not added. The slot is checked
// because it indexes the item array directly. With a slot outside it, such as -1, no item is
// stored but the balance is still taken.
void OnReceiveSystemReward(cltClient* client, const UI8* msg) {
    sMsgReceiveSystemReward m{};
    if (!MsgView(msg).Read(0, &m)) return;
    cltPersonInfo* person = MyPerson(client);
    if (!person) return;
    if (m.siSlot >= 0 && m.siSlot < MAX_ITEM_PER_PERSON) person->clCharItem.clItem[m.siSlot] = m.clItem;
    person->clIP.siMoney = m.siMoney;
}

// The notice and the board are built when absent; a negative count keeps the former one.
void OnAttendance(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI16 total = body.Get<SI16>(0), needed = body.Get<SI16>(2);
    if (auto* notice = client->OpenDialogAs<CNAttendNoticeDlg>(CNAttendNoticeDlg::kIndex)) {
        notice->SetStamps(total, needed);
        // Byte 5 decides whether the notice is shown; byte 4 is passed over. The stamps are set
        // first, so the notice has its numbers by then.
        notice->ShowNotice(body.Get<UI8>(5) != 0);
    }
    if (auto* board = client->OpenDialogAs<CNAttendCheckDlg>(CNAttendCheckDlg::kIndex)) board->SetStampCount(total);
}

// Unless byte 8 is 1 nothing happens, and the board is not created either. The count is 32 bits
// wide here, against 16 in OnAttendance.
void OnAttendanceStamp(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Get<SI8>(8) != 1) return;
    if (auto* board = client->OpenDialogAs<CNAttendCheckDlg>(CNAttendCheckDlg::kIndex))
        board->SetStampCount(body.Get<SI32>(0));
}

void OnEmpireInvite(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const UI8 kind = body.Get<UI8>(0);
    if (kind > 1) return;
    if (auto* box = client->OpenDialogAs<CNNoticeBoxDlg>(DLG_NOTICEBOX)) {
        // The last two values change places on the way: the body has them at 8 and 12, the call
        // takes 12 before 8. The reply data is set before the box opens.
        box->SetReplyData(kind, body.Get<SI32>(4), body.Get<SI32>(12), body.Get<SI32>(8));
        box->Open(28);
    }
}

// Offset 8 has two meanings. Kind 0 passes the values at 4 and 8 as the first two and -1 as the
// third; kind 1 passes the value at 8 as the third and -1 for the others. Other kinds change
// nothing.
void OnEmpireCharInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltCharClient* who = CharOfUnique(client, body.Get<SI16>(0));
    cltPersonInfo* person = who ? who->GetPersonInfo() : nullptr;
    if (!person) return;
    const UI8 kind = body.Get<UI8>(2);
    if (kind == 0) EmpireValues(person, body.Get<SI32>(4), body.Get<SI32>(8), -1);
    else if (kind == 1) EmpireValues(person, -1, -1, body.Get<SI32>(8));
}

void OnEmpireInfo(cltClient* client, const UI8* msg) {
    if (!client->GetDialog(DLG_CITYHALL)) return;
    const MsgView body(msg);
    // The size is unsigned, so the comparison comes before the subtraction: a body of 34 bytes
    // leaves 32, one of 2 or fewer leaves 0 instead of wrapping to a huge number.
    const UI32 size = body.Size() > kEmpireRecordOffset ? body.Size() - kEmpireRecordOffset : 0;
    EmpirePage(body.Get<UI8>(1) == 1, body.Body() ? body.Body() + kEmpireRecordOffset : nullptr, size);
}

// Gives a message a row in the table while nothing is done with it.
void OnIgnored(cltClient*, const UI8*) {}

// Where the last number is not 0, it is the end of the last fixed field its handler reads:
// OnEmpireInvite reads 4 bytes at offset 12, hence 16. A handler that starts reading further needs
// its number raised with it.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_SETCOUNTRY, "GAMEMSG_RESPONSE_SETCOUNTRY", &OnSetCountry, 5},
    {GAMEMSG_RESPONSE_SOUNDOPTION, "GAMEMSG_RESPONSE_SOUNDOPTION", &OnSoundOption, 1},
    {GAMEMSG_RESPONSE_USERLISTBYCOUNTRY, "GAMEMSG_RESPONSE_USERLISTBYCOUNTRY", &OnUserListByCountry, 0},
    {GAMEMSG_RESPONSE_FORCEDLOGOUT, "GAMEMSG_RESPONSE_FORCEDLOGOUT", &OnForcedLogout, 0},
    {GAMEMSG_RESPONSE_IGNORED7611, "GAMEMSG_RESPONSE_IGNORED7611", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_LOWLEVELLIST, "GAMEMSG_RESPONSE_LOWLEVELLIST", &OnLowLevelList, kLowLevelListBody},
    {GAMEMSG_RESPONSE_ADDBUF, "GAMEMSG_RESPONSE_ADDBUF", &OnAddBuf, sizeof(sMsgAddBuf)},
    {GAMEMSG_RESPONSE_DELETEBUF, "GAMEMSG_RESPONSE_DELETEBUF", &OnDeleteBuf, 4},
    {GAMEMSG_RESPONSE_SETITEMSTATE, "GAMEMSG_RESPONSE_SETITEMSTATE", &OnCharValues, 8},
    {GAMEMSG_RESPONSE_EMOTICON, "GAMEMSG_RESPONSE_EMOTICON", &OnEmoticon, 4},
    {GAMEMSG_RESPONSE_FORCEDLOGOUT2, "GAMEMSG_RESPONSE_FORCEDLOGOUT2", &OnForcedLogout2, 0},
    {GAMEMSG_RESPONSE_FORCEDLOGOUT3, "GAMEMSG_RESPONSE_FORCEDLOGOUT3", &OnForcedLogout2, 0},
    {GAMEMSG_RESPONSE_FORCEDLOGOUT4, "GAMEMSG_RESPONSE_FORCEDLOGOUT4", &OnForcedLogout4, 0},
    {GAMEMSG_RESPONSE_SYSTEMREWARDLIST, "GAMEMSG_RESPONSE_SYSTEMREWARDLIST", &OnSystemRewardList,
     kRewardEntries * sizeof(sGiveItemInfo)},
    {GAMEMSG_RESPONSE_RECEIVESYSTEMREWARD, "GAMEMSG_RESPONSE_RECEIVESYSTEMREWARD", &OnReceiveSystemReward,
     sizeof(sMsgReceiveSystemReward)},
    {GAMEMSG_RESPONSE_ATTENDANCE, "GAMEMSG_RESPONSE_ATTENDANCE", &OnAttendance, 6},
    {GAMEMSG_RESPONSE_ATTENDANCE_STAMP, "GAMEMSG_RESPONSE_ATTENDANCE_STAMP", &OnAttendanceStamp, 9},
    {GAMEMSG_RESPONSE_IGNORED7905, "GAMEMSG_RESPONSE_IGNORED7905", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_IGNORED7951, "GAMEMSG_RESPONSE_IGNORED7951", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_IGNORED7953, "GAMEMSG_RESPONSE_IGNORED7953", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_EMPIRE_INVITE, "GAMEMSG_RESPONSE_EMPIRE_INVITE", &OnEmpireInvite, 16},
    {GAMEMSG_RESPONSE_IGNORED7957, "GAMEMSG_RESPONSE_IGNORED7957", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_EMPIRE_CHARINFO, "GAMEMSG_RESPONSE_EMPIRE_CHARINFO", &OnEmpireCharInfo, 12},
    {GAMEMSG_RESPONSE_EMPIRE_INFO, "GAMEMSG_RESPONSE_EMPIRE_INFO", &OnEmpireInfo, 2},
    {GAMEMSG_RESPONSE_EMPIRE_JOIN, "GAMEMSG_RESPONSE_EMPIRE_JOIN", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_IGNORED7964, "GAMEMSG_RESPONSE_IGNORED7964", &OnIgnored, 0},
};

}  // namespace

// The table has static storage, so the result can refer to it for the whole run.
ClientHandlerRows CountryHandlerRows() { return kRows; }

/*
 * Keeps the client's friend record in step with incoming messages and feeds the friend and king
 * election dialogs. kRows ties each message id to a handler, and FriendHandlerRows hands that
 * table out. Handlers that change a single friend or the group names check the body, edit the
 * shared cltFriendList and then send a list request; OnFriendList passes the detail list to the
 * friend dialog, which needs the record as well. The election handlers keep no state here: they
 * fill dialogs, show notices or set a speech on a character.
 */
#include "handlers/FriendHandlers.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg6200Friends.h"
#include "common/protocol/MsgView.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/social/friends/CNFriendSmallDlgs.h"
#include "dialogs/social/friends/CNNewFriendDlg.h"
#include "dialogs/social/people/CNVoteKingDlg.h"

namespace {

constexpr size_t kVoteRankTextSize = 256;

// The request body is kFriendListRequestSize zero bytes. Handlers call this after they have
// changed the record, so the record is already current when a new list arrives.
void RequestFriendList(cltClient* client) {
    const UI8 unread[kFriendListRequestSize] = {};
    cltMsg out = RequestMsg<GAMEMSG_REQUEST_FRIENDLIST>(unread);
    client->SendMsg(out);
}

// Slots come from message bodies and index the record's arrays directly, so each handler that
// takes one checks it here first. Valid slots run from 0 to MAX_FRIEND_NUMBER - 1.
bool IsFriendSlot(SI32 slot) { return slot >= 0 && slot < MAX_FRIEND_NUMBER; }

// The first slot holding the person; -1 when none does.
SI32 FindFriend(const cltFriendList& record, SI32 personId) {
    // An id of zero or less is refused before the search, so it can't match a slot whose own id is
    // zero.
    if (personId <= 0) return -1;
    for (SI32 i = 0; i < MAX_FRIEND_NUMBER; ++i)
        if (record.clFriend[i].siPersonID == personId) return i;
    return -1;
}

// The account id the body carries from an offset; empty when it stops short.
void ReadAccount(const UI8* msg, UI32 at, char (&out)[kFriendNameSize + 1]) {
    // Callers pass an uninitialised buffer, so it is made an empty string before the read.
    out[0] = 0;
    MsgView(msg).Text(at, kFriendNameSize, out, sizeof out);
}

void PlaySound(cltClient* client, const char* name) { client->PlaySoundEffect(client->GetUniqueFromHash(name), 0, 0); }

// Gives 0 when the character manager, the own character or its person info is missing.
// OnAddRequest has refused ids of zero or less by the time it compares, so that 0 never equals a
// sender's id.
SI32 OwnPersonId(cltClient* client) {
    auto* chars = MainManager<cltCharManager>(client);
    cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    return person ? person->clBI.clPerson.siPersonID : 0;
}

// Queues the request in the accept dialog rather than answering it. A request with no name, with a
// character or person id of zero or less, or from the player's own person is dropped without a
// notice.
void OnAddRequest(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    sFriendAddRequestHead m{};
    if (client->IsWatchMode() || !body.Read(0, &m)) return;
    char name[kFriendNameSize + 1];
    body.Text(kFriendAddRequestNameAt, kFriendNameSize, name, sizeof name);
    if (!name[0] || m.siCharId <= 0 || m.siPersonId <= 0 || m.siPersonId == OwnPersonId(client)) return;
    if (auto* accept = client->GetDialogAs<CNFriendAddAcceptDlg>(DLG_FRIENDADDACCEPT))
        accept->QueueRequest(m.uiKind, m.siPersonId, m.siCharId, name);
}

// A slot outside the record's hundred is ignored.
void OnFriendAdd(cltClient* client, const UI8* msg) {
    sFriendAddBody m{};
    cltFriendList* record = client->GetFriendRecord();
    if (client->IsWatchMode() || !client->HasDialog(DLG_NEWFRIEND) || !record || !MsgView(msg).Read(0, &m)) return;
    char name[kFriendNameSize + 1];
    MsgView(msg).Text(offsetof(sFriendAddBody, szName), kFriendNameSize, name, sizeof name);
    // The slot is checked before SetFriend uses it, and an entry needs both a person id and a
    // name. The character id may be zero or less.
    if (!IsFriendSlot(m.siSlot) || m.siPersonId <= 0 || !name[0]) return;
    char account[kFriendNameSize + 1];
    ReadAccount(msg, kFriendAddAccountAt, account);
    // The flag after the name follows the character id: an id of 25 passes 1, an id of 0 passes 0.
    record->SetFriend(m.siSlot, m.uiGroup, m.siPersonId, m.siCharId, name, m.siCharId > 0 ? 1 : 0, account);
    RequestFriendList(client);
}

void OnFriendDel(cltClient* client, const UI8* msg) {
    sFriendDelBody m{};
    cltFriendList* record = client->GetFriendRecord();
    if (client->IsWatchMode() || !record || !MsgView(msg).Read(0, &m)) return;
    // Slot and person must both agree with the record. A message naming person 7 for a slot that
    // now holds person 9 deletes nothing.
    if (!IsFriendSlot(m.siSlot) || m.siPersonId <= 0 || record->clFriend[m.siSlot].siPersonID != m.siPersonId) return;
    record->DeleteFriend(m.siSlot);
    RequestFriendList(client);
}

void OnFriendLogin(cltClient* client, const UI8* msg) {
    sFriendLoginBody m{};
    if (client->IsWatchMode() || !MsgView(msg).Read(0, &m)) return;
    cltFriendList* record = client->GetFriendRecord();
    // A missing record also gives -1, so a slot of zero or more below implies that the record
    // exists.
    const SI32 slot = record ? FindFriend(*record, m.siPersonId) : -1;
    if (client->HasDialog(DLG_NEWFRIEND) && slot >= 0) {
        char account[kFriendNameSize + 1];
        ReadAccount(msg, kFriendLoginAccountAt, account);
        record->UpdateFriend(slot, m.uiValue, m.siCharId, 1, account);
        client->ShowFriendLogin(record->clFriend[slot].szName);
        RequestFriendList(client);
    }
    // The sound is outside the block above, so it plays even when the person is in no slot or the
    // friend dialog doesn't exist.
    PlaySound(client, "SOUND_EFFECT_FRIEND_LOGIN");
}

void OnFriendLogout(cltClient* client, const UI8* msg) {
    cltFriendList* record = client->GetFriendRecord();
    if (client->IsWatchMode() || !record) return;
    const SI32 slot = FindFriend(*record, MsgView(msg).Get<SI32>(0));
    if (slot < 0) return;
    // The friend stays in the slot; just these two per-slot values are cleared.
    record->siValue[slot] = 0;
    record->uiByte[slot] = 0;
    RequestFriendList(client);
}

// The friend dialog builds its rows from the own record and the body.
void OnFriendList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    auto* list = client->GetDialogAs<CNNewFriendDlg>(DLG_NEWFRIEND);
    // The record is required although it isn't passed on, because the dialog reads it while
    // building its rows. A body shorter than the fixed list struct is ignored.
    if (!list || !client->GetFriendRecord() || body.Size() < sizeof(sFriendListBody)) return;
    list->FillList(body.Body(), body.Size());
}

void OnFriendMemo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // One byte more than the body leaves room for the terminator, so an empty body gives a
    // one-byte buffer and an empty memo.
    std::string text(body.Size() + 1, '\0');
    body.Text(0, body.Size(), text.data(), text.size());
    if (auto* memo = client->OpenDialogAs<CNFriendMemoDlg>(DLG_FRIENDMEMO)) memo->SetMemo(text.c_str());
}

void OnFriendMemoSet(cltClient* client, const UI8* msg) {
    // The first byte picks the text: any nonzero value gives 6780, zero gives 6781.
    ShowNotifyText(*client, 6778, GetTxtFromMgr(MsgView(msg).Get<UI8>(0) != 0 ? 6780 : 6781));
}

void OnChangeGroup(cltClient* client, const UI8* msg) {
    sFriendChangeGroupBody m{};
    cltFriendList* record = client->GetFriendRecord();
    if (!record || !MsgView(msg).Read(0, &m)) return;
    // The group must be below kFriendGroupLimit and the slot must still hold the named person;
    // otherwise the old group stays and no list is requested.
    if (!IsFriendSlot(m.siSlot) || m.uiGroup >= kFriendGroupLimit || m.siPersonId <= 0 ||
        record->clFriend[m.siSlot].siPersonID != m.siPersonId)
        return;
    record->uiGroup[m.siSlot] = m.uiGroup;
    RequestFriendList(client);
}

void OnChangeGroupName(cltClient* client, const UI8* msg) {
    sFriendGroupNameBody m{};
    cltFriendList* record = client->GetFriendRecord();
    if (!record || !MsgView(msg).Read(0, &m) || m.uiValid == 0) return;
    // The names of all groups are replaced together. The length is that of the record's array, so
    // the body's array must be at least as long.
    std::memcpy(record->szGroupName, m.szGroupName, sizeof record->szGroupName);
    if (client->HasDialog(DLG_NEWFRIEND)) RequestFriendList(client);
}

// The body is read straight over the whole record, so cltFriendList must keep the same layout as
// the message. Nothing is merged with the earlier contents and no list request follows.
void OnAllList(cltClient* client, const UI8* msg) {
    if (cltFriendList* record = client->GetFriendRecord()) MsgView(msg).Read(0, record);
}

void OnVoteKingList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The dialog gets the bytes from kVoteKingCandidatesAt onward and their length, which presumes
    // that the body reaches at least that offset.
    if (auto* ballot = client->OpenDialogAs<CNVoteKingDlg>(DLG_VOTEKING))
        ballot->SetCandidates(body.Body() + kVoteKingCandidatesAt, body.Size() - kVoteKingCandidatesAt);
}

void OnVoteKingNotice(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    char name[64];
    // The name starts after two leading bytes. It is put into text 1410, and if that can't be
    // formatted no notice appears.
    body.Text(2, body.Size(), name, sizeof name);
    char text[256];
    if (FormatDataText(text, sizeof text, GetTxtFromMgr(1410), {name})) ShowNotifyText(*client, 1409, text);
}

// The candidates' numbers until the first empty name, at most 256 bytes of text.
void OnVoteKingRank(cltClient* client, const UI8* msg) {
    sVoteKingRankBody m{};
    if (!MsgView(msg).Read(0, &m)) return;
    std::string text;
    for (SI32 i = 0; i < MAX_VOTEKING_CANDIDATE; ++i) {
        char name[kFriendNameSize + 1];
        // The name is read through a view of its fixed field, so a name that fills the field
        // without a terminator doesn't run into the next one.
        MsgView(reinterpret_cast<const UI8*>(m.szName[i]), kFriendNameSize).Text(0, kFriendNameSize, name, sizeof name);
        if (!name[0]) break;
        char line[256];
        if (!FormatDataText(line, sizeof line, GetTxtFromMgr(5750), {name, m.siNumber[i]})) continue;
        // The limit counts the terminator: 200 bytes plus a line of 55 is kept, 200 plus 56 is
        // not. The line that doesn't fit is left out whole, and so are the candidates after it.
        if (text.size() + std::strlen(line) >= kVoteRankTextSize) break;
        text += line;
    }
    // With no line gathered, for instance when the first name is empty, text 5751 is shown in
    // place of the list.
    if (text.empty()) text = GetTxtFromMgr(5751);
    ShowNotifyText(*client, 5749, text.c_str());
}

// Turns the unique number of a message into a character by way of the local character id, which is
// checked before the lookup. Null means that the manager is missing or the id isn't valid, and the
// speech handlers then do nothing.
cltCharClient* CharOfUnique(cltClient* client, SI32 unique) {
    auto* chars = MainManager<cltCharManager>(client);
    if (!chars) return nullptr;
    const SI32 id = chars->CharIdFromUnique(unique);
    return chars->IsValidCharId(id) ? chars->GetCharClient(id) : nullptr;
}

void OnStumpStart(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltCharClient* who = CharOfUnique(client, body.Get<SI32>(0));
    if (!who) return;
    char title[kStumpTitleSize];
    char text[kStumpTextSize];
    body.Text(offsetof(sElectionStumpBody, szTitle), kStumpTitleSize, title, sizeof title);
    body.Text(offsetof(sElectionStumpBody, szText), kStumpTextSize, text, sizeof text);
    who->SetStumpSpeech(title, text);
}

void OnStumpEnd(cltClient* client, const UI8* msg) {
    cltCharClient* who = CharOfUnique(client, MsgView(msg).Get<SI32>(0));
    if (!who) return;
    who->ClearStumpSpeech();
}

void OnVoteStatusStart(cltClient* client, const UI8* msg) {
    sVoteStatusStartBody m{};
    if (!MsgView(msg).Read(0, &m)) return;
    // The count goes to the dialog together with the name and value arrays, so it must lie between
    // 1 and MAX_VOTEKING_CANDIDATE. A total of zero or less also drops the message.
    if (m.uiCount < 1 || m.uiCount > MAX_VOTEKING_CANDIDATE || m.siTotal <= 0) return;
    if (auto* status = client->OpenDialogAs<CNVoteStatusDlg>(DLG_VOTESTATUS))
        status->Start(m.szName, m.siTotal, m.uiCount, m.siValue);
}

void OnVoteStatusCount(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    SI32 counts[MAX_VOTEKING_CANDIDATE] = {};
    // The number of counts is worked out from the body, with MAX_VOTEKING_CANDIDATE as the
    // ceiling; entries that don't arrive stay zero.
    const SI32 n = body.Count(MAX_VOTEKING_CANDIDATE, 0, sizeof(SI32), MAX_VOTEKING_CANDIDATE);
    body.Copy(0, counts, static_cast<UI32>(n) * sizeof(SI32));
    if (auto* status = client->OpenDialogAs<CNVoteStatusDlg>(DLG_VOTESTATUS)) {
        status->SetCounts(counts, n);
        return;
    }
    // Reached when there is no status dialog to take the counts; the vote status is then
    // requested.
    cltMsg out = EmptyRequestMsg<GAMEMSG_REQUEST_VOTESTATUS>();
    client->SendMsg(out);
}

// Each row holds the message id, its name, the handler and a body size. The size follows what the
// handler reads, so change both together: OnFriendLogout reads one SI32 and has 4, while
// OnFriendMemo takes any length and has 0.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_FRIENDADDREQUEST, "GAMEMSG_RESPONSE_FRIENDADDREQUEST", &OnAddRequest, kFriendAddRequestNameAt},
    {GAMEMSG_RESPONSE_FRIENDADD, "GAMEMSG_RESPONSE_FRIENDADD", &OnFriendAdd, sizeof(sFriendAddBody)},
    {GAMEMSG_RESPONSE_FRIENDDEL, "GAMEMSG_RESPONSE_FRIENDDEL", &OnFriendDel, sizeof(sFriendDelBody)},
    {GAMEMSG_RESPONSE_FRIENDLOGIN, "GAMEMSG_RESPONSE_FRIENDLOGIN", &OnFriendLogin, sizeof(sFriendLoginBody)},
    {GAMEMSG_RESPONSE_FRIENDLOGOUT, "GAMEMSG_RESPONSE_FRIENDLOGOUT", &OnFriendLogout, 4},
    {GAMEMSG_RESPONSE_FRIENDLIST, "GAMEMSG_RESPONSE_FRIENDLIST", &OnFriendList, sizeof(sFriendListBody)},
    {GAMEMSG_RESPONSE_FRIENDMEMO, "GAMEMSG_RESPONSE_FRIENDMEMO", &OnFriendMemo, 0},
    {GAMEMSG_RESPONSE_FRIENDMEMOSET, "GAMEMSG_RESPONSE_FRIENDMEMOSET", &OnFriendMemoSet, 1},
    {GAMEMSG_RESPONSE_FRIENDCHANGEGROUP, "GAMEMSG_RESPONSE_FRIENDCHANGEGROUP", &OnChangeGroup, sizeof(sFriendChangeGroupBody)},
    {GAMEMSG_RESPONSE_FRIENDCHANGEGROUPNAME, "GAMEMSG_RESPONSE_FRIENDCHANGEGROUPNAME", &OnChangeGroupName,
     sizeof(sFriendGroupNameBody)},
    {GAMEMSG_RESPONSE_FRIENDALLLIST, "GAMEMSG_RESPONSE_FRIENDALLLIST", &OnAllList, sizeof(cltFriendList)},
    {GAMEMSG_RESPONSE_VOTEKINGLIST, "GAMEMSG_RESPONSE_VOTEKINGLIST", &OnVoteKingList, kVoteKingListBody},
    {GAMEMSG_RESPONSE_VOTEKINGNOTICE, "GAMEMSG_RESPONSE_VOTEKINGNOTICE", &OnVoteKingNotice, 2},
    {GAMEMSG_RESPONSE_VOTEKINGRANK, "GAMEMSG_RESPONSE_VOTEKINGRANK", &OnVoteKingRank, sizeof(sVoteKingRankBody)},
    {GAMEMSG_RESPONSE_ELECTIONSTUMP_START, "GAMEMSG_RESPONSE_ELECTIONSTUMP_START", &OnStumpStart,
     offsetof(sElectionStumpBody, szText)},
    {GAMEMSG_RESPONSE_ELECTIONSTUMP_END, "GAMEMSG_RESPONSE_ELECTIONSTUMP_END", &OnStumpEnd, 4},
    {GAMEMSG_RESPONSE_VOTESTATUS_START, "GAMEMSG_RESPONSE_VOTESTATUS_START", &OnVoteStatusStart,
     sizeof(sVoteStatusStartBody)},
    {GAMEMSG_RESPONSE_VOTESTATUS_COUNT, "GAMEMSG_RESPONSE_VOTESTATUS_COUNT", &OnVoteStatusCount, 0},
};

}  // namespace

ClientHandlerRows FriendHandlerRows() { return kRows; }

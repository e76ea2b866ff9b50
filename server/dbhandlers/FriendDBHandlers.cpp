/*
 * Keeps the friend lists of online characters in step with the database and tells the clients
 * about each change. The list answer at log-in creates a character's copy and fills it; the add,
 * accept, remove, delete and group handlers work on that copy and do nothing for a character
 * without one. An entry keeps its index for as long as it is used, because client messages name
 * friends by that index. Friendship has two sides, so accepting and deleting treat both persons,
 * each on its own and only if online. Group names and memos are passed on to the client without
 * touching the list.
 */
#include "server/dbhandlers/FriendDBHandlers.h"

#include <cstring>
#include <memory>

#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg5500Friends.h"
#include "common/protocol/Msg6200Friends.h"
#include "common/records/PersonLists.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltLetterUnit.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"

namespace {

using Name = char[20];

// Looks at 20 characters at most, so a name filling its whole field without a closing zero can be
// compared too.
bool SameName(const char* a, const char* b) { return std::strncmp(a, b, 20) == 0; }

// Gives the entry's index or -1. Free entries, those with a person id of 0 or less, are skipped,
// so an empty name cannot match one.
SI32 FindByName(const cltFriendList& list, const char* name) {
    for (SI32 i = 0; i < MAX_FRIEND_NUMBER; ++i)
        if (list.clFriend[i].siPersonID > 0 && SameName(list.clFriend[i].szName, name)) return i;
    return -1;
}

// Does not skip free entries, so it expects an id above 0.
SI32 FindByPerson(const cltFriendList& list, SI32 personId) {
    for (SI32 i = 0; i < MAX_FRIEND_NUMBER; ++i)
        if (list.clFriend[i].siPersonID == personId) return i;
    return -1;
}

// Gives the lowest free index, so a removed friend's place is used again before later ones; -1
// means the list is full.
SI32 FirstFree(const cltFriendList& list) {
    for (SI32 i = 0; i < MAX_FRIEND_NUMBER; ++i)
        if (list.clFriend[i].siPersonID <= 0) return i;
    return -1;
}

// A name field of a record: at most 19 characters and the zero.
void TakeName(Name& out, const char (&field)[20]) { CopyName20(out, std::string(field, strnlen(field, 20)).c_str()); }

// Needs a character with person data, as the account is read straight from it.
void AccountOf(const cltCharServer& c, Name& out) { TakeName(out, c.GetPersonInfo()->clBI.szAccountID); }

// 6207 to the friend: this person's group in the friend's list and who logged in.
void TellLogin(cltCharServer& to, UI8 group, const cltCharServer& who) {
    // The account follows the head directly in one body. The body starts zeroed, so no stray bytes
    // go out behind a short name.
    struct {
        sFriendLoginBody head;
        Name account;
    } body{};
    body.head.uiValue = group;
    body.head.siPersonId = who.GetPersonID();
    body.head.siCharId = who.GetId();
    AccountOf(who, body.account);
    SendAnswer<GAMEMSG_RESPONSE_FRIENDLOGIN>(to, body);
}

void DoMsg_DBMSG_RESPONSE_FRIENDLIST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_FriendList>(record);
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    if (!c) return;
    // the log-in list is what the person's copy of the list starts from
    if (!c->pclFriendInfo) c->pclFriendInfo = std::make_unique<cltFriendList>();
    cltFriendList& list = *c->pclFriendInfo;
    // Replaces group names, groups and entries as a whole; whatever the copy held before is gone.
    std::memcpy(list.szGroupName, r.szGroupName, sizeof list.szGroupName);
    std::memcpy(list.uiGroup, r.uiGroup, sizeof list.uiGroup);
    std::memcpy(static_cast<void*>(list.clFriend), r.clFriend, sizeof list.clFriend);
    for (SI32 i = 0; i < MAX_FRIEND_NUMBER; ++i) {
        Name text{};
        TakeName(text, r.szText[i]);
        // Null for a free entry as well as for a friend who is offline. Both are marked with
        // character id 0 and state 0 and get the text from the record, while a friend online gets
        // the account of the character found.
        cltCharServer* f = list.clFriend[i].siPersonID > 0 ? DBOnlinePerson(server, list.clFriend[i].siPersonID) : nullptr;
        if (!f) {
            list.UpdateFriend(i, list.uiGroup[i], 0, 0, text);
            continue;
        }
        Name account{};
        AccountOf(*f, account);
        list.UpdateFriend(i, list.uiGroup[i], f->GetId(), 1, account);
        // The friend's own copy is brought up to date as well: if it lists this person, that entry
        // gets the new character id and the mark for online. A friend who does not list the person
        // back has no such entry.
        if (f->pclFriendInfo) {
            const SI32 back = FindByPerson(*f->pclFriendInfo, c->GetPersonID());
            if (back >= 0) {
                f->pclFriendInfo->siValue[back] = c->GetId();
                f->pclFriendInfo->uiByte[back] = 1;
            }
        }
        // Told only when the record asks for it, and also to a friend who does not list this
        // person.
        if (r.siNotify == 1) TellLogin(*f, list.uiGroup[i], *c);
    }
    // Sent after the loop, so the client gets the list with the online states already filled in.
    SendAnswer<GAMEMSG_RESPONSE_FRIENDALLLIST>(*c, list);
}

void DoMsg_DBMSG_RESPONSE_ADDFRIEND(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_AddFriend>(record);
    if (!PassesDBResult(r.clPair.clHead.siResult, eDBResultTest::One)) return;
    cltCharServer* c = DBCharOfId(server, r.clPair.siCharID);
    Name name{};
    TakeName(name, r.szFriendName);
    // A record without both persons, the character's id or a name is dropped before the list is
    // searched.
    if (!c || !c->pclFriendInfo || r.clPair.siPersonID <= 0 || r.clPair.siCharID <= 0 || r.clPair.siFriendPersonID <= 0 ||
        name[0] == 0)
        return;
    cltFriendList& list = *c->pclFriendInfo;
    // The character was looked up by id alone, so the person is compared too: an answer meant for
    // somebody else must not enter this list. A name already listed is not entered twice.
    if (FindByName(list, name) >= 0 || c->GetPersonID() != r.clPair.siPersonID) return;
    const SI32 entry = FirstFree(list);
    if (entry < 0) return;
    list.clFriend[entry].Set(r.clPair.siFriendPersonID, name);
    struct {
        sFriendAddRequestHead head;
        Name name;
    } body{};
    // siCharId carries the index of the new entry here, not a character's id.
    body.head.siCharId = entry;
    body.head.siPersonId = r.clPair.siFriendPersonID;
    std::memcpy(body.name, name, sizeof name);
    SendAnswer<GAMEMSG_RESPONSE_FRIENDADDREQUEST>(*c, body);
}

// One side of an accepted friendship: the other side's entry into this side's list, 6203 and the
// letter.
void AcceptSide(cltServer* server, cltCharServer& c, UI8 group, SI32 otherPerson, const Name& otherName) {
    // The caller must have checked that the list exists. A name already listed or a full list ends
    // this side without message or letter.
    cltFriendList& list = *c.pclFriendInfo;
    if (FindByName(list, otherName) >= 0) return;
    const SI32 entry = FirstFree(list);
    if (entry < 0) return;
    // The other side may be offline. The entry is made all the same, with character id 0, mark 0
    // and an empty account.
    cltCharServer* other = DBOnlinePerson(server, otherPerson);
    Name account{};
    if (other) AccountOf(*other, account);
    const SI32 otherId = other ? other->GetId() : 0;
    list.SetFriend(entry, group, otherPerson, otherId, otherName, other ? 1 : 0, account);
    struct {
        sFriendAddBody head;
        Name account;
    } body{};
    body.head.siSlot = static_cast<SI16>(entry);
    body.head.uiGroup = group;
    body.head.siPersonId = otherPerson;
    body.head.siCharId = otherId;
    std::memcpy(body.head.szName, otherName, sizeof otherName);
    std::memcpy(body.account, account, sizeof account);
    SendAnswer<GAMEMSG_RESPONSE_FRIENDADD>(c, body);
    // Written only after the entry is made, and addressed by person id, not by character id.
    sLetterFriendAdded letter{};
    letter.uiKind = LETTER_FRIEND_ADDED;
    letter.uiSize = sizeof letter;
    std::memcpy(letter.szName, otherName, sizeof otherName);
    server->SendLetterMsg(c.GetPersonID(), &letter, sizeof letter);
}

void DoMsg_DBMSG_RESPONSE_ACCEPTFRIEND(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_AcceptFriend>(record);
    if (!PassesDBResult(r.clHead.siResult, eDBResultTest::One)) return;
    Name nameA{}, nameB{};
    TakeName(nameA, r.szNameA);
    TakeName(nameB, r.szNameB);
    cltCharServer* a = DBCharOfPerson(server, r.siCharA, r.siPersonA);
    // The data is crossed: the list of A takes the person, name and group given for B, and the
    // other way round below. Each side stands alone, so one being offline does not stop the other.
    if (a && a->pclFriendInfo) AcceptSide(server, *a, r.uiGroupOfB, r.siPersonB, nameB);
    // The second side is looked up by person only, and is left out unless siValueB is above 0.
    cltCharServer* b = r.siValueB > 0 ? DBOnlinePerson(server, r.siPersonB) : nullptr;
    if (b && b->pclFriendInfo) AcceptSide(server, *b, r.uiGroupOfA, r.siPersonA, nameA);
}

// Sends the index along with the person's id, so it can be called after the entry has been
// cleared.
void SendRemoved(cltCharServer& c, SI32 entry, SI32 friendPerson) {
    const sFriendDelBody body{static_cast<SI16>(entry), {}, friendPerson};
    SendAnswer<GAMEMSG_RESPONSE_FRIENDDEL>(c, body);
}

void DoMsg_DBMSG_RESPONSE_REMOVEFRIEND(cltServer* server, const UI8* record) {
    // Changes the list of the person who asked and leaves the friend's list alone; deleting is the
    // two-sided form.
    const auto r = ReadDBRecord<sDBResponse_FriendPair>(record);
    if (!PassesDBResult(r.clHead.siResult, eDBResultTest::One) || r.siCharID < 1) return;
    cltCharServer* c = DBCharOfPerson(server, r.siCharID, r.siPersonID);
    if (!c || !c->pclFriendInfo) return;
    const SI32 entry = FindByPerson(*c->pclFriendInfo, r.siFriendPersonID);
    if (entry < 0) return;
    // one side only: the entry's group, mark and account text stay
    c->pclFriendInfo->clFriend[entry].Set(0, "");
    SendRemoved(*c, entry, r.siFriendPersonID);
}

// Accepts null, so the result of a lookup can be passed in directly. The client is told only if an
// entry was found.
void ClearEntryOf(cltCharServer* c, SI32 friendPerson) {
    if (!c || !c->pclFriendInfo) return;
    const SI32 entry = FindByPerson(*c->pclFriendInfo, friendPerson);
    if (entry < 0) return;
    c->pclFriendInfo->DeleteFriend(entry);
    SendRemoved(*c, entry, friendPerson);
}

void DoMsg_DBMSG_RESPONSE_DELETEFRIEND(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_FriendPair>(record);
    if (!PassesDBResult(r.clHead.siResult, eDBResultTest::One)) return;
    // Each call clears the other person's entry: first the friend loses this person, then this
    // person loses the friend.
    ClearEntryOf(DBOnlinePerson(server, r.siFriendPersonID), r.siPersonID);
    ClearEntryOf(DBCharOfPerson(server, r.siCharID, r.siPersonID), r.siFriendPersonID);
}

void DoMsg_DBMSG_RESPONSE_CHANGEFRIENDGROUP(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ChangeFriendGroup>(record);
    if (!PassesDBResult(r.clHead.siResult, eDBResultTest::One)) return;
    cltCharServer* c = DBCharOfPerson(server, r.siCharID, r.siPersonID);
    if (!c || !c->pclFriendInfo) return;
    const SI32 entry = FindByPerson(*c->pclFriendInfo, r.siFriendPersonID);
    if (entry < 0) return;
    // Only the group changes; the entry stays at its index, and that index goes to the client.
    c->pclFriendInfo->uiGroup[entry] = r.uiGroup;
    const sFriendChangeGroupBody body{static_cast<SI16>(entry), r.uiGroup, 0, r.siFriendPersonID};
    SendAnswer<GAMEMSG_RESPONSE_FRIENDCHANGEGROUP>(*c, body);
}

void DoMsg_DBMSG_RESPONSE_CHANGEGROUPNAME(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ChangeGroupName>(record);
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    if (!c) return;
    sFriendGroupNameBody body{};
    // A failure is answered as well, with uiValid 0, so the client hears the outcome either way.
    body.uiValid = r.clHead.siResult == 1 ? 1 : 0;
    std::memcpy(body.szGroupName, r.szGroupName, sizeof body.szGroupName);
    // Puts a zero at the end of every group name, so one that fills its field is still closed
    // text.
    for (auto& name : body.szGroupName) name[MAX_FRIEND_GROUPNAME - 1] = 0;
    SendAnswer<GAMEMSG_RESPONSE_FRIENDCHANGEGROUPNAME>(*c, body);
}

void DoMsg_DBMSG_RESPONSE_FRIENDMEMO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_FriendMemo>(record);
    // Any result above 0 passes here, while the list changes above ask for exactly one.
    if (!PassesDBResult(r.clHead.siResult, eDBResultTest::Positive)) return;
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    if (!c) return;
    // One character longer than the longest memo and zeroed first, so a memo of full length still
    // ends in a zero. The whole array is sent, whatever the memo's length.
    char memo[kFriendMemoChars + 1] = {};
    std::memcpy(memo, r.szMemo, strnlen(r.szMemo, kFriendMemoChars));
    SendAnswer<GAMEMSG_RESPONSE_FRIENDMEMO>(*c, memo);
}

void DoMsg_DBMSG_RESPONSE_SETFRIENDMEMO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetFriendMemo>(record);
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    if (!c) return;
    // Only result 1 counts as saved; the client is answered in both cases.
    const UI8 saved = r.clHead.siResult == 1 ? 1 : 0;
    SendAnswer<GAMEMSG_RESPONSE_FRIENDMEMOSET>(*c, saved);
}

// Removing and deleting share one record type, so the message number alone decides whether one
// side or both are changed.
const sServerDBRow kRows[] = {
    DBRow<sDBResponse_AddFriend>(DBMSG_RESPONSE_ADDFRIEND, "DBMSG_RESPONSE_ADDFRIEND", &DoMsg_DBMSG_RESPONSE_ADDFRIEND),
    DBRow<sDBResponse_FriendPair>(DBMSG_RESPONSE_REMOVEFRIEND, "DBMSG_RESPONSE_REMOVEFRIEND", &DoMsg_DBMSG_RESPONSE_REMOVEFRIEND),
    DBRow<sDBResponse_AcceptFriend>(DBMSG_RESPONSE_ACCEPTFRIEND, "DBMSG_RESPONSE_ACCEPTFRIEND", &DoMsg_DBMSG_RESPONSE_ACCEPTFRIEND),
    DBRow<sDBResponse_FriendPair>(DBMSG_RESPONSE_DELETEFRIEND, "DBMSG_RESPONSE_DELETEFRIEND", &DoMsg_DBMSG_RESPONSE_DELETEFRIEND),
    DBRow<sDBResponse_FriendMemo>(DBMSG_RESPONSE_FRIENDMEMO, "DBMSG_RESPONSE_FRIENDMEMO", &DoMsg_DBMSG_RESPONSE_FRIENDMEMO),
    DBRow<sDBResponse_SetFriendMemo>(DBMSG_RESPONSE_SETFRIENDMEMO, "DBMSG_RESPONSE_SETFRIENDMEMO",
                                     &DoMsg_DBMSG_RESPONSE_SETFRIENDMEMO),
    DBRow<sDBResponse_ChangeFriendGroup>(DBMSG_RESPONSE_CHANGEFRIENDGROUP, "DBMSG_RESPONSE_CHANGEFRIENDGROUP",
                                         &DoMsg_DBMSG_RESPONSE_CHANGEFRIENDGROUP),
    DBRow<sDBResponse_ChangeGroupName>(DBMSG_RESPONSE_CHANGEGROUPNAME, "DBMSG_RESPONSE_CHANGEGROUPNAME",
                                       &DoMsg_DBMSG_RESPONSE_CHANGEGROUPNAME),
    DBRow<sDBResponse_FriendList>(DBMSG_RESPONSE_FRIENDLIST, "DBMSG_RESPONSE_FRIENDLIST", &DoMsg_DBMSG_RESPONSE_FRIENDLIST),
};

}  // namespace

ServerDBRows FriendDBRows() { return kRows; }

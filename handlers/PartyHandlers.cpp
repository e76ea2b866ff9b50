/*
 * Applies the server's party messages to the party window, the invitation window and the player's
 * own character. A typical handler reads a fixed body into a zeroed struct, drops the message if
 * the body is too short or the client is in watch mode, and then calls one method of the window.
 * The party index is held twice, in the window and in the character's siPartyIndex. Creating or
 * joining a party sets the character's copy, and the end of the shown party sets it back to 0.
 */
#include "handlers/PartyHandlers.h"

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg5800Party.h"
#include "common/protocol/MsgView.h"
#include "common/services/PartyQueries.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/social/party/CNPartyDlg.h"
#include "dialogs/social/party/CNPartyInviteDlg.h"

namespace {

// Null while there is no character manager or no own character, so callers test the result before
// they use it.
cltCharClient* OwnChar(cltClient* client) {
    auto* chars = MainManager<cltCharManager>(client);
    return chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}

// Both lookups give null when the window does not exist. The handlers look the window up anew for
// each message and keep no pointer between messages.
CNPartyDlg* PartyDialog(cltClient* client) { return client->GetDialogAs<CNPartyDlg>(DLG_PARTY); }
CNPartyInviteDlg* InviteDialog(cltClient* client) { return client->GetDialogAs<CNPartyInviteDlg>(DLG_PARTYINVITE); }

// The party keeps six slots; a slot the server names outside them changes nothing.
bool IsPartySlot(SI16 slot) { return slot >= 0 && slot < MAX_PARTY_MEMBER; }

// A name field that the sender does not always terminate.
template <size_t N>
void NameOf(const char (&field)[N], char (&out)[N + 1]) {
    // N is deduced from the field, so the output must be exactly one byte longer or the call does
    // not compile. A 20-byte name that fills its field needs the 21-byte buffers used below.
    MsgView(reinterpret_cast<const UI8*>(field), N).Text(0, N, out, sizeof out);
}

void OnInvite(cltClient* client, const UI8* msg) {
    sPartyInviteBody m{};
    // The order matters in this test, here and in the handlers below: m holds message data only
    // once Read has succeeded, so checks on its fields come after it.
    if (client->IsWatchMode() || !MsgView(msg).Read(0, &m)) return;
    char name[21];
    NameOf(m.szName, name);
    if (auto* invite = InviteDialog(client)) invite->ShowInvite(m.siPersonId, name);
}

void OnCreate(cltClient* client, const UI8* msg) {
    sPartyCreateBody m{};
    if (client->IsWatchMode() || !MsgView(msg).Read(0, &m)) return;
    cltCharClient* me = OwnChar(client);
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    // The player leads when the leader's person number is his own. Without a person record this is
    // false, and the window treats him as not leading.
    const bool playerLeads = person && m.siLeaderPersonId == person->clBI.clPerson.siPersonID;
    // The character's index is set even when the party window does not exist. It is narrowed to 16
    // bits here, while the window gets the value as it was sent.
    if (me) me->siPartyIndex = static_cast<SI16>(m.siPartyIndex);
    if (auto* party = PartyDialog(client)) party->PartyCreated(m.siPartyIndex, playerLeads, m.clLeader, m.clSecond);
}

void OnJoinInvite(cltClient* client, const UI8* msg) {
    sPartyJoinInviteBody m{};
    // An index below 1 cannot name a party to join: 0 is what OnDelete stores for no party.
    if (client->IsWatchMode() || !MsgView(msg).Read(0, &m) || m.siPartyIndex < 1) return;
    char name[21];
    NameOf(m.szName, name);
    if (auto* invite = InviteDialog(client)) invite->ShowJoinInvite(name, m.siPersonId, m.siPartyIndex);
}

void OnInviteReject(cltClient* client, const UI8* msg) {
    if (client->IsWatchMode()) return;
    char name[21];
    MsgView(msg).Text(0, 20, name, sizeof name);
    char text[256];
    // Text 1267 is the format for the name and 1266 goes with it as the notice's other text. If
    // formatting fails, no notice appears.
    if (FormatDataText(text, sizeof text, GetTxtFromMgr(1267), {name})) ShowNotifyText(*client, 1266, text);
}

void OnJoin(cltClient* client, const UI8* msg) {
    sPartyJoinBody m{};
    // The window is required before anything changes, so unlike OnCreate this handler does not set
    // the character's index when there is no party window.
    if (client->IsWatchMode() || !client->HasDialog(DLG_PARTY) || !MsgView(msg).Read(0, &m)) return;
    if (cltCharClient* me = OwnChar(client)) me->siPartyIndex = static_cast<SI16>(m.siPartyIndex);
    if (auto* party = PartyDialog(client)) party->PartyJoined(m.siPartyIndex, static_cast<SI16>(m.uiItemRule));
}

// Only the party the window shows breaks up: a player who has left one (the window reset, the
// character's index not yet cleared) hears nothing of its end.
void OnDelete(cltClient* client, const UI8* msg) {
    sPartyDeleteBody m{};
    if (client->IsWatchMode() || !MsgView(msg).Read(0, &m)) return;
    CNPartyDlg* party = PartyDialog(client);
    // If the window shows party 7 and the end of party 5 arrives late, the handler returns here
    // and siPartyIndex stays 7. The notice and both resets therefore have to stay below this test.
    if (!party || !party->IsInParty() || party->GetPartyIndex() != m.siPartyIndex) return;
    ShowNotifyText(*client, 1993, GetTxtFromMgr(1994));
    if (cltCharClient* me = OwnChar(client)) me->siPartyIndex = 0;
    party->PartyDeleted();
}

void OnAddUser(cltClient* client, const UI8* msg) {
    sPartyAddUserBody m{};
    // The slot is checked before it reaches the window, which gets it as a position among the
    // members.
    if (client->IsWatchMode() || !MsgView(msg).Read(0, &m) || !IsPartySlot(m.siSlot)) return;
    char name[21];
    NameOf(m.szName, name);
    if (auto* party = PartyDialog(client))
        party->AddMember(m.uiLeader != 0, m.siCharUnique, name, m.siSlot, m.siLevel, m.clPos);
}

// Leaving and being expelled share one body and differ only in the window method called. The
// character's siPartyIndex is not cleared here, even if the member is the player, and OnDelete
// allows for that.
void OnLeave(cltClient* client, const UI8* msg, bool expelled) {
    sPartyMemberSlotBody m{};
    if (client->IsWatchMode() || !MsgView(msg).Read(0, &m) || !IsPartySlot(m.siSlot)) return;
    auto* party = PartyDialog(client);
    if (!party) return;
    if (expelled) party->MemberKicked(m.siCharUnique, m.siSlot);
    else party->MemberLeft(m.siCharUnique, m.siSlot);
}
// The table holds handlers with two parameters, so these two wrappers supply the third.
void OnLeft(cltClient* client, const UI8* msg) { OnLeave(client, msg, false); }
void OnExpelled(cltClient* client, const UI8* msg) { OnLeave(client, msg, true); }

void OnChangeLeader(cltClient* client, const UI8* msg) {
    sPartyMemberSlotBody m{};
    if (client->IsWatchMode() || !MsgView(msg).Read(0, &m) || !IsPartySlot(m.siSlot)) return;
    if (auto* party = PartyDialog(client)) party->ChangeLeader(m.siCharUnique, m.siSlot);
}

void OnNotifyExp(cltClient* client, const UI8* msg) {
    sPartyExpBody m{};
    // Only a gain is passed on; an amount of zero or less is dropped like a bad slot.
    if (client->IsWatchMode() || !MsgView(msg).Read(0, &m) || !IsPartySlot(m.siSlot) || m.siExp <= 0) return;
    if (auto* party = PartyDialog(client)) party->SetMemberExp(m.siCharUnique, m.siSlot, m.siExp);
}

void OnItemRule(cltClient* client, const UI8* msg) {
    if (client->IsWatchMode()) return;
    // The body is a single 16-bit value, so it is read directly without a struct. OnJoin hands
    // over the same rule as part of its own body.
    if (auto* party = PartyDialog(client)) party->SetItemMode(static_cast<SI16>(MsgView(msg).Get<UI16>(0)));
}

// This handler and the two after it do not test watch mode. They need only the window and a
// complete body.
void OnItemGet(cltClient* client, const UI8* msg) {
    sPartyItemBody m{};
    auto* party = PartyDialog(client);
    if (party && MsgView(msg).Read(0, &m)) party->ShowItemGot(m.siCharId, m.clItem);
}

void OnNotifyPos(cltClient* client, const UI8* msg) {
    sPartyPosBody m{};
    auto* party = PartyDialog(client);
    // The position is assembled in place from the map and the coordinates, and the last member of
    // sPartyPos is left at its empty value.
    if (party && MsgView(msg).Read(0, &m)) party->SetMemberPos(m.siCharId, sPartyPos{m.siMapIndex, m.siX, m.siY, {}});
}

void OnNotifyLevel(cltClient* client, const UI8* msg) {
    sPartyLevelBody m{};
    auto* party = PartyDialog(client);
    // No slot is passed here, so the window has to find the member by its unique number.
    if (party && MsgView(msg).Read(0, &m)) party->SetMemberLevel(m.siCharUnique, m.siLevel);
}

// Where a handler reads a struct, the row takes its size from that same struct, so a change of the
// struct changes both together. The item rule has no struct and gives its 2 bytes by hand.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_PARTY_INVITE, "GAMEMSG_RESPONSE_PARTY_INVITE", &OnInvite, sizeof(sPartyInviteBody)},
    {GAMEMSG_RESPONSE_PARTY_CREATE, "GAMEMSG_RESPONSE_PARTY_CREATE", &OnCreate, sizeof(sPartyCreateBody)},
    {GAMEMSG_RESPONSE_PARTY_JOININVITE, "GAMEMSG_RESPONSE_PARTY_JOININVITE", &OnJoinInvite, sizeof(sPartyJoinInviteBody)},
    {GAMEMSG_RESPONSE_PARTY_INVITEREJECT, "GAMEMSG_RESPONSE_PARTY_INVITEREJECT", &OnInviteReject,
     sizeof(sPartyInviteRejectBody)},
    {GAMEMSG_RESPONSE_PARTY_JOIN, "GAMEMSG_RESPONSE_PARTY_JOIN", &OnJoin, sizeof(sPartyJoinBody)},
    {GAMEMSG_RESPONSE_PARTY_DELETE, "GAMEMSG_RESPONSE_PARTY_DELETE", &OnDelete, sizeof(sPartyDeleteBody)},
    {GAMEMSG_RESPONSE_PARTY_ADDUSER, "GAMEMSG_RESPONSE_PARTY_ADDUSER", &OnAddUser, sizeof(sPartyAddUserBody)},
    {GAMEMSG_RESPONSE_PARTY_LEAVE, "GAMEMSG_RESPONSE_PARTY_LEAVE", &OnLeft, sizeof(sPartyMemberSlotBody)},
    {GAMEMSG_RESPONSE_PARTY_FORCEDLEAVE, "GAMEMSG_RESPONSE_PARTY_FORCEDLEAVE", &OnExpelled, sizeof(sPartyMemberSlotBody)},
    {GAMEMSG_RESPONSE_PARTY_CHANGELEADER, "GAMEMSG_RESPONSE_PARTY_CHANGELEADER", &OnChangeLeader,
     sizeof(sPartyMemberSlotBody)},
    {GAMEMSG_RESPONSE_PARTY_NOTIFYEXP, "GAMEMSG_RESPONSE_PARTY_NOTIFYEXP", &OnNotifyExp, sizeof(sPartyExpBody)},
    {GAMEMSG_RESPONSE_PARTY_CHANGEITEMGETPATTERN, "GAMEMSG_RESPONSE_PARTY_CHANGEITEMGETPATTERN", &OnItemRule, 2},
    {GAMEMSG_RESPONSE_PARTY_NOTIFYITEMGET, "GAMEMSG_RESPONSE_PARTY_NOTIFYITEMGET", &OnItemGet, sizeof(sPartyItemBody)},
    {GAMEMSG_RESPONSE_PARTY_NOTIFYPOS, "GAMEMSG_RESPONSE_PARTY_NOTIFYPOS", &OnNotifyPos, sizeof(sPartyPosBody)},
    {GAMEMSG_RESPONSE_PARTY_NOTIFYLEVELUP, "GAMEMSG_RESPONSE_PARTY_NOTIFYLEVELUP", &OnNotifyLevel, sizeof(sPartyLevelBody)},
};

}  // namespace

ClientHandlerRows PartyHandlerRows() { return kRows; }

/*
 * Passes the game server's login answer and character list messages on to the client object, which
 * does the work; the handlers keep no state. New and updated entries share one handler, so an
 * update sets the entry again.
 */
#include "client/handlers/LoginHandlers.h"

#include <cstring>

#include "NLib/NPacket.h"
#include "client/cltClient.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/MsgView.h"

namespace {

void OnGameLogin(cltClient* client, const UI8* msg) { client->OnGameLogin(msg); }

void OnCharListEntry(cltClient* client, const UI8* msg) {
    sCharSlotInfo info;
    // A body that cannot be read leaves the list as it was.
    if (MsgView(msg).Read(0, &info)) client->SetCharListEntry(&info);
}

// The raw body goes on; its row gives it 3 bytes.
void OnCharListDelete(cltClient* client, const UI8* msg) { client->ClearCharListEntry(MsgView(msg).Body()); }

constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_GAMELOGIN, "GAMEMSG_RESPONSE_GAMELOGIN", &OnGameLogin, 8},  // char unique, two key bytes, version
    {GAMEMSG_RESPONSE_CHARLISTENTRY, "GAMEMSG_RESPONSE_CHARLISTENTRY", &OnCharListEntry, sizeof(sCharSlotInfo)},
    {GAMEMSG_RESPONSE_CHARLISTUPDATE, "GAMEMSG_RESPONSE_CHARLISTUPDATE", &OnCharListEntry, sizeof(sCharSlotInfo)},
    {GAMEMSG_RESPONSE_CHARLISTDELETE, "GAMEMSG_RESPONSE_CHARLISTDELETE", &OnCharListDelete, 3},
};

}  // namespace

ClientHandlerRows LoginHandlerRows() { return kRows; }

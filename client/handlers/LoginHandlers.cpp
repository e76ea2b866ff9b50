#include "client/handlers/LoginHandlers.h"

#include <cstring>

#include "NLib/NPacket.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/dialogtable/OptionsWindow.h"
#include "client/cltClient.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/Msg0200Char.h"

namespace {

constexpr UI16 kGameLoginSize = 13;  // char unique, two key bytes, the server's version

UI32 BodySize(const UI8* msg) {
    const UI16 size = GetPacketSize(msg);
    return size >= kPacketHeaderSize ? size - kPacketHeaderSize : 0;
}

void OnGameLogin(cltClient* client, const UI8* msg) {
    if (GetPacketSize(msg) >= kGameLoginSize) client->OnGameLogin(msg);
}

void OnCharListEntry(cltClient* client, const UI8* msg) {
    if (BodySize(msg) < sizeof(sCharSlotInfo)) return;
    sCharSlotInfo info;
    std::memcpy(static_cast<void*>(&info), msg + kPacketHeaderSize, sizeof info);
    client->SetCharListEntry(&info);
}

void OnCharListDelete(cltClient* client, const UI8* msg) {
    if (BodySize(msg) >= 3) client->ClearCharListEntry(msg + kPacketHeaderSize);
}

// Two signed 32-bit values: the total play time in seconds and a second counter. The options
// dialog takes both; without it the older options window shows the first.
void OnPlayTime(cltClient* client, const UI8* msg) {
    if (BodySize(msg) < 8) return;
    SI32 total = 0;
    SI32 counter = 0;
    std::memcpy(&total, msg + kPacketHeaderSize, 4);
    std::memcpy(&counter, msg + kPacketHeaderSize + 4, 4);
    if (auto* options = client->GetDialogFace<cltSoundOnOffFace>(32)) options->SetPlayTime(total, counter);
    else ShowPlayTime(total);
}

}  // namespace

void FillLoginHandlers(ClientMsgHandler* table) {
    table[GAMEMSG_RESPONSE_GAMELOGIN] = &OnGameLogin;
    table[GAMEMSG_RESPONSE_CHARLISTENTRY] = &OnCharListEntry;
    table[GAMEMSG_RESPONSE_CHARLISTUPDATE] = &OnCharListEntry;
    table[GAMEMSG_RESPONSE_CHARLISTDELETE] = &OnCharListDelete;
    table[GAMEMSG_RESPONSE_PLAYTIME] = &OnPlayTime;
}

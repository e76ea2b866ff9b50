// The guild house's answers from any bytes, through the client's dispatcher with the guild house, its
// war page, the guild war apply dialog and the war recommendation dialog open: the first input byte
// picks the message (0: the guild list 2913, 1: the war reservations 2934, 2: a war application
// 2951, 3: the war recommendations 2955), the rest is the body of any length. Names need not be
// ended.
#include <cstdint>
#include <cstring>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "client/ClientHooks.h"
#include "client/cltClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/systems/cltGuildManager.h"
#include "dialogs/social/guild/CNBeGuildMemberDlg.h"
#include "dialogs/social/guild/CNGuildStrDlg.h"
#include "dialogs/social/guild/CNGuildWarApplyDlg.h"
#include "graphics/CGraphics.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "programs/vardun/ClientRoot.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static cltClient* client = [] {
        platform::SetErrorEcho(false);
        RegisterClientProgram();
        g_Graphics.InitMemory(800, 600, PIXELFORMAT_565);
        auto* c = new cltClient();
        c->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(c);
        auto* chars = c->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        chars->SetForeignChar(PLAYER_CHAR_ID, new cltCharClient());
        chars->GetIDManager()->AddChar(PLAYER_CHAR_ID, 1, true, false);
        c->Install(MainManagerMember<cltGuildManager>(), new cltGuildManager(chars, PROGRAMMODE_CLIENT, RANKTYPE_GUILD, ""));
        c->SetCountrySwitch(Switch_EnableGuildWar, true);
        c->InitNetwork();
        c->CreateInterface(CNGuildStrDlg::kIndex, false);
        c->CreateInterface(CNGuildWarApplyDlg::kIndex, false);
        c->CreateInterface(CNGuildWarRecommandDlg::kIndex, false);
        return c;
    }();
    if (size < 1) return 0;
    static constexpr UI16 kTypes[] = {2913, 2934, 2951, 2955};
    const UI16 type = kTypes[data[0] % 4];
    const size_t total = size - 1 + kPacketHeaderSize;
    if (total > kMaxRingMsgSize) return 0;
    std::vector<UI8> msg(total);
    SetPacketSize(msg.data(), static_cast<UI16>(total));
    std::memcpy(msg.data() + 3, &type, 2);
    if (size > 1) std::memcpy(msg.data() + kPacketHeaderSize, data + 1, size - 1);
    client->InBufferMessageOperation(msg.data(), 1);
    platform::TakeRecordedErrors();
    return 0;
}

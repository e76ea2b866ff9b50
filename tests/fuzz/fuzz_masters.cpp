// The masters list and the teacher's pupil list from any bytes, through the client's dispatcher
// into the open masters dialog and teacher window: the first input byte picks the message (0: 135,
// 1: 208, 2: 206), the rest is its body of any length, with any count and any skill number. Names
// need not be ended. The windows keep what they took between inputs; each input ends with a tick.
#include <cstdint>
#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "client/ClientHooks.h"
#include "client/cltClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg0100Masters.h"
#include "dialogs/social/masters/CNChildDlg.h"
#include "dialogs/social/masters/CNFatherDlg.h"
#include "dialogs/social/masters/CNMasterDlg.h"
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
        c->InitNetwork();
        for (SI16 index : {CNMasterDlg::kIndex, CNFatherDlg::kIndex, CNChildDlg::kIndex}) c->CreateInterface(index, false);
        return c;
    }();
    if (size < 1) return 0;
    static constexpr UI16 kTypes[] = {GAMEMSG_RESPONSE_MASTERLIST, GAMEMSG_RESPONSE_PUPILLIST, GAMEMSG_RESPONSE_TEACHERLIST};
    const UI32 length = static_cast<UI32>(size - 1);
    const size_t total = length + kPacketHeaderSize;
    if (total > kMaxRingMsgSize) return 0;
    std::vector<UI8> msg(total);
    SetPacketSize(msg.data(), static_cast<UI16>(total));
    SetPacketType(msg.data(), kTypes[data[0] % 3]);
    if (length) std::memcpy(msg.data() + kPacketHeaderSize, data + 1, length);
    client->InBufferMessageOperation(msg.data(), 1);
    for (SI16 index : {CNFatherDlg::kIndex, CNChildDlg::kIndex})
        if (CDialogBase* dialog = client->GetDialog(index)) dialog->Action();
    platform::TakeRecordedErrors();
    return 0;
}

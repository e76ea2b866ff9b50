// Whisper lines (118 of the whisper kind), partner answers (124) and resident lists (7207) from any
// bytes, through the client's dispatcher into the whisper store, its windows and the residents
// dialog: the first input byte picks the message, the rest is its body. Names and texts need not be
// ended and counts may state up to 255 entries. After each input the windows are closed again, so
// that every input finds free window places.
#include <cstdint>
#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "client/ClientHooks.h"
#include "client/cltClient.h"
#include "client/requests/cltPrivateChatManager.h"
#include "common/characters/cltCharManager.h"
#include "graphics/CGraphics.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "programs/vardun/ClientRoot.h"
#include "common/records/DialogIndexSocial.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static cltClient* client = [] {
        platform::SetErrorEcho(false);
        RegisterClientProgram();
        g_Graphics.InitMemory(800, 600, PIXELFORMAT_565);
        auto* c = new cltClient();
        c->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(c);
        c->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        c->InitNetwork();
        c->CreateInterface(DLG_RESIDENTS, false);
        return c;
    }();
    if (size < 1) return 0;
    static constexpr UI16 kTypes[] = {118, 124, 7207};
    const UI16 type = kTypes[data[0] % 3];
    const size_t total = size - 1 + kPacketHeaderSize;
    if (total > kMaxRingMsgSize) return 0;
    std::vector<UI8> msg(total);
    SetPacketSize(msg.data(), static_cast<UI16>(total));
    SetPacketType(msg.data(), type);
    if (size > 1) std::memcpy(msg.data() + kPacketHeaderSize, data + 1, size - 1);
    if (type == 118 && size - 1 >= 8) msg[kPacketHeaderSize + 6] = 2, msg[kPacketHeaderSize + 7] = 0;  // the whisper kind
    client->InBufferMessageOperation(msg.data(), 1);
    for (SI16 i = 139; i <= 148; ++i)
        if (CDialogBase* window = client->GetDialog(i)) client->DestroyInterface(window);
    if (auto* mgr = MainManager<CInterfaceMgr>(client)) mgr->ProcessDeletes();
    sWhisperLine line;
    while (client->pclPrivateChatManager->PopMessage(&line)) {
    }
    platform::TakeRecordedErrors();
    return 0;
}

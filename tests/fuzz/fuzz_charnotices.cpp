// The bodies of the village war result (5114), the made item (323), the event notice (114), the
// greeting (235) and the death (242) from any bytes, through the client's dispatcher into the
// notices, the greeting dialog and the death dialog: the first input byte picks the message, the
// rest is its body. Texts need not be ended. The dialogs are deleted again after each input.
#include <cstdint>
#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "client/ClientHooks.h"
#include "client/cltClient.h"
#include "common/characters/cltCharManager.h"
#include "graphics/CGraphics.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "programs/vardun/ClientRoot.h"
#include "common/records/DialogIndexEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static constexpr SI16 kDialogs[] = {DLG_DEATH, DLG_EVENTNOTICE, DLG_VILLAGEWARINFO, DLG_MAKEITEM, DLG_CHANGEGREETING};
    static cltClient* client = [] {
        platform::SetErrorEcho(false);
        RegisterClientProgram();
        g_Graphics.InitMemory(800, 600, PIXELFORMAT_565);
        auto* c = new cltClient();
        c->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(c);
        c->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        c->InitNetwork();
        c->SetupMyChars();
        return c;
    }();
    if (size < 1) return 0;
    static constexpr UI16 kTypes[] = {5114, 323, 114, 235, 242};
    const UI16 type = kTypes[data[0] % 5];
    const size_t total = size - 1 + kPacketHeaderSize;
    if (total > kMaxRingMsgSize) return 0;
    // the greeting reaches only an open greeting dialog
    if (type == 235 && !client->GetDialog(DLG_CHANGEGREETING)) client->CreateInterface(DLG_CHANGEGREETING, false);
    std::vector<UI8> msg(total);
    SetPacketSize(msg.data(), static_cast<UI16>(total));
    SetPacketType(msg.data(), type);
    if (size > 1) std::memcpy(msg.data() + kPacketHeaderSize, data + 1, size - 1);
    client->InBufferMessageOperation(msg.data(), 1);
    for (SI16 index : kDialogs)
        if (CDialogBase* dialog = client->GetDialog(index)) client->DestroyInterface(dialog);
    if (auto* mgr = MainManager<CInterfaceMgr>(client)) mgr->ProcessDeletes();
    platform::TakeRecordedErrors();
    return 0;
}

#include "client/cltClient.h"

#include "NLib/NPacket.h"
#include "common/items/ItemClientServices.h"
#include "common/logic/CommonManagers.h"

cltClient::cltClient() { siProgramMode = PROGRAMMODE_CLIENT; }

cltClient::~cltClient() {
    // the hooks point at this object
    ItemClientServices().SendMsg = nullptr;
    FreeManagers();
}

bool cltClient::Create() {
    if (!cltCommonLogic::Create()) return false;
    ItemClientServices().SendMsg = [this](const void* message, size_t size) {
        if (!message || size < kPacketHeaderSize || size > kPacketHeaderSize + kMsgDataCapacity) return false;
        cltMsg msg(GetPacketType(message), static_cast<UI32>(size - kPacketHeaderSize),
                   static_cast<const UI8*>(message) + kPacketHeaderSize);
        return SendMsg(msg) != 0;
    };
    return CreateCommonManagers(this, nullptr);
}

SI32 cltClient::SendMsg(cltMsg&) { return 0; }

// ---- The main window's part ----

void cltClient::OnMouseMove(SI32 x, SI32 y) {
    siMouseX = x;
    siMouseY = y;
}

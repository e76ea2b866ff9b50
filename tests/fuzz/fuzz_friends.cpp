// The friend dialogs from any bytes: the first input byte picks the body (0: the list 6210 into the
// list's rows, 1: an added friend 6203 through the client's dispatcher into the own record, 2: a
// friend request 6201 into the request queue, 3: a memo 6212 into the memo box), the rest is the body
// of any length. Names need not be ended. The own record keeps its friends between inputs; the queue
// is emptied after each.
#include <cstdint>
#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "client/ClientHooks.h"
#include "client/cltClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg6200Friends.h"
#include "dialogs/social/friends/CNFriendSmallDlgs.h"
#include "dialogs/social/friends/CNNewFriendDlg.h"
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
        for (SI16 index : {CNNewFriendDlg::kIndex, CNFriendAddAcceptDlg::kIndex, CNFriendMemoDlg::kIndex})
            c->CreateInterface(index, false);
        return c;
    }();
    if (size < 1) return 0;
    const UI8* body = data + 1;
    const UI32 length = static_cast<UI32>(size - 1);
    auto* list = dynamic_cast<CNNewFriendDlg*>(client->GetDialog(CNNewFriendDlg::kIndex));
    auto* accept = dynamic_cast<CNFriendAddAcceptDlg*>(client->GetDialog(CNFriendAddAcceptDlg::kIndex));
    auto* memo = dynamic_cast<CNFriendMemoDlg*>(client->GetDialog(CNFriendMemoDlg::kIndex));
    switch (data[0] % 4) {
        case 0:
            if (list) list->FillList(body, length);
            break;
        case 1: {
            const size_t total = length + kPacketHeaderSize;
            if (total > kMaxRingMsgSize) return 0;
            std::vector<UI8> msg(total);
            SetPacketSize(msg.data(), static_cast<UI16>(total));
            SetPacketType(msg.data(), GAMEMSG_RESPONSE_FRIENDADD);
            if (length) std::memcpy(msg.data() + kPacketHeaderSize, body, length);
            client->InBufferMessageOperation(msg.data(), 1);
            break;
        }
        case 2: {
            sFriendAddRequestHead head{};
            std::memcpy(&head, body, std::min<size_t>(length, sizeof head));
            std::vector<char> name(body + std::min<size_t>(length, sizeof head), body + length);
            name.push_back(0);
            if (accept) {
                accept->QueueRequest(head.uiKind, head.siPersonId, head.siCharId, name.data());
                accept->ShowNextRequest();
                accept->Close();
                while (accept->GetQueuedCount() > 0) {
                    accept->ShowNextRequest();
                    accept->Close();
                }
            }
            break;
        }
        default: {
            std::vector<char> text(body, body + length);
            text.push_back(0);
            if (memo) memo->SetMemo(text.data());
            break;
        }
    }
    platform::TakeRecordedErrors();
    return 0;
}

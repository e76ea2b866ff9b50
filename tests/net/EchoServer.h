#pragma once
// The echo server of the network tests and the benchmark: a server object on the library's
// frame base, listener and epoll workers. Each link's first message is the key message (type 1,
// 13 bytes: the user id at offset 5, coder A's key bytes at offsets 9 and 10); every later
// message is decoded, restored, and sent back as it came. A coded server builds its sessions
// with the encode flag and compresses from its threshold up; a plain one does neither.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <random>

#include "NLib/NPacket.h"
#include "NLib/NServerFrame.h"
#include "tests/net/EchoMessages.h"

namespace echo {

class EchoUser : public NSessionUser {
public:
    void OnConnect() override { bKeySent = false; }
    bool bKeySent = false;
};

struct ServerOptions {
    UI16 port = 0;  // 0: a free one
    const char* bind = "127.0.0.1";
    SI32 sessions = 8;
    UI32 ring = 1000000;
    bool coded = true;
    UI16 compressThreshold = 200;
    SI32 workers = 2;
    SI32 frameRate = 1000;  // a frame every millisecond: the echo waits at most that long
};

class EchoServer : public NServerFrame {
public:
    explicit EchoServer(const ServerOptions& options) : m_options(options), m_rng(std::random_device{}()) {}
    ~EchoServer() override { Stop(); }

    // Builds the pool and starts everything; false when the port cannot be opened in 3 s.
    bool Begin() {
        m_pool = BuildSessionSet<EchoUser>(m_options.sessions, m_options.ring, m_options.ring, false, m_options.coded);
        SetFrameRate(m_options.frameRate);
        if (!GetIocp().Start(&m_pool, m_options.workers)) return false;
        if (!GetListener().Start(&m_pool, m_options.port) || !GetListener().SetBindAddress(m_options.bind))
            return false;
        GetListener().Open();
        for (int i = 0; i < 300 && GetListener().GetBoundPort() == 0; ++i) platform::SleepMs(10);
        return GetListener().GetBoundPort() != 0 && Start();
    }
    UI16 Port() { return GetListener().GetBoundPort(); }

    void DoSession(NSession* s) override {
        auto* user = static_cast<EchoUser*>(s->GetUser());
        NRecvBuffer* in = s->GetRecvBuffer();
        NSendBuffer* out = s->GetSendBuffer();
        if (!user->bKeySent) {
            UI8 key[kKeyMsgSize] = {};
            SetPacketSize(key, kKeyMsgSize);
            SetPacketType(key, kKeyMsgType);
            const SI32 id = user->GetUserId();
            std::memcpy(key + 5, &id, 4);
            key[9] = static_cast<UI8>(m_rng());
            key[10] = static_cast<UI8>(m_rng());
            if (!out->Write(key)) return;
            s->GetCoderA().SetKey(key[9], key[10]);
            user->bKeySent = true;
        }
        while (UI8* m = in->GetMsg()) {
            // The echo waits in the receive ring until the send ring has room for it.
            const UI32 need = std::max<UI32>(GetPacketSize(m), kPacketHeaderSize + kLzfPackCapacity);
            if (out->GetSize() - out->GetPending() < need) break;
            const UI8* plain = m;
            if (m_options.coded) {
                if (!s->GetCoderA().Decode(m, m) || !(plain = RestoreMsg(m, m_restore))) {
                    ++decodeFailures;
                    s->Disconnect();
                    return;
                }
                plain = PackServerMsg(plain, m_options.compressThreshold, m_pack);
            }
            out->Write(plain);
            in->PopMsg();
            ++echoed;
        }
    }

    std::atomic<UI64> echoed{0};
    std::atomic<UI32> decodeFailures{0};

private:
    ServerOptions m_options;
    std::mt19937 m_rng;
    NServerRestoreBuffer m_restore;
    NPackBuffer m_pack;
};

}  // namespace echo

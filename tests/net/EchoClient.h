#pragma once
// The echo client of the network tests and the benchmark, built like the game client's links: a
// pool of two sessions (0 is the link used here) with 300,000-byte rings and the connection
// thread. It reads the server's key message before it sends anything; a coded client compresses
// from 200 bytes up when that helps, codes with coder A and decodes with coder B.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>

#include "NLib/NNetThread.h"
#include "NLib/NPacket.h"
#include "NLib/NSessionPool.h"
#include "platform/Clock.h"
#include "tests/net/EchoMessages.h"

namespace echo {

class EchoLink : public NSessionUser {
public:
    void OnConnect() override {
        ++connects;
        bKeyReady = false;
    }
    void OnDisconnect() override {
        ++disconnects;
        bKeyReady = false;
    }
    std::atomic<int> connects{0};
    std::atomic<int> disconnects{0};
    bool bKeyReady = false;
    UI8 firstMsg[16] = {};
    UI16 firstSize = 0;
};

class EchoClient {
public:
    static constexpr UI32 kRingSize = 300000;

    explicit EchoClient(bool coded = true)
        : m_coded(coded), m_pool(BuildSessionSet<EchoLink>(2, kRingSize, kRingSize, false, false)) {
        m_thread = std::make_unique<NClientNetThread>();
        m_thread->Start(&m_pool);
    }
    ~EchoClient() {
        m_thread.reset();  // the thread goes before the pool it walks
        m_pool.Release();
    }

    NSession* Link() const { return m_pool.GetSession(0); }
    EchoLink* User() const { return static_cast<EchoLink*>(Link()->GetUser()); }
    NSessionPool& Pool() { return m_pool; }
    bool KeyReady() const { return User()->bKeyReady; }
    bool Usable() const { return Link()->IsInUse() && Link()->GetState() == SESSION_STATE_ESTABLISHED; }

    // One connect step (the error code of the pool's Connect, 0 once connected).
    SI32 ConnectStep(const char* host, UI16 port) {
        SI32 error = 0;
        m_pool.Connect(0, host, port, &error);
        return error;
    }
    // Connects and waits for the key message, pumping; false after ms.
    bool ConnectAndKey(const char* host, UI16 port, UI32 ms, const std::function<void(const UI8*)>& onMsg = {}) {
        const UI32 start = platform::GetMilliseconds();
        while (platform::GetMilliseconds() - start < ms) {
            if (Link()->GetState() == SESSION_STATE_NONE && !Link()->IsInUse()) ConnectStep(host, port);
            Pump(onMsg);
            if (KeyReady()) return true;
            platform::SleepMs(1);
        }
        return false;
    }

    // The owner's pass: the pool's update, then every whole message of the link.
    void Pump(const std::function<void(const UI8*)>& onMsg) {
        m_pool.Update();
        if (!Usable()) return;
        NRecvBuffer* in = Link()->GetRecvBuffer();
        while (UI8* m = in->GetMsg()) {
            const UI8* plain = m;
            if (m_coded) {
                if (!Link()->GetCoderB().Decode(m, m)) {
                    ++decodeFailures;
                    return;  // ends the pass
                }
            }
            if (!User()->bKeyReady) {
                // The link's first message must be the key message.
                EchoLink* u = User();
                u->firstSize = GetPacketSize(m);
                std::memcpy(u->firstMsg, m, std::min<size_t>(u->firstSize, sizeof u->firstMsg));
                if (GetPacketType(m) == kKeyMsgType && u->firstSize == kKeyMsgSize) {
                    Link()->GetCoderA().SetKey(m[9], m[10]);
                    u->bKeyReady = true;
                }
                in->PopMsg();
                continue;
            }
            if (m_coded && !(plain = RestoreMsg(m, m_restore))) {
                ++decodeFailures;
                return;
            }
            if (onMsg) onMsg(plain);
            in->PopMsg();
        }
    }

    // 1 when the message was handed to the link's send ring; 0, and nothing sent, without an
    // established link, before the key message, or while the ring has no room for it.
    SI32 SendMsg(const UI8* msg) {
        if (!Usable() || !KeyReady()) return 0;
        const UI8* out = msg;
        if (m_coded) {
            const UI8* packed = PackClientMsg(msg, m_pack);
            const UI16 size = GetPacketSize(packed);
            NSendBuffer* ring = Link()->GetSendBuffer();
            // Tested before coding: a message coded and then refused would put the coders out of step.
            if (ring->GetSize() - ring->GetPending() < size) return 0;
            std::memcpy(m_work, packed, size);
            Link()->GetCoderA().Encode(m_work, m_work);
            out = m_work;
        }
        if (!Link()->GetSendBuffer()->Write(out)) return 0;
        m_thread->Wake();
        return 1;
    }

    std::atomic<UI32> decodeFailures{0};

private:
    bool m_coded;
    NSessionPool m_pool;
    std::unique_ptr<NClientNetThread> m_thread;
    NPackBuffer m_pack;
    NClientRestoreBuffer m_restore;
    UI8 m_work[65536];
};

}  // namespace echo

#include "launcher/PatchExchange.h"

#include <cstring>

#include "NLib/NPacket.h"
#include "NLib/NPacketCoder.h"
#include "platform/Clock.h"
#include "platform/Poller.h"
#include "platform/Socket.h"

namespace {

class Link {
public:
    ~Link() {
        if (m_s != platform::kNoSocket) platform::CloseSocketHandle(m_s);
    }
    bool Connect(const sPatchServer& server, std::string* why) {
        uint32_t addr = 0;
        if (!platform::ParseDottedV4(server.host.c_str(), &addr) && !platform::ResolveHostV4(server.host.c_str(), &addr))
            return Fail(why, "the patch server's address " + server.host + " cannot be resolved");
        m_s = platform::CreateTcpSocket();
        if (m_s == platform::kNoSocket || !platform::SetBlocking(m_s, false)) return Fail(why, "no socket");
        platform::SockAddrV4 peer;
        peer.family = platform::kFamilyIPv4;
        peer.port = platform::HostToNet16(server.port);
        peer.addr = addr;
        m_timeoutMs = server.timeoutMs;
        const UI32 start = platform::GetMilliseconds();
        for (;;) {
            switch (platform::ConnectStep(m_s, peer)) {
                case platform::ConnectStatus::Connected: return true;
                case platform::ConnectStatus::Failed:
                    return Fail(why, "the patch server " + server.host + ":" + std::to_string(server.port) +
                                         " does not answer");
                case platform::ConnectStatus::Pending: break;
            }
            if (!Wait(false, true, start)) return Fail(why, "the patch server did not answer in time");
        }
    }
    // One whole message into msg; false on a close, a bad size or the time running out.
    bool Read(std::vector<UI8>& msg, std::string* why) {
        const UI32 start = platform::GetMilliseconds();
        msg.resize(kPacketHeaderSize);
        if (!Fill(msg.data(), kPacketHeaderSize, start, why)) return false;
        const UI16 size = GetPacketSize(msg.data());
        if (size < kPacketHeaderSize || size > kMaxRingMsgSize) return Fail(why, "the patch server sent a bad message");
        msg.resize(size);
        return Fill(msg.data() + kPacketHeaderSize, size - kPacketHeaderSize, start, why);
    }
    bool Send(const UI8* data, size_t size, std::string* why) {
        const UI32 start = platform::GetMilliseconds();
        size_t done = 0;
        while (done < size) {
            size_t n = 0;
            switch (platform::SendSome(m_s, data + done, size - done, &n)) {
                case platform::IoStatus::Done: done += n; break;
                case platform::IoStatus::WouldBlock:
                    if (!Wait(false, true, start)) return Fail(why, "the patch server did not take the request in time");
                    break;
                default: return Fail(why, "the link to the patch server broke");
            }
        }
        return true;
    }

private:
    static bool Fail(std::string* why, const std::string& text) {
        if (why) *why = text;
        return false;
    }
    bool Wait(bool read, bool write, UI32 start) {
        const UI32 spent = platform::GetMilliseconds() - start;
        if (spent >= m_timeoutMs) return false;
        platform::PollEntry e;
        e.socket = m_s;
        e.wantRead = read;
        e.wantWrite = write;
        return platform::PollSockets(&e, 1, static_cast<int>(m_timeoutMs - spent)) > 0;
    }
    bool Fill(UI8* out, size_t length, UI32 start, std::string* why) {
        size_t done = 0;
        while (done < length) {
            size_t n = 0;
            switch (platform::RecvSome(m_s, out + done, length - done, &n)) {
                case platform::IoStatus::Done: done += n; break;
                case platform::IoStatus::WouldBlock:
                    if (!Wait(true, false, start)) return Fail(why, "the patch server did not answer in time");
                    break;
                case platform::IoStatus::Closed: return Fail(why, "the patch server closed the link");
                default: return Fail(why, "the link to the patch server broke");
            }
        }
        return true;
    }

    platform::SocketHandle m_s = platform::kNoSocket;
    UI32 m_timeoutMs = 10000;
};

}  // namespace

bool AskPatchServer(const sPatchServer& server, SI32 installed, std::vector<sPatchEntry>& out, std::string* why) {
    out.clear();
    Link link;
    if (!link.Connect(server, why)) return false;
    std::vector<UI8> msg;
    if (!link.Read(msg, why)) return false;
    if (GetPacketType(msg.data()) != PATCHMSG_KEY || msg.size() < PATCHMSG_KEY_SIZE) {
        if (why) *why = "the patch server did not start the exchange";
        return false;
    }
    NPacketCoder coder;
    coder.SetKey(msg[kPatchKeyOffsetA], msg[kPatchKeyOffsetB]);
    UI8 request[PATCHMSG_REQUEST_VERSION_SIZE] = {};
    SetPacketSize(request, PATCHMSG_REQUEST_VERSION_SIZE);
    SetPacketType(request, PATCHMSG_REQUEST_VERSION);
    std::memcpy(request + kPacketHeaderSize, &installed, 4);
    coder.Encode(request, request);
    if (!link.Send(request, sizeof request, why)) return false;
    // anything else the server sends first is passed over
    for (int i = 0; i < 16; ++i) {
        if (!link.Read(msg, why)) return false;
        if (GetPacketType(msg.data()) != PATCHMSG_PATCH_LIST) continue;
        std::string reason;
        if (!ReadPatchList(msg.data(), msg.size(), installed, out, &reason)) {
            if (why) *why = "the patch server's list is damaged: " + reason;
            return false;
        }
        return true;
    }
    if (why) *why = "the patch server sent no list of patches";
    return false;
}

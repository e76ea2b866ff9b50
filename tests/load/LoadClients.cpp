#include "tests/load/LoadClients.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg0200PersonRecord.h"
#include "common/records/BasicRecords.h"
#include "common/records/CharSlotInfo.h"

namespace load {

namespace {

// The rings of one client link: the server's messages are small, but a whole person record comes
// in one pass.
constexpr UI32 kRecvRing = 128 * 1024;
constexpr UI32 kSendRing = 32 * 1024;
// The walk stays on the open stone square of the sample village, so every player is in sight of
// every other: the sight reaches the cells around a player's cell, each ten tiles or more wide.
constexpr SI32 kWalkLeft = 28, kWalkTop = 33, kWalkSide = 9, kWalkRows = 5;
constexpr UI32 kMoveEveryMs = 1000;
constexpr UI32 kLineEveryMs = 10000;
// The deaf player asks for its whole record this often, so that what it never reads piles up.
constexpr UI32 kDeafAskMs = 50;
constexpr UI32 kLogonAgainMs = 3000;
constexpr UI32 kComeEveryMs = 25;

UI64 Next(UI64& s) {
    s ^= s >> 12;
    s ^= s << 25;
    s ^= s >> 27;
    return s * 0x2545F4914F6CDD1Dull;
}
UI32 Jitter(UI64& s, UI32 every) { return every - every / 4 + static_cast<UI32>(Next(s) % (every / 2 + 1)); }
bool Due(UI32 now, UI32 at) { return static_cast<SI32>(now - at) >= 0; }

}  // namespace

const char* FaultName(Fault fault) {
    switch (fault) {
        case Fault::Drop: return "drop";
        case Fault::Cut: return "cut";
        case Fault::Deaf: return "deaf";
        case Fault::None: break;
    }
    return "none";
}

RawLink::~RawLink() { Close(); }

bool RawLink::Connect(UI16 port) {
    fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    // set before the connection, so that the window it offers stays small from the start
    const int bytes = 4096;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || fcntl(fd, F_SETFL, O_NONBLOCK) != 0) {
        Close();
        return false;
    }
    coderB.SetKey(kCoderBStartKey.uiKeyA, kCoderBStartKey.uiKeyB);
    return true;
}

bool RawLink::Flush() {
    while (fd >= 0 && !out.empty()) {
        const ssize_t n = send(fd, out.data(), out.size(), MSG_NOSIGNAL);
        if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
        out.erase(out.begin(), out.begin() + n);
    }
    return fd >= 0;
}

void RawLink::Close() {
    if (fd >= 0) close(fd);
    fd = -1;
}

std::string AccountName(SI32 index) {
    char name[16];
    std::snprintf(name, sizeof name, "load%04d", index + 1);
    return name;
}

LoadClients::LoadClients(SI32 count, SI32 drops, SI32 cuts, SI32 deafs, UI32 seed)
    : m_pool(BuildSessionSet<NSessionUser>(count, kRecvRing, kSendRing, false, false)), m_random(seed * 2654435761u + 1) {
    m_players.resize(static_cast<size_t>(count));
    for (SI32 i = 0; i < count; ++i) {
        Player& p = m_players[static_cast<size_t>(i)];
        p.index = i;
        p.fault = i < drops                  ? Fault::Drop
                  : i < drops + cuts         ? Fault::Cut
                  : i < drops + cuts + deafs ? Fault::Deaf
                                             : Fault::None;
        p.account = AccountName(i);
    }
    m_thread = std::make_unique<NClientNetThread>();
    m_thread->Start(&m_pool);
}

LoadClients::~LoadClients() {
    m_thread.reset();  // the thread goes before the pool it walks
    m_pool.Release();
}

bool LoadClients::Up(const Player& p) const {
    if (p.raw) return p.raw->fd >= 0;
    const NSession* s = Link(p);
    return s->IsInUse() && s->GetState() == SESSION_STATE_ESTABLISHED;
}

void LoadClients::Gone(Player& p) {
    p.lost = true;
    p.stage = Stage::Gone;
    if (p.raw) p.raw->Close();
}

bool LoadClients::Send(Player& p, UI16 type, const void* body, UI16 size) {
    if (!Up(p)) return false;
    UI8 msg[kPacketHeaderSize + 512];
    if (size > sizeof msg - kPacketHeaderSize) return false;
    SetPacketSize(msg, static_cast<UI16>(kPacketHeaderSize + size));
    msg[2] = 0;
    SetPacketType(msg, type);
    if (size) std::memcpy(msg + kPacketHeaderSize, body, size);
    const UI8* packed = PackClientMsg(msg, m_pack);
    if (p.raw) {
        p.raw->coderA.Encode(packed, m_work);
        p.raw->out.insert(p.raw->out.end(), m_work, m_work + GetPacketSize(m_work));
        ++p.sent;
        if (!p.raw->Flush()) Gone(p);
        return true;
    }
    NSession* s = Link(p);
    NSendBuffer* ring = s->GetSendBuffer();
    // tested before coding: a coded message the ring then refused would put the coders out of step
    if (ring->GetSize() - ring->GetPending() < GetPacketSize(packed)) return false;
    s->GetCoderA().Encode(packed, m_work);
    if (!ring->Write(m_work)) return false;
    ++p.sent;
    m_wrote = true;
    return true;
}

void LoadClients::Handle(Player& p, const UI8* msg) {
    const UI16 type = GetPacketType(msg) & 0x7FFF;
    switch (type) {
        case GAMEMSG_RESPONSE_CHARLISTENTRY:
            if (p.stage == Stage::LoggedIn) {
                // the first slot's person, the one the player enters with
                if (GetPacketSize(msg) >= kPacketHeaderSize + sizeof(sCharSlotInfo)) {
                    sCharSlotInfo slot;
                    std::memcpy(static_cast<void*>(&slot), msg + kPacketHeaderSize, sizeof slot);
                    p.personId = slot.clBI.clPerson.GetPersonID();
                }
                const SI32 slot = 0;
                if (Send(p, GAMEMSG_REQUEST_SELECTCHAR, &slot, sizeof slot)) p.stage = Stage::Selected;
            }
            break;
        case GAMEMSG_RESPONSE_SETMYCHAR:
            // as the game client's own character once set up: ready (the server puts the character
            // in its cell then), its char unique, and the whole record asked for
            if (p.stage == Stage::Selected) {
                const SI32 unique = p.charUnique;
                Send(p, GAMEMSG_REQUEST_CLIENTREADY, nullptr, 0);
                Send(p, GAMEMSG_REQUEST_CHAR_UNIQUE, &unique, sizeof unique);
                Send(p, GAMEMSG_REQUEST_PERSON_ALLINFO, nullptr, 0);
            }
            break;
        case GAMEMSG_RESPONSE_PERSON_TOTALINFO:
            if (p.stage == Stage::Selected) {
                p.stage = Stage::Entered;
                p.entered = true;
            }
            break;
        case GAMEMSG_RESPONSE_CHAT: {
            // the name, then the line: "L<number>"
            const UI16 size = GetPacketSize(msg);
            const size_t textAt = kPacketHeaderSize + offsetof(sMsgChat, szText);
            if (size < textAt) break;
            SI16 nameLength = 0;
            std::memcpy(&nameLength, msg + kPacketHeaderSize + offsetof(sMsgChat, siNameLength), sizeof nameLength);
            if (nameLength < 0 || textAt + static_cast<size_t>(nameLength) >= size) break;
            char text[32] = {};
            const size_t from = textAt + static_cast<size_t>(nameLength);
            std::memcpy(text, msg + from, std::min(sizeof text - 1, size - from));
            unsigned number = 0;
            if (std::sscanf(text, "L%u", &number) == 1 && number < p.heard.size()) p.heard[number] = 1;
            break;
        }
        default:
            break;
    }
}

bool LoadClients::TakeWireMsg(Player& p, UI8* m, NPacketCoder& a, NPacketCoder& b) {
    if (!b.Decode(m, m)) return false;
    if (p.stage == Stage::Connecting) {
        // the link's first message: the char unique and coder A's key
        if (GetPacketType(m) == GAMEMSG_RESPONSE_GAMELOGIN && GetPacketSize(m) == 13) {
            std::memcpy(&p.charUnique, m + kPacketHeaderSize, sizeof p.charUnique);
            a.SetKey(m[9], m[10]);
            p.stage = Stage::Keyed;
        }
        return true;
    }
    const UI8* plain = RestoreMsg(m, m_restore);
    if (!plain) return false;
    ++p.received;
    Handle(p, plain);
    return true;
}

void LoadClients::Read(Player& p) {
    NSession* s = Link(p);
    NRecvBuffer* in = s->GetRecvBuffer();
    while (UI8* m = in->GetMsg()) {
        if (!TakeWireMsg(p, m, s->GetCoderA(), s->GetCoderB())) {
            s->Disconnect();
            return;
        }
        in->PopMsg();
    }
}

void LoadClients::ReadRaw(Player& p) {
    RawLink& r = *p.raw;
    UI8 chunk[16384];
    for (;;) {
        const ssize_t n = recv(r.fd, chunk, sizeof chunk, 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
            Gone(p);
            return;
        }
        if (n < 0) break;
        r.in.insert(r.in.end(), chunk, chunk + n);
    }
    size_t at = 0;
    while (r.in.size() - at >= kPacketHeaderSize) {
        const UI16 size = GetPacketSize(r.in.data() + at);
        if (size < kPacketHeaderSize) {
            Gone(p);
            return;
        }
        if (r.in.size() - at < size) break;
        if (!TakeWireMsg(p, r.in.data() + at, r.coderA, r.coderB)) {
            Gone(p);
            return;
        }
        at += size;
    }
    r.in.erase(r.in.begin(), r.in.begin() + static_cast<std::ptrdiff_t>(at));
}

void LoadClients::Play(Player& p, UI32 now, UI32 faultAt[3]) {
    if (p.fault == Fault::Drop && !p.faultDone && Due(now, faultAt[0])) {
        p.faultDone = true;
        Link(p)->Disconnect();  // in the middle of its walk, without a word
        p.stage = Stage::Gone;
        return;
    }
    if (p.fault == Fault::Cut && !p.faultDone && Due(now, faultAt[1])) {
        // an order whose body stops four bytes in
        const SI32 place = PackOrderPlace(kWalkLeft, kWalkTop);
        if (Send(p, GAMEMSG_REQUEST_ORDER, &place, sizeof place)) p.faultDone = true;
        return;
    }
    if (p.fault == Fault::Deaf && Due(now, faultAt[2])) {
        p.faultDone = true;
        if (Due(now, p.nextAsk) && p.raw && p.raw->out.size() < 4096) {
            p.nextAsk = now + kDeafAskMs;
            Send(p, GAMEMSG_REQUEST_PERSON_ALLINFO, nullptr, 0);
        }
        return;
    }
    if (Due(now, p.nextMove)) {
        p.nextMove = now + Jitter(m_random, kMoveEveryMs);
        sOrder order;
        order.clOrder.Set(ORDER_MOVE, 0,
                          PackOrderPlace(kWalkLeft + static_cast<SI32>(Next(m_random) % kWalkSide),
                                         kWalkTop + static_cast<SI32>(Next(m_random) % kWalkRows)),
                          0, 0, 0);
        order.siCharUnique = p.charUnique;
        Send(p, GAMEMSG_REQUEST_ORDER, &order, sizeof order);
    }
    // only the sound players speak: a line is owed to every sound player in sight
    if (p.fault == Fault::None && Due(now, m_quietUntil) && Due(now, p.nextLine) && m_lineSpeaker.size() < m_maxLines) {
        p.nextLine = now + Jitter(m_random, kLineEveryMs);
        sChatRequest chat{};
        const int n = std::snprintf(chat.szText, sizeof chat.szText, "L%u", static_cast<unsigned>(m_lineSpeaker.size()));
        chat.uiSize = static_cast<UI16>(n + 9);
        if (Send(p, kMsgChat, &chat, static_cast<UI16>(offsetof(sChatRequest, szText) + n + 1)))
            m_lineSpeaker.push_back(static_cast<UI32>(p.index));
    }
}

void LoadClients::Pass(UI32 now, const char* host, UI16 port, bool play, UI32 faultAt[3]) {
    if (!m_passed) {
        m_passed = true;
        m_firstPass = now;
    }
    m_pool.Update();
    m_wrote = false;
    for (Player& p : m_players) {
        if (p.stage == Stage::Gone) continue;
        if (p.stage == Stage::Idle) {
            // players come one after the other, as they would, not all within one frame
            if (!Due(now, m_firstPass + static_cast<UI32>(p.index) * kComeEveryMs)) continue;
            if (p.fault == Fault::Deaf) {
                p.raw = std::make_unique<RawLink>();
                if (p.raw->Connect(port)) p.stage = Stage::Connecting;
                continue;
            }
            SI32 error = 0;
            if (m_pool.Connect(p.index, host, port, &error)) p.stage = Stage::Connecting;
            continue;
        }
        if (!Up(p)) {
            const NSession* s = Link(p);
            if (p.raw || (s->GetState() == SESSION_STATE_NONE && !s->IsInUse() && p.stage != Stage::Connecting)) Gone(p);
            continue;
        }
        // the deaf player's link is left unread once its fault begins
        if (p.raw) {
            if (!p.faultDone) ReadRaw(p);
            if (p.stage != Stage::Gone && !p.raw->Flush()) Gone(p);
            if (p.stage == Stage::Gone) continue;
        } else {
            Read(p);
        }
        // a log-on the server could not pass on yet (its links still coming up) is sent again
        if (p.stage == Stage::Keyed || (p.stage == Stage::LoggedIn && Due(now, p.nextAsk))) {
            sRequest_GameLogIn login{};
            std::memcpy(login.szAccount, p.account.data(), std::min(p.account.size(), sizeof login.szAccount - 1));
            std::memcpy(login.szPassword, "loadpass", 8);
            if (Send(p, GAMEMSG_REQUEST_GAMELOGIN, &login, sizeof login)) {
                p.stage = Stage::LoggedIn;
                p.nextAsk = now + kLogonAgainMs;
            }
        }
        if (p.stage == Stage::Entered && play) {
            if (p.heard.empty()) {
                // the play begins: the first move within a second, the first line within half the
                // line interval of the quiet's end, so that a short run hears lines too
                p.heard.assign(m_maxLines, 0);
                p.nextMove = now + static_cast<UI32>(Next(m_random) % kMoveEveryMs);
                p.nextLine = m_quietUntil + static_cast<UI32>(Next(m_random) % (kLineEveryMs / 2));
            }
            Play(p, now, faultAt);
        }
    }
    if (m_wrote) m_thread->Wake();
}

SI32 LoadClients::CountAt(Stage stage) const {
    return static_cast<SI32>(std::count_if(m_players.begin(), m_players.end(), [&](const Player& p) { return p.stage == stage; }));
}

UI64 LoadClients::Sent() const {
    UI64 n = 0;
    for (const Player& p : m_players) n += p.sent;
    return n;
}

UI64 LoadClients::Received() const {
    UI64 n = 0;
    for (const Player& p : m_players) n += p.received;
    return n;
}

UI64 LoadClients::LostLines() const {
    UI64 lost = 0;
    auto live = [](const Player& p) { return p.fault == Fault::None && p.stage == Stage::Entered && !p.heard.empty(); };
    for (size_t line = 0; line < m_lineSpeaker.size(); ++line) {
        if (!live(m_players[m_lineSpeaker[line]])) continue;
        for (const Player& p : m_players)
            if (live(p) && !p.heard[line]) ++lost;
    }
    return lost;
}

SI32 LoadClients::DroppedLive() const {
    return static_cast<SI32>(
        std::count_if(m_players.begin(), m_players.end(), [](const Player& p) { return p.fault == Fault::None && p.lost; }));
}

}  // namespace load

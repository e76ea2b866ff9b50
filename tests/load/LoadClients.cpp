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
#include "platform/Clock.h"
#include "platform/Process.h"

namespace load {

namespace {

// The send ring of one client link (the receive ring is the caller's: a whole person record comes
// in one pass, and the make records of everyone coming into sight).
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
// A link that gives no key this long after it was asked for is given up and asked for again.
constexpr UI32 kKeyWaitMs = 10000;
constexpr UI32 kConnectAgainMs = 1000;
// A shard's passes: a player's pace is a second, and the rings hold what comes between.
constexpr UI32 kPassSleepMs = 4;
// A spread player walks this far about its own tile (within its cell).
constexpr SI32 kRoam = 2;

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

struct LoadClients::Shard {
    explicit Shard(SI32 count, UI32 recvRing, UI64 seed)
        : pool(BuildSessionSet<NSessionUser>(count, recvRing, kSendRing, false, false)),
          work(std::make_unique<UI8[]>(65536)),
          random(seed) {}
    NSessionPool pool;
    std::unique_ptr<NClientNetThread> thread;
    NPackBuffer pack;
    NClientRestoreBuffer restore;
    std::unique_ptr<UI8[]> work;
    UI64 random;
    std::vector<SI32> players;
    std::atomic<SI32> counts[static_cast<size_t>(Stage::Gone) + 1] = {};
    bool passed = false, wrote = false;
    UI32 firstPass = 0;
};

std::string AccountName(SI32 index) {
    char name[16];
    std::snprintf(name, sizeof name, "load%04d", index + 1);
    return name;
}

LoadClients::LoadClients(SI32 count, SI32 drops, SI32 cuts, SI32 deafs, UI32 seed, SI32 shards, UI32 recvRing, bool spread)
    : m_spread(spread) {
    shards = std::max<SI32>(1, std::min(shards, count));
    m_players.resize(static_cast<size_t>(count));
    std::vector<SI32> sizes(static_cast<size_t>(shards), 0);
    for (SI32 i = 0; i < count; ++i) {
        Player& p = m_players[static_cast<size_t>(i)];
        p.index = i;
        p.fault = i < drops                  ? Fault::Drop
                  : i < drops + cuts         ? Fault::Cut
                  : i < drops + cuts + deafs ? Fault::Deaf
                                             : Fault::None;
        p.account = AccountName(i);
        p.shard = i % shards;
        p.slot = sizes[static_cast<size_t>(p.shard)]++;
    }
    for (SI32 k = 0; k < shards; ++k)
        m_shards.push_back(std::make_unique<Shard>(sizes[static_cast<size_t>(k)], recvRing, (seed + static_cast<UI64>(k) * 7919) * 2654435761u + 1));
    for (const Player& p : m_players) m_shards[static_cast<size_t>(p.shard)]->players.push_back(p.index);
    for (auto& shard : m_shards) {
        shard->thread = std::make_unique<NClientNetThread>();
        shard->thread->Start(&shard->pool);
    }
}

LoadClients::~LoadClients() {
    Stop();
    for (auto& shard : m_shards) {
        shard->thread.reset();  // the thread goes before the pool it walks
        shard->pool.Release();
    }
}

void LoadClients::SetMaxLines(UI32 lines) {
    m_maxLines = lines;
    m_lineSpeaker = std::make_unique<std::atomic<UI32>[]>(lines);
    for (UI32 i = 0; i < lines; ++i) m_lineSpeaker[i] = kNoSpeaker;
}

NSession* LoadClients::Link(const Player& p) const { return m_shards[static_cast<size_t>(p.shard)]->pool.GetSession(p.slot); }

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

void LoadClients::Again(Player& p, UI32 now) {
    if (p.raw) p.raw->Close();
    else if (Link(p)->GetState() != SESSION_STATE_NONE) Link(p)->Disconnect();
    p.raw.reset();
    p.stage = Stage::Idle;
    ++p.connectTries;
    p.connectAt = now + kConnectAgainMs;  // the earliest next try
}

bool LoadClients::Send(Player& p, UI16 type, const void* body, UI16 size) {
    if (!Up(p)) return false;
    UI8 msg[kPacketHeaderSize + 512];
    if (size > sizeof msg - kPacketHeaderSize) return false;
    SetPacketSize(msg, static_cast<UI16>(kPacketHeaderSize + size));
    msg[2] = 0;
    SetPacketType(msg, type);
    if (size) std::memcpy(msg + kPacketHeaderSize, body, size);
    Shard& shard = *m_shards[static_cast<size_t>(p.shard)];
    UI8* work = shard.work.get();
    const UI8* packed = PackClientMsg(msg, shard.pack);
    if (p.raw) {
        p.raw->coderA.Encode(packed, work);
        p.raw->out.insert(p.raw->out.end(), work, work + GetPacketSize(work));
        ++p.sent;
        p.bytesSent += GetPacketSize(work);
        if (!p.raw->Flush()) Gone(p);
        return true;
    }
    NSession* s = Link(p);
    NSendBuffer* ring = s->GetSendBuffer();
    // tested before coding: a coded message the ring then refused would put the coders out of step
    if (ring->GetSize() - ring->GetPending() < GetPacketSize(packed)) return false;
    s->GetCoderA().Encode(packed, work);
    if (!ring->Write(work)) return false;
    ++p.sent;
    p.bytesSent += GetPacketSize(work);
    shard.wrote = true;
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
                    p.homeMap = slot.clBI.GetMapIndex();
                    p.homeX = slot.clBI.GetX();
                    p.homeY = slot.clBI.GetY();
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
    p.bytesReceived += GetPacketSize(m);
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
    const UI8* plain = RestoreMsg(m, m_shards[static_cast<size_t>(p.shard)]->restore);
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

void LoadClients::Play(Player& p, UI32 now, const UI32 faultAt[3]) {
    UI64& random = m_shards[static_cast<size_t>(p.shard)]->random;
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
        p.nextMove = now + Jitter(random, kMoveEveryMs);
        SI32 x = kWalkLeft + static_cast<SI32>(Next(random) % kWalkSide);
        SI32 y = kWalkTop + static_cast<SI32>(Next(random) % kWalkRows);
        if (m_spread) {
            // a tile near its own, in its own cell (else back to its own tile)
            x = p.homeX + static_cast<SI32>(Next(random) % (2 * kRoam + 1)) - kRoam;
            y = p.homeY + static_cast<SI32>(Next(random) % (2 * kRoam + 1)) - kRoam;
            if (SightGrid::CellOf(x, y) != SightGrid::CellOf(p.homeX, p.homeY)) x = p.homeX, y = p.homeY;
        }
        sOrder order;
        order.clOrder.Set(ORDER_MOVE, 0, PackOrderPlace(x, y), 0, 0, 0);
        order.siCharUnique = p.charUnique;
        Send(p, GAMEMSG_REQUEST_ORDER, &order, sizeof order);
    }
    // only the sound players speak: a line is owed to every sound player in sight
    if (p.fault == Fault::None && Due(now, m_quietUntil) && Due(now, p.nextLine) && m_lines.load() < m_maxLines) {
        p.nextLine = now + Jitter(random, kLineEveryMs);
        const UI32 number = m_lines.fetch_add(1);
        if (number >= m_maxLines) return;
        sChatRequest chat{};
        const int n = std::snprintf(chat.szText, sizeof chat.szText, "L%u", static_cast<unsigned>(number));
        chat.uiSize = static_cast<UI16>(n + 9);
        if (Send(p, kMsgChat, &chat, static_cast<UI16>(offsetof(sChatRequest, szText) + n + 1)))
            m_lineSpeaker[number] = static_cast<UI32>(p.index);
    }
}

void LoadClients::Pass(SI32 shardIndex, UI32 now, const char* host, UI16 port, bool play, const UI32 faultAt[3]) {
    Shard& shard = *m_shards[static_cast<size_t>(shardIndex)];
    if (!shard.passed) {
        shard.passed = true;
        shard.firstPass = now;
    }
    shard.pool.Update();
    shard.wrote = false;
    for (const SI32 index : shard.players) {
        Player& p = m_players[static_cast<size_t>(index)];
        if (p.stage == Stage::Gone) continue;
        if (p.stage == Stage::Idle) {
            // players come one after the other, as they would, not all within one frame
            if (!Due(now, shard.firstPass + static_cast<UI32>(p.index) * kComeEveryMs) || (p.connectTries && !Due(now, p.connectAt)))
                continue;
            if (p.fault == Fault::Deaf) {
                p.raw = std::make_unique<RawLink>();
                if (p.raw->Connect(port)) {
                    p.stage = Stage::Connecting;
                    p.connectAt = now;
                } else {
                    Again(p, now);
                }
                continue;
            }
            SI32 error = 0;
            // a connect still on its way answers false until it completes; it is stepped again
            if (shard.pool.Connect(p.slot, host, port, &error)) {
                p.stage = Stage::Connecting;
                p.connectAt = now;
            }
            continue;
        }
        if (!Up(p)) {
            const NSession* s = Link(p);
            if (p.stage == Stage::Connecting) {
                // the link closed before it gave its key: asked for again once the session is back
                if (p.raw || (s->GetState() == SESSION_STATE_NONE && !s->IsInUse())) Again(p, now);
                continue;
            }
            if (p.raw || (s->GetState() == SESSION_STATE_NONE && !s->IsInUse())) Gone(p);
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
        if (p.stage == Stage::Connecting && Due(now, p.connectAt + kKeyWaitMs)) {
            p.keyless = true;
            Again(p, now);
            continue;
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
                p.nextMove = now + static_cast<UI32>(Next(shard.random) % kMoveEveryMs);
                p.nextLine = m_quietUntil + static_cast<UI32>(Next(shard.random) % (kLineEveryMs / 2));
            }
            Play(p, now, faultAt);
        }
    }
    if (shard.wrote) shard.thread->Wake();
    SI32 counts[static_cast<size_t>(Stage::Gone) + 1] = {};
    for (const SI32 index : shard.players) ++counts[static_cast<size_t>(m_players[static_cast<size_t>(index)].stage)];
    for (size_t i = 0; i <= static_cast<size_t>(Stage::Gone); ++i) shard.counts[i] = counts[i];
}

void LoadClients::Start(const char* host, UI16 port, bool play, const UI32 faultAt[3]) {
    Stop();
    m_stop = false;
    for (SI32 k = 0; k < Shards(); ++k)
        m_drivers.emplace_back([this, k, host, port, play, faultAt] {
            platform::NameThisThread("load shard");
            while (!m_stop.load()) {
                Pass(k, platform::GetMilliseconds(), host, port, play, faultAt);
                platform::SleepMs(kPassSleepMs);
            }
        });
}

void LoadClients::Stop() {
    m_stop = true;
    for (std::thread& t : m_drivers) t.join();
    m_drivers.clear();
}

SI32 LoadClients::CountAt(Stage stage) const {
    SI32 n = 0;
    for (const auto& shard : m_shards) n += shard->counts[static_cast<size_t>(stage)].load();
    return n;
}

std::vector<UI32> LoadClients::LineSpeakers() const {
    std::vector<UI32> speakers;
    const UI32 lines = std::min(m_lines.load(), m_maxLines);
    for (UI32 i = 0; i < lines; ++i) speakers.push_back(m_lineSpeaker[i].load());
    return speakers;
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

UI64 LoadClients::BytesSent() const {
    UI64 n = 0;
    for (const Player& p : m_players) n += p.bytesSent;
    return n;
}

UI64 LoadClients::BytesReceived() const {
    UI64 n = 0;
    for (const Player& p : m_players) n += p.bytesReceived;
    return n;
}

UI64 LoadClients::ConnectRetries() const {
    UI64 n = 0;
    for (const Player& p : m_players) n += p.connectTries;
    return n;
}

bool LoadClients::Owed(const Player& speaker, const Player& listener) const {
    if (!m_spread) return true;
    return speaker.homeMap == listener.homeMap &&
           SightGrid::InSight(SightGrid::CellOf(speaker.homeX, speaker.homeY), SightGrid::CellOf(listener.homeX, listener.homeY));
}

double LoadClients::MeanInSight() const {
    auto live = [](const Player& p) { return p.fault == Fault::None && p.entered; };
    UI64 pairs = 0, players = 0;
    for (const Player& a : m_players) {
        if (!live(a)) continue;
        ++players;
        for (const Player& b : m_players) pairs += &a != &b && live(b) && Owed(a, b);
    }
    return players ? static_cast<double>(pairs) / static_cast<double>(players) : 0;
}

UI64 LoadClients::LostLines() const {
    UI64 lost = 0;
    auto live = [](const Player& p) { return p.fault == Fault::None && p.stage == Stage::Entered && !p.heard.empty(); };
    const std::vector<UI32> speakers = LineSpeakers();
    for (size_t line = 0; line < speakers.size(); ++line) {
        if (speakers[line] == kNoSpeaker) continue;
        const Player& speaker = m_players[speakers[line]];
        if (!live(speaker)) continue;
        for (const Player& p : m_players)
            if (live(p) && Owed(speaker, p) && !p.heard[line]) ++lost;
    }
    return lost;
}

SI32 LoadClients::DroppedLive() const {
    return static_cast<SI32>(
        std::count_if(m_players.begin(), m_players.end(), [](const Player& p) { return p.fault == Fault::None && p.lost; }));
}

}  // namespace load

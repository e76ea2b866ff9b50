/*
 * Plays the servers that a client or a game server connects to, on loopback ports, and runs a
 * script against them. Begin or BeginServerSide makes the links and must come before Run, which
 * starts a thread that takes the steps one by one. Meanwhile each link's DoSession decodes what
 * arrives, answers it by the standing rules and queues it, and the expect steps take from that
 * queue. The two sides share the current session, the rules, the queue and the coder keys, with a
 * lock or an atomic exchange where they meet. Stop ends the script thread before the links it
 * uses.
 */
#include "tests/peer/TestPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "common/protocol/DbMsg5000Startup.h"
#include "platform/Clock.h"

namespace peer {

namespace {

// Passes a session's events on to its link. It holds a bare pointer to the link, so the link must
// outlive its sessions.
class PeerUser : public NSessionUser {
public:
    explicit PeerUser(PeerLink* link) : m_link(link) {}
    void OnConnect() override { m_link->OnConnect(GetSession()); }
    void OnDisconnect() override { m_link->OnDisconnect(GetSession()); }

private:
    PeerLink* m_link;
};

constexpr UI32 kRingSize = 400000;
// A database session answers the start-up's village requests in one burst of whole records, about
// a megabyte a session: its send ring holds them until the socket takes them (a full ring loses the
// answer). The ring's pages are touched only as used.
constexpr UI32 kDbSendRingSize = 8 * 1024 * 1024;
// The server's stop saves every person at once (a full world's is tens of megabytes) while the
// peer writes each account file: its receive ring holds the burst, where a full one would close
// the link.
constexpr UI32 kDbRecvRingSize = 8 * 1024 * 1024;
// The database manager's sessions listen on consecutive ports: tries at finding five free ones.
constexpr int kPortTries = 40;

// Whether a listener could bind the port on 127.0.0.1 now.
bool PortIsFree(UI16 port) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The probe socket is closed again at once, so a true answer is only a hint: another process
    // may take the port before the listener does. The caller therefore checks the listener's own
    // port afterwards.
    const bool free = bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(s);
    return free;
}

// Milliseconds left until the deadline; 0 once it passed.
UI32 Left(UI32 deadline) {
    // The signed difference stays right when the millisecond counter wraps: a deadline of 0x10
    // seen at 0xFFFFFFF0 leaves 32 ms. It holds for spans below 2^31 ms.
    const SI32 left = static_cast<SI32>(deadline - platform::GetMilliseconds());
    return left > 0 ? static_cast<UI32>(left) : 0;
}

}  // namespace

// ---- one link ----

bool PeerLink::Begin(UI16 port) {
    // one session more than the link holds at once: a reconnect may come before the old one is given back
    const bool database = m_link >= Link::Db0 && m_link <= Link::Db4;
    m_pool = BuildSessionSet(m_sessions + 1, database ? kDbRecvRingSize : kRingSize, database ? kDbSendRingSize : kRingSize,
                             false, false,
                             [this] { return std::unique_ptr<NSessionUser>(new PeerUser(this)); });
    // 4 ms between frames: answers come at once to a person, and idle links do not spin the cores
    SetFrameRate(250);
    if (!GetIocp().Start(&m_pool, 1)) return false;
    if (!GetListener().Start(&m_pool, port) || !GetListener().SetBindAddress("127.0.0.1")) return false;
    GetListener().Open();
    // The bound port is not there as soon as Open returns, so it is polled for up to 300 times 10
    // ms, three seconds. 0 means not bound yet, and the link's own Start is skipped if it stays
    // so.
    for (int i = 0; i < 300 && GetListener().GetBoundPort() == 0; ++i) platform::SleepMs(10);
    return GetListener().GetBoundPort() != 0 && Start();
}

void PeerLink::OnConnect(NSession* session) {
    {
        // The pool can use a session object again for a later connection, which must not inherit
        // the numbering of the one before. m_applied is kept, as it belongs to the run and has to
        // survive a reconnect.
        std::lock_guard lock(m_numberLock);
        m_numbering.erase(session);
    }
    // Stored before the count goes up, so a connected step that sees the new count does not find
    // the session from before it. With several sessions on a link the latest one is current.
    m_current = session;
    ++m_connects;
    m_owner.Report(std::string("CONNECT ") + LinkName(m_link));
}

void PeerLink::OnDisconnect(NSession* session) {
    NSession* expected = session;
    // Clears the current session only if it is still this one. When a reconnect comes before the
    // old session's close, m_current already points at the new one, and a plain store of null
    // would lose it.
    m_current.compare_exchange_strong(expected, nullptr);
    m_owner.Report(std::string("CLOSE ") + LinkName(m_link));
}

void PeerLink::DoSession(NSession* session) {
    // A held link leaves its messages in the receive ring; they are handled on a later call, once
    // Release has cleared the flag.
    if (m_held) return;
    NRecvBuffer* in = session->GetRecvBuffer();
    // GetMsg gives the same message until PopMsg, so each way through the loop has to pop before
    // it goes on.
    while (UI8* msg = in->GetMsg()) {
        const UI16 wireSize = GetPacketSize(msg);
        bool decoded = true;
        if (m_plain) {
            std::memcpy(m_work, msg, wireSize);
        } else {
            // Send changes this coder's key from the script's thread, so decoding and key change
            // may not overlap.
            std::lock_guard lock(m_coderLock);
            decoded = session->GetCoderA().Decode(msg, m_work);
        }
        if (!decoded) {
            m_owner.Report(std::string("BADCODE ") + LinkName(m_link) + " " + std::to_string(wireSize));
            in->PopMsg();
            continue;
        }
        m_work[2] = 0;  // the check byte is the coder's, not the message's
        // Taken before unpacking, so the report keeps bit 15: a packed type 1 is shown as 32769,
        // while the bytes printed after it carry the plain type that rules and expect steps
        // compare.
        const UI16 wireType = GetPacketType(m_work);
        const UI8* plain = m_plain ? m_work : RestoreMsg(m_work, m_restore);
        if (!plain) {
            m_owner.Report(std::string("BADPACK ") + LinkName(m_link) + " " + std::to_string(wireSize));
            in->PopMsg();
            continue;
        }
        Received r;
        r.bytes.assign(plain, plain + GetPacketSize(plain));
        if (IsDatabase()) {
            const UI16 type = GetPacketType(r.bytes.data());
            // The numbering request is answered here and goes no further: it takes no number
            // itself, and neither rules nor expect steps see it.
            if (type == DBMSG_REQUEST_LINKSEQUENCE) {
                AnswerNumbering(session, r.bytes);
                in->PopMsg();
                continue;
            }
            // The order of the two tests matters: Applies uses up a number, and a ping has none,
            // so it must not be called for one. A request already applied is reported as REPEAT
            // and gets no answer.
            if (type != DBMSG_REQUEST_PING && !Applies(session)) {
                m_owner.Report(std::string("REPEAT ") + LinkName(m_link) + " " + std::to_string(type));
                in->PopMsg();
                continue;
            }
        }
        // With a responder set, a plain link's messages go to it first and to the rules only if it
        // declines. They are neither reported as RECV nor queued, so an expect step on such a link
        // does not meet them.
        if (m_plain && m_owner.GetResponder()) {
            if (!m_owner.GetResponder()(*this, r.bytes)) Answer(r.bytes);
            in->PopMsg();
            continue;
        }
        m_owner.Report(std::string("RECV ") + LinkName(m_link) + " " + std::to_string(wireType) + " " +
                       std::to_string(wireSize) + " " + ToHex(r.bytes.data(), r.bytes.size()));
        // Answered before it is queued, so when an expect step finds the message its reply has
        // already been handed over, and a following send comes after it. The bytes are moved away
        // below, so this cannot come later.
        Answer(r.bytes);
        {
            std::lock_guard lock(m_queueLock);
            m_queue.push_back(std::move(r));
        }
        m_queueSignal.notify_all();
        in->PopMsg();
    }
}

void PeerLink::AnswerNumbering(NSession* session, const std::vector<UI8>& request) {
    if (request.size() < sizeof(sDBRequest_LinkSequence)) return;
    sDBRequest_LinkSequence numbering(DBMSG_RESPONSE_LINKSEQUENCE, 0, 0, 0);
    std::memcpy(&numbering.siSession, request.data() + offsetof(sDBRequest_LinkSequence, siSession), sizeof numbering.siSession);
    std::memcpy(&numbering.uiRun, request.data() + offsetof(sDBRequest_LinkSequence, uiRun), sizeof numbering.uiRun);
    UI32 first = 0;
    std::memcpy(&first, request.data() + offsetof(sDBRequest_LinkSequence, uiNumber), sizeof first);
    {
        std::lock_guard lock(m_numberLock);
        // The next request on this session counts as number first, and each one after it as one
        // more; the requests themselves are not looked at for a number.
        m_numbering[session] = {numbering.uiRun, first};
        // a run met for the first time: what came before its first number was confirmed to it
        const auto known = m_applied.emplace(numbering.uiRun, first > 0 ? first - 1 : 0).first;
        // emplace leaves a known run as it is, so the answer is the last number applied. A new run
        // starting at 5 is told 4; a run that got to 12 and starts again at 10 is told 12.
        numbering.uiNumber = known->second;
    }
    std::lock_guard sendLock(m_sendLock);
    // The answer goes to the session that asked, not to the current one, which may be another by
    // now.
    if (session->GetSendBuffer() && session->GetSendBuffer()->Write(&numbering)) GetIocp().Wake();
}

bool PeerLink::Applies(NSession* session) {
    std::lock_guard lock(m_numberLock);
    const auto it = m_numbering.find(session);
    // a connection that never numbered its requests: each is applied as it comes
    if (it == m_numbering.end()) return true;
    // The number moves on for a repeat too, to keep in step with the sender. With 12 applied and a
    // restart at 10, the requests 10, 11 and 12 are refused and 13 is applied.
    const UI32 number = it->second.next++;
    UI32& last = m_applied[it->second.run];
    if (number <= last) return false;
    last = number;
    return true;
}

void PeerLink::AddRule(const Step& rule) {
    std::lock_guard lock(m_ruleLock);
    // A repeated script comes past its on steps again; without this test each pass would add one
    // more answer to every request. Rules with different text for the same type are all kept, and
    // all answer.
    for (const Step& held : m_rules)
        if (held.text == rule.text) return;
    m_rules.push_back(rule);
}

void PeerLink::Answer(const std::vector<UI8>& request) {
    const UI16 type = GetPacketType(request.data());
    std::vector<Step> answers;
    {
        // The matching rules are copied out, so the lock is not held while replies are built and
        // sent, and the script can add a rule meanwhile.
        std::lock_guard lock(m_ruleLock);
        for (const Step& rule : m_rules)
            if (rule.type == type) answers.push_back(rule);
    }
    for (const Step& rule : answers) {
        std::vector<UI8> msg(kPacketHeaderSize, 0);
        const std::vector<UI8> body = BuildBody(rule.body, m_owner.WorldPort(), request);
        msg.insert(msg.end(), body.begin(), body.end());
        if (msg.size() > kMaxRingMsgSize) continue;
        SetPacketSize(msg.data(), static_cast<UI16>(msg.size()));
        SetPacketType(msg.data(), rule.replyType);
        const bool sent = Send(msg, rule.packed, false, rule.raw);
        m_owner.Report(std::string(sent ? "REPLY " : "UNSENT ") + LinkName(m_link) + " " + std::to_string(rule.replyType));
    }
}

bool PeerLink::Send(const std::vector<UI8>& msg, bool packed, bool corrupt, bool raw) {
    // Held to the end, because the script and the answering thread share m_pack, m_sendWork, the
    // outgoing coder and the ring.
    std::lock_guard sendLock(m_sendLock);
    NSession* s = m_current.load();
    if (!s) return false;
    const UI8* out = packed ? PackServerMsg(msg.data(), 1, m_pack) : msg.data();
    const UI16 size = GetPacketSize(out);
    const UI16 type = GetPacketType(out);
    // The client codes its next message with the keys this one carries; a plain link has no coder.
    if (!m_plain && m_link == Link::Front && type == kFrontKeyType && size >= 10) {
        // The new key is set before the message is written, so the client cannot answer with it
        // before the peer can decode it. For the front the key bytes are 7 and 9: the body z:2
        // b:17 z:1 b:34 gives 17 and 34. The size test keeps both reads inside the message.
        std::lock_guard lock(m_coderLock);
        s->GetCoderA().SetKey(out[7], out[9]);
    } else if (!m_plain && m_link == Link::Game && type == kGameKeyType && size >= 11) {
        std::lock_guard lock(m_coderLock);
        s->GetCoderA().SetKey(out[9], out[10]);
    }
    if (m_link == Link::Game && !raw && !m_plain) {
        s->GetCoderB().Encode(out, m_sendWork);
        out = m_sendWork;
    } else if (corrupt) {
        // The damage is done on a copy, so the caller's message and the pack buffer stay whole. A
        // coded message is already in m_sendWork.
        std::memcpy(m_sendWork, out, size);
        out = m_sendWork;
    }
    // Comes after coding, which would otherwise write a good check byte over it. Turning over all
    // bits makes the byte differ from the right one whatever it was.
    if (corrupt) m_sendWork[2] ^= 0xFF;
    if (!s->GetSendBuffer()->Write(out)) return false;
    GetIocp().Wake();
    return true;
}

bool PeerLink::Take(const std::function<bool(const std::vector<UI8>&)>& test, UI32 deadline) {
    std::unique_lock lock(m_queueLock);
    for (;;) {
        // Messages that do not match are thrown away, so expect steps must stand in the order of
        // arrival: waiting for a later message loses the earlier ones. What is already queued is
        // looked at even when the deadline has passed.
        while (!m_queue.empty()) {
            Received r = std::move(m_queue.front());
            m_queue.pop_front();
            if (test(r.bytes)) return true;
        }
        const UI32 left = Left(deadline);
        if (left == 0 || m_owner.Stopping()) return false;
        // The wait gives up the queue lock, so DoSession can add messages. It lasts at most 20 ms,
        // so the stop flag and the deadline are seen even without a signal.
        m_queueSignal.wait_for(lock, std::chrono::milliseconds(std::min<UI32>(left, 20)));
    }
}

void PeerLink::Wake() { m_queueSignal.notify_all(); }

// ---- the peer ----

bool TestPeer::Begin(UI16 frontPort) {
    auto& front = m_links[static_cast<SI32>(Link::Front)];
    auto& game = m_links[static_cast<SI32>(Link::Game)];
    front = std::make_unique<PeerLink>(*this, Link::Front);
    game = std::make_unique<PeerLink>(*this, Link::Game);
    return front->Begin(frontPort) && game->Begin(0);
}

bool TestPeer::BeginServerSide() {
    for (int attempt = 0; attempt < kPortTries; ++attempt) {
        auto& first = m_links[static_cast<SI32>(Link::Db0)];
        first = std::make_unique<PeerLink>(*this, Link::Db0, true);
        if (!first->Begin(0)) return false;
        const UI16 base = first->Port();
        // The highest base let through is 65530, which puts the last session on 65534, so the
        // casts below cannot wrap.
        bool all = base <= 65535 - 5;
        for (SI32 i = 1; all && i < 5; ++i) {
            auto& link = m_links[static_cast<SI32>(DbLink(i))];
            link = std::make_unique<PeerLink>(*this, DbLink(i), true);
            // The tests run from left to right: probe, listen, then make sure the listener got the
            // very port asked for. The first miss ends the loop, as the sessions are of use only
            // on consecutive ports.
            all = PortIsFree(static_cast<UI16>(base + i)) && link->Begin(static_cast<UI16>(base + i)) &&
                  link->Port() == base + i;
        }
        if (all) break;
        // All five are given up, the first as well, so the next attempt starts from a new port
        // chosen by the system.
        for (SI32 i = 0; i < 5; ++i) m_links[static_cast<SI32>(DbLink(i))].reset();
    }
    // After the last failed attempt the links are empty again, so a missing Db4 means that no run
    // of five ports was found.
    if (!m_links[static_cast<SI32>(Link::Db4)]) return false;
    for (Link link : {Link::DbLink2, Link::LogDb, Link::Master, Link::Front, Link::Trade}) {
        auto& l = m_links[static_cast<SI32>(link)];
        l = std::make_unique<PeerLink>(*this, link, true, link == Link::Front ? 2 : 1);
        if (!l->Begin(0)) return false;
    }
    return true;
}

UI16 TestPeer::Port(Link link) { return Has(link) ? Get(link).Port() : 0; }
UI16 TestPeer::FrontPort() { return Port(Link::Front); }
UI16 TestPeer::GamePort() { return Port(Link::Game); }

void TestPeer::Report(const std::string& line) {
    std::lock_guard lock(m_outLock);
    if (m_out) m_out(line);
}

void TestPeer::Run(Script script) {
    // The thread stays joinable after its script has ended, until Stop joins it, so a second Run
    // before that does nothing.
    if (m_runner.joinable()) return;
    m_runner = std::thread([this, s = std::move(script)] { RunSteps(s); });
}

void TestPeer::Stop() {
    // The flag is set before the wake-up and the join, so waiting steps find it and return early
    // instead of using up their limits.
    m_stopping = true;
    for (auto& link : m_links)
        if (link) link->Wake();
    if (m_runner.joinable()) m_runner.join();
    // every link's threads end before any link goes: one link's answer reads the others' ports
    for (auto& link : m_links)
        if (link) link->Stop();
    for (auto& link : m_links) link.reset();
}

void TestPeer::RunSteps(const Script& script) {
    for (size_t i = 0; i < script.size() && !m_stopping; ++i) {
        std::string why;
        if (script[i].kind == Step::Kind::Repeat) {
            Report("STEP " + std::to_string(i + 1) + " OK");
            // The base is the count the steps have waited for, not the count of connections so
            // far. If a second client came during the first pass, the base is 1 and the next pass,
            // which needs 2, goes on at once instead of missing it.
            for (SI32 l = 0; l < kLinkCount; ++l) m_connectBase[l] = m_connectSeen[l];
            // The loop's ++i wraps this round to 0, so the script starts again at its first step.
            i = static_cast<size_t>(-1);
            continue;
        }
        if (!RunStep(script[i], &why)) {
            Report("FAIL " + std::to_string(i + 1) + " " + why);
            // Set after the report, so whoever sees the script finished has already been given its
            // last line.
            m_finished = true;
            return;
        }
        Report("STEP " + std::to_string(i + 1) + " OK");
    }
    Report("DONE");
    m_finished = true;
}

bool TestPeer::BuildMessage(const Step& step, std::vector<UI8>* msg, std::string* why) {
    msg->assign(kPacketHeaderSize, 0);
    const std::vector<UI8> body = BuildBody(step.body, WorldPort(), {});
    msg->insert(msg->end(), body.begin(), body.end());
    // The comma expression sets the reason and then returns false; RunStep uses the same form.
    if (msg->size() > kMaxRingMsgSize) return *why = "message too long", false;
    SetPacketSize(msg->data(), static_cast<UI16>(msg->size()));
    SetPacketType(msg->data(), step.type);
    return true;
}

bool TestPeer::RunStep(const Step& step, std::string* why) {
    // One deadline for the whole step: a send or connected step that waits for its link uses up
    // the same limit.
    const UI32 deadline = platform::GetMilliseconds() + step.limitMs;
    // A wait has no link, and an on step may name Db, which stands for five links and is none
    // itself, so that case checks for its links on its own.
    if (step.kind != Step::Kind::Wait && step.kind != Step::Kind::On && !Has(step.link))
        return *why = "no such link here", false;
    switch (step.kind) {
        case Step::Kind::Wait:
            while (Left(deadline) > 0 && !m_stopping) platform::SleepMs(std::min<UI32>(Left(deadline), 10));
            return true;
        case Step::Kind::Connected: {
            PeerLink& link = Get(step.link);
            const SI32 l = static_cast<SI32>(step.link);
            // On a second pass with one connection behind it, "connected front 1" waits for the
            // second one in all. A link that reached the count but has closed since does not pass,
            // as Current must be there too.
            const UI32 count = m_connectBase[l] + step.count;
            while (link.Connects() < count || !link.Current()) {
                if (Left(deadline) == 0 || m_stopping) return *why = "not connected", false;
                platform::SleepMs(2);
            }
            m_connectSeen[l] = count;
            return true;
        }
        case Step::Kind::On:
            if (step.link == Link::Db) {
                for (SI32 i = 0; i < 5; ++i)
                    if (Has(DbLink(i))) Get(DbLink(i)).AddRule(step);
                return true;
            }
            if (!Has(step.link)) return *why = "no such link here", false;
            Get(step.link).AddRule(step);
            return true;
        case Step::Kind::Repeat:
            return true;  // RunSteps takes it
        case Step::Kind::Hold:
            Get(step.link).Hold();
            return true;
        case Step::Kind::Release:
            Get(step.link).Release();
            return true;
        case Step::Kind::Drop: {
            NSession* s = Get(step.link).Current();
            if (!s) return *why = "no link", false;
            s->Disconnect();
            return true;
        }
        case Step::Kind::Send: {
            std::vector<UI8> msg;
            if (!BuildMessage(step, &msg, why)) return false;
            PeerLink& link = Get(step.link);
            while (!link.Current()) {
                if (Left(deadline) == 0 || m_stopping) return *why = "no link", false;
                platform::SleepMs(2);
            }
            // The link can close between the wait above and this call; Send looks at the session
            // again and returns false.
            if (!link.Send(msg, step.packed, step.corrupt, step.raw)) return *why = "not sent", false;
            return true;
        }
        case Step::Kind::Expect: {
            const UI16 type = step.type;
            const auto& predicate = step.predicate;
            const bool found = Get(step.link).Take(
                [&](const std::vector<UI8>& bytes) {
                    // The type is compared first, so a predicate is run only on messages of the
                    // type it was written for.
                    return GetPacketType(bytes.data()) == type &&
                           (!predicate || predicate(bytes.data(), static_cast<UI16>(bytes.size())));
                },
                deadline);
            if (!found) return *why = "no message " + std::to_string(type), false;
            return true;
        }
    }
    return false;
}

}  // namespace peer

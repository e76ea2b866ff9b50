#pragma once
// The scripted test peer: a front server and a game server on 127.0.0.1, built like the echo
// server of the network tests (the library's server frame, listener and epoll workers), that run
// a script of steps against the client.
// - Front link: port 5700 unless told otherwise. Its messages go out uncoded; the client's
//   requests are decoded with coder A keyed by the two bytes (offsets 7 and 9) of the set-up
//   message 30000 the peer sent.
// - Game link: a free port. Its messages are coded with coder B; the client's are decoded with
//   coder A keyed by the bytes at offsets 9 and 10 of the type-1 message the peer sent.
// The game server's peer (BeginServerSide) stands for the outside servers the game server links to:
// the database manager's five sessions on consecutive ports, its second link, the log database, the
// master server, the front server (two sessions) and the world trade server, each a free port, all
// framed plainly (no coder).
// The database manager's sessions play its side of the link's numbering: a connection's numbering
// (5041) names the server's run and the number of the request after it, it is answered (5042) with
// the last number of that run's session applied, and a request whose number was applied already
// (sent again after a drop) is passed over with a line, neither answered nor handed on.
// It reports, one line each: "CONNECT link", "CLOSE link", "REPEAT link type" (a request passed
// over), "RECV link wiretype wiresize hex"
// (each client message decoded and restored; wiretype and wiresize as they came), "BADCODE link
// size", "REPLY link type" (a standing answer went out), "STEP n OK", "FAIL n reason" (the script
// stops there) and "DONE".
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "NLib/NPacket.h"
#include "NLib/NServerFrame.h"
#include "tests/peer/PeerScript.h"

namespace peer {

constexpr UI16 kFrontPort = 5700;
constexpr UI16 kFrontKeyType = 30000;
constexpr UI16 kGameKeyType = 1;

using Output = std::function<void(const std::string& line)>;
class PeerLink;
// Answers one message of a plain link itself (true), or leaves it to the link's rules (false).
using Responder = std::function<bool(PeerLink& link, const std::vector<UI8>& msg)>;

class TestPeer;

// One listening side of the peer and the link it holds.
class PeerLink : public NServerFrame {
public:
    // A plain link sends and reads its messages as they are, without the coders and the key messages.
    PeerLink(TestPeer& owner, Link link, bool plain = false, SI32 sessions = 2)
        : m_owner(owner), m_link(link), m_plain(plain), m_sessions(sessions) {}
    ~PeerLink() override { Stop(); }

    bool Begin(UI16 port);
    UI16 Port() { return GetListener().GetBoundPort(); }
    void DoSession(NSession* session) override;

    // The link's current session: the last one that connected and is still up.
    NSession* Current() const { return m_current.load(); }
    // How many times a client connected to this side.
    UI32 Connects() const { return m_connects.load(); }
    void OnConnect(NSession* session);
    void OnDisconnect(NSession* session);
    // Builds, codes and queues one message; false without a link or when the ring is full.
    bool Send(const std::vector<UI8>& msg, bool packed, bool corrupt, bool raw);

    struct Received {
        std::vector<UI8> bytes;  // decoded and restored
    };
    // The next message (oldest first) that meets the test, waiting until the deadline; the ones
    // before it are passed over. False after the deadline.
    bool Take(const std::function<bool(const std::vector<UI8>&)>& test, UI32 deadlineMs);
    // Wakes a waiting Take (the peer is stopping).
    void Wake();
    // From now on every message of the rule's type is answered with its reply; a rule of the same line
    // as one the link holds is not added again.
    void AddRule(const Step& rule);
    // From now on the link's messages are left unread.
    void Hold() { m_held = true; }
    // Reads them again (the fault mode's return).
    void Release() { m_held = false; }
    Link GetLink() const { return m_link; }

private:
    TestPeer& m_owner;
    Link m_link;
    bool m_plain;
    SI32 m_sessions;
    std::atomic<bool> m_held{false};
    std::atomic<NSession*> m_current{nullptr};
    std::atomic<UI32> m_connects{0};
    void Answer(const std::vector<UI8>& request);
    // The numbering of a database session: per connection the server's run and the number its next
    // request has, per run the last number applied.
    struct Numbering {
        UI32 run = 0;
        UI32 next = 0;
    };
    bool IsDatabase() const { return m_plain && m_link >= Link::Db0 && m_link <= Link::Db4; }
    void AnswerNumbering(NSession* session, const std::vector<UI8>& request);
    // Whether the connection's next request is to be applied: false for one applied already.
    bool Applies(NSession* session);
    std::mutex m_numberLock;
    std::map<NSession*, Numbering> m_numbering;
    std::map<UI32, UI32> m_applied;

    std::mutex m_coderLock;  // coder A: keyed by the script's thread, used by the frame thread
    std::mutex m_sendLock;   // coder B and the send work: the script's thread and the answers
    std::mutex m_ruleLock;
    std::vector<Step> m_rules;
    std::mutex m_queueLock;
    std::condition_variable m_queueSignal;
    std::deque<Received> m_queue;
    UI8 m_work[65536];
    NClientRestoreBuffer m_restore;
    NPackBuffer m_pack;
    UI8 m_sendWork[65536];
};

class TestPeer {
public:
    explicit TestPeer(Output out) : m_out(std::move(out)) {}
    ~TestPeer() { Stop(); }

    // Opens both listeners on 127.0.0.1 (the front one on frontPort, 0 for a free one); false
    // when either cannot be opened.
    bool Begin(UI16 frontPort = kFrontPort);
    // The game server's side: every outside server's listener on 127.0.0.1; false when one cannot be
    // opened.
    bool BeginServerSide();
    UI16 FrontPort();
    UI16 GamePort();
    UI16 Port(Link link);
    // The port the world lists name: the peer's own game server unless set (another game server).
    void SetWorldPort(UI16 port) { m_worldPort = port; }
    UI16 WorldPort() { return m_worldPort ? m_worldPort : GamePort(); }
    // Runs the script on a thread of its own.
    void Run(Script script);
    bool Finished() const { return m_finished.load(); }
    void Stop();

    void Report(const std::string& line);
    // Set before Begin: the plain links' messages go to the responder first; with one set, the messages
    // are neither reported nor kept for the expect steps (a long-running peer keeps no history).
    void SetResponder(Responder responder) { m_responder = std::move(responder); }
    const Responder& GetResponder() const { return m_responder; }
    bool Stopping() const { return m_stopping.load(); }
    PeerLink& Get(Link link) { return *m_links[static_cast<SI32>(link)]; }
    bool Has(Link link) const { return link != Link::Db && m_links[static_cast<SI32>(link)] != nullptr; }

private:
    void RunSteps(const Script& script);
    bool RunStep(const Step& step, std::string* why);
    bool BuildMessage(const Step& step, std::vector<UI8>* msg, std::string* why);

    Output m_out;
    Responder m_responder;
    std::mutex m_outLock;
    std::unique_ptr<PeerLink> m_links[kLinkCount];
    std::thread m_runner;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_finished{false};
    UI16 m_worldPort = 0;
    // The script's thread's: the connections of each link its connected steps count from (those of
    // the passes before a repeat) and those the last connected step waited for.
    UI32 m_connectBase[kLinkCount] = {};
    UI32 m_connectSeen[kLinkCount] = {};
};

}  // namespace peer

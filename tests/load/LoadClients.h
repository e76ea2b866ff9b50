#pragma once
// Scripted players on the game link, split into shards, each shard a client pool with its own
// connection thread and its own driving thread: each player logs in with its own account, takes its
// first slot, asks for its whole record and from then on walks and chats at a player's pace. A few
// act faulty: one drops its link in the middle of play, one sends an order cut short of its record,
// one stops reading its socket. Every chat line names its number, so that each client can tell
// which lines reached it.
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "NLib/NNetThread.h"
#include "NLib/NPacket.h"
#include "NLib/NPacketCoder.h"
#include "NLib/NSessionPool.h"
#include "tests/load/SightGrid.h"

namespace load {

enum class Fault { None, Drop, Cut, Deaf };
const char* FaultName(Fault fault);

enum class Stage { Idle, Connecting, Keyed, LoggedIn, Selected, Entered, Gone };

// The deaf player's link: a socket of its own with a receive buffer of a few kilobytes, outside the
// pool, so that once it stops reading nothing reads for it (the pool's thread would go on filling
// the player's ring, and a full ring closes a link).
struct RawLink {
    int fd = -1;
    NPacketCoder coderA, coderB;
    std::vector<UI8> in, out;
    ~RawLink();
    bool Connect(UI16 port);
    // Sends what is waiting; false once the link is gone.
    bool Flush();
    void Close();
};

struct Player {
    SI32 index = 0;
    SI32 shard = 0, slot = 0;  // its shard and its session there
    Fault fault = Fault::None;
    Stage stage = Stage::Idle;
    std::string account;
    SI32 personId = 0;  // its first slot's, from the list
    SI32 charUnique = 0;
    SI32 homeMap = 0, homeX = 0, homeY = 0;  // where its person stood at the log-in
    UI32 connectAt = 0;     // when its current link was asked for
    UI32 connectTries = 0;  // links asked for beyond the first
    bool keyless = false;   // a link of it came up but never gave its key
    bool entered = false;    // its person record came
    bool faultDone = false;  // its fault has been acted
    bool lost = false;       // its link closed while the client still wanted it
    UI32 nextMove = 0, nextLine = 0, nextAsk = 0;
    UI64 sent = 0, received = 0;
    UI64 bytesSent = 0, bytesReceived = 0;  // on the wire, coded
    std::vector<UI8> heard;  // per chat line number: 1 once it reached this client
    std::unique_ptr<RawLink> raw;  // the deaf player's
};

// The account of player i, as the database manager's peer makes them: "load0001"...
std::string AccountName(SI32 index);

class LoadClients {
public:
    // count players, the faulty ones first (drop, cut and deaf of each given count), over shards
    // (each a pool and two threads), each link with a receive ring of recvRing bytes. With spread
    // each player walks about its own log-in tile without leaving its cell, and a line is owed to
    // the players in sight of the speaker (same map, neighbouring cells); else all walk on the
    // village square, every one in sight of every other.
    LoadClients(SI32 count, SI32 drops, SI32 cuts, SI32 deafs, UI32 seed, SI32 shards = 1, UI32 recvRing = 128 * 1024,
                bool spread = false);
    ~LoadClients();

    // The chat lines one run numbers at most (the clients keep one byte per line each).
    void SetMaxLines(UI32 lines);
    // No line is said before the clock: the players first walk to the square, into each other's
    // sight (each starts on a tile of its own around it).
    void SetQuietUntil(UI32 clock) { m_quietUntil = clock; }
    // One pass of one shard at the clock: connects, answers and sends what each of its players'
    // stage calls for. The play (moves and lines) runs only while play is set; faultAt holds when
    // the drop, the cut and the deafness begin.
    void Pass(SI32 shard, UI32 now, const char* host, UI16 port, bool play, const UI32 faultAt[3]);
    // Every shard passed on a thread of its own, about once a millisecond, until Stop.
    void Start(const char* host, UI16 port, bool play, const UI32 faultAt[3]);
    void Stop();
    SI32 Shards() const { return static_cast<SI32>(m_shards.size()); }
    // Safe while the shards run (counted at each pass's end).
    SI32 CountAt(Stage stage) const;
    std::vector<Player>& Players() { return m_players; }
    // The speaker of each numbered line (kNoSpeaker: the line was never said).
    static constexpr UI32 kNoSpeaker = 0xFFFFFFFFu;
    std::vector<UI32> LineSpeakers() const;
    UI64 Sent() const;
    UI64 Received() const;
    UI64 BytesSent() const;
    UI64 BytesReceived() const;
    UI64 ConnectRetries() const;
    // The chat lines of live speakers that a live client in the speaker's sight (the speaker
    // included) did not get.
    UI64 LostLines() const;
    // How many other sound players each sound player has in sight, on the mean.
    double MeanInSight() const;
    // Live (not faulty) players whose link closed.
    SI32 DroppedLive() const;

private:
    struct Shard;
    NSession* Link(const Player& p) const;
    bool Send(Player& p, UI16 type, const void* body, UI16 size);
    void Read(Player& p);
    void ReadRaw(Player& p);
    // One whole message as it came off the link; false when the link must close.
    bool TakeWireMsg(Player& p, UI8* m, NPacketCoder& a, NPacketCoder& b);
    bool Up(const Player& p) const;
    void Gone(Player& p);
    // The link is asked for again later (a connect that failed or never gave the key).
    void Again(Player& p, UI32 now);
    void Handle(Player& p, const UI8* msg);
    void Play(Player& p, UI32 now, const UI32 faultAt[3]);
    bool Owed(const Player& speaker, const Player& listener) const;

    std::vector<Player> m_players;
    std::vector<std::unique_ptr<Shard>> m_shards;
    std::vector<std::thread> m_drivers;
    std::atomic<bool> m_stop{false};
    std::unique_ptr<std::atomic<UI32>[]> m_lineSpeaker;  // per chat line number: the speaker's index
    std::atomic<UI32> m_lines{0};
    UI32 m_maxLines = 0;
    UI32 m_quietUntil = 0;
    bool m_spread = false;
};

}  // namespace load

#pragma once
// Scripted players on the game link, all on one client pool and its one connection thread: each
// logs in with its own account, takes its first slot, asks for its whole record and from then on
// walks and chats at a player's pace. A few act faulty: one drops its link in the middle of play,
// one sends an order cut short of its record, one stops reading its socket. Every chat line names
// its number, so that each client can tell which lines reached it.
#include <memory>
#include <string>
#include <vector>

#include "NLib/NNetThread.h"
#include "NLib/NPacket.h"
#include "NLib/NPacketCoder.h"
#include "NLib/NSessionPool.h"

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
    Fault fault = Fault::None;
    Stage stage = Stage::Idle;
    std::string account;
    SI32 personId = 0;  // its first slot's, from the list
    SI32 charUnique = 0;
    bool entered = false;    // its person record came
    bool faultDone = false;  // its fault has been acted
    bool lost = false;       // its link closed while the client still wanted it
    UI32 nextMove = 0, nextLine = 0, nextAsk = 0;
    UI64 sent = 0, received = 0;
    std::vector<UI8> heard;  // per chat line number: 1 once it reached this client
    std::unique_ptr<RawLink> raw;  // the deaf player's
};

// The account of player i, as the database manager's peer makes them: "load0001"...
std::string AccountName(SI32 index);

class LoadClients {
public:
    // count players, the faulty ones first (drop, cut and deaf of each given count).
    LoadClients(SI32 count, SI32 drops, SI32 cuts, SI32 deafs, UI32 seed);
    ~LoadClients();

    // The chat lines one run numbers at most (the clients keep one byte per line each).
    void SetMaxLines(UI32 lines) { m_maxLines = lines; }
    // No line is said before the clock: the players first walk to the square, into each other's
    // sight (each starts on a tile of its own around it).
    void SetQuietUntil(UI32 clock) { m_quietUntil = clock; }
    // One pass at the clock: connects, answers and sends what each player's stage calls for. The
    // play (moves and lines) runs only while play is set; faultAt holds when the drop, the cut and
    // the deafness begin.
    void Pass(UI32 now, const char* host, UI16 port, bool play, UI32 faultAt[3]);
    SI32 CountAt(Stage stage) const;
    std::vector<Player>& Players() { return m_players; }
    const std::vector<UI32>& LineSpeakers() const { return m_lineSpeaker; }
    UI64 Sent() const;
    UI64 Received() const;
    // The chat lines of live speakers that a live client (the speaker included) did not get.
    UI64 LostLines() const;
    // Live (not faulty) players whose link closed.
    SI32 DroppedLive() const;

private:
    NSession* Link(const Player& p) const { return m_pool.GetSession(p.index); }
    bool Send(Player& p, UI16 type, const void* body, UI16 size);
    void Read(Player& p);
    void ReadRaw(Player& p);
    // One whole message as it came off the link; false when the link must close.
    bool TakeWireMsg(Player& p, UI8* m, NPacketCoder& a, NPacketCoder& b);
    bool Up(const Player& p) const;
    void Gone(Player& p);
    void Handle(Player& p, const UI8* msg);
    void Play(Player& p, UI32 now, UI32 faultAt[3]);

    std::vector<Player> m_players;
    NSessionPool m_pool;
    std::unique_ptr<NClientNetThread> m_thread;
    NPackBuffer m_pack;
    NClientRestoreBuffer m_restore;
    UI8 m_work[65536];
    std::vector<UI32> m_lineSpeaker;  // per chat line number: the speaker's index
    UI64 m_random;
    UI32 m_maxLines = 0;
    UI32 m_quietUntil = 0;
    bool m_passed = false;
    UI32 m_firstPass = 0;
    bool m_wrote = false;
};

}  // namespace load

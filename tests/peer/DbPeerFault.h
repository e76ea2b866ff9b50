#pragma once
// The database manager peer's side of a fault run: a tally of the requests the game server's
// database sessions and log database carried (the pings aside), whole-run and by kind of save, so
// that a run can hold what arrived against what the server says its links took. The fault itself
// is the script's: hold, drop and release a link. Safe across the peer's link threads.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "tests/peer/PeerScript.h"

namespace peer {

class RequestTally {
public:
    // One request as it came on the link; messages of the other links are not counted.
    void Take(Link link, const std::vector<UI8>& msg);
    UI64 Count() const;
    // The counts of the position, money, equipment and inventory saves.
    struct Saves {
        UI64 position = 0, money = 0, equipment = 0, inventory = 0;
    };
    Saves SavesTaken() const;
    // One line: "TALLY <requests> pos <n> money <n> equip <n> items <n>".
    std::string Line() const;

private:
    mutable std::mutex m_lock;
    UI64 m_count = 0;
    Saves m_saves;
};

}  // namespace peer

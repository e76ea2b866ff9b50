// The database manager's test peer as a program, for the game server program:
//   vardun_dbpeer --folder DIR [--accounts N] [--maps M] [--script FILE]... [--report] [--tally] [--max-seconds N]
// Keeps the accounts of DIR (the sample account made when missing, N generated accounts
// "load0001".. beside it, over maps 1 to M) and answers the server's database sessions and front-server checks from
// them; the standing rules of the start-up answers and the pings, then those of each --script, answer
// the rest. Prints "PORTS <database base port> <second database link> <log database> <master>
// <front> <trade>" once it listens (the game server's --db-port, --db2-port, --logdb-port,
// --master-port, --front-port and --trade-port), or "FAIL 0 <reason>" and ends with code 1 or 2.
// With --report, one line for each answer it keeps: "LOGIN account number", "ENTER person map x y",
// "MAKE person name", "DELETE person", "SAVE pos person map x y", "SAVE money person amount",
// "SAVE level person level exp bonus", "SAVE input person slot unique count reason", "LOGOUT person",
// and "UNSAVED what person" for a change its folder could not keep (answered as refused where it has
// an answer); and the links' own: "CONNECT link", "CLOSE link", "REPEAT link type" for a request
// sent again that it had applied already (passed over) and
// "REPLY link type" for each answer of a standing rule (the server has started once "REPLY db0 9001"
// came ten times and the front link connected twice). It runs until its input closes, SIGTERM or SIGINT, or
// the time limit (none unless given), and ends with code 0. With --tally, "TALLY requests pos n money
// n equip n items n" at the end: the requests of the database sessions and the log database (pings
// aside) and the saves among them.
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

#include "tests/peer/DbPeer.h"
#include "tests/peer/InputLife.h"
#include "tests/support/GameFolder.h"

namespace {

std::atomic<bool> g_stop{false};
void OnSignal(int) { g_stop = true; }

bool ReadScript(const std::string& path, std::string* text) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    *text += all.str() + "\n";
    return static_cast<bool>(in);
}

int Fail(const std::string& why, int code) {
    std::printf("FAIL 0 %s\n", why.c_str());
    std::fflush(stdout);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder, scriptText;
    SI32 accounts = 0, maps = 1;
    UI32 maxSeconds = 0;
    bool report = false, read = true, tally = false;
    const std::string fixtures = testsupport::FixturePath("dbpeer");
    read = ReadScript(fixtures + "/ping.txt", &scriptText) && ReadScript(fixtures + "/startup.txt", &scriptText);
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (!std::strcmp(argv[i], "--folder") && more) {
            folder = argv[++i];
        } else if (!std::strcmp(argv[i], "--accounts") && more) {
            accounts = static_cast<SI32>(std::strtol(argv[++i], nullptr, 10));
        } else if (!std::strcmp(argv[i], "--maps") && more) {
            maps = static_cast<SI32>(std::strtol(argv[++i], nullptr, 10));
        } else if (!std::strcmp(argv[i], "--script") && more) {
            read = ReadScript(argv[++i], &scriptText) && read;
        } else if (!std::strcmp(argv[i], "--max-seconds") && more) {
            maxSeconds = static_cast<UI32>(std::strtoul(argv[++i], nullptr, 10));
        } else if (!std::strcmp(argv[i], "--report")) {
            report = true;
        } else if (!std::strcmp(argv[i], "--tally")) {
            tally = true;
        } else {
            return Fail(std::string("unknown argument ") + argv[i], 2);
        }
    }
    if (folder.empty() || accounts < 0 || accounts > 9999 || maps < 1 || maps > 51)
        return Fail("usage: --folder DIR [--accounts 0..9999] [--maps 1..51]", 2);
    peer::Script script;
    std::string why;
    if (!read || !peer::ParseScript(scriptText, &script, &why)) return Fail("script " + (read ? why : "cannot be read"), 2);
    peer::DbStore store;
    if (!store.Open(folder, accounts, &why, maps)) return Fail(why, 2);

    std::mutex outLock;
    const auto say = [&](const std::string& line) {
        std::lock_guard lock(outLock);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    peer::DbPeer server(store, report ? peer::Output(say) : peer::Output());
    peer::RequestTally requests;
    if (tally) server.SetTally(&requests);
    if (!server.Begin()) return Fail("cannot listen", 1);
    {
        using peer::Link;
        char line[128];
        std::snprintf(line, sizeof line, "PORTS %u %u %u %u %u %u", server.Port(Link::Db0), server.Port(Link::DbLink2),
                      server.Port(Link::LogDb), server.Port(Link::Master), server.Port(Link::Front),
                      server.Port(Link::Trade));
        say(line);
    }
    server.Run(std::move(script));

    // no limit given: as long as a clock of 32-bit milliseconds counts
    constexpr UI32 kLongest = 0xFFFFFFFFu / 1000u;
    peer::WaitForInputEnd(maxSeconds && maxSeconds < kLongest ? maxSeconds : kLongest, &g_stop);
    server.Stop();
    if (tally) say(requests.Line());
    return 0;
}

// The load run: VardunServer in a fresh sample server folder, the database manager's peer with N
// accounts of its own and N scripted players on loopback; the players log in, walk and chat for the
// given time, a few of them faulty. Prints a table and writes a report (JSON); exits 1 when a chat line between sound
// players was lost, a sound player's link was dropped or refused, a faulty player's link outlived
// its fault or its person was not saved (and, with --require-p99, when the frame step's 99th
// percentile reached the frame period), and in every run when a request the server's database link
// took did not arrive once, the peer's folder could not keep a change (its "UNSAVED" lines), or the
// server's stop did not end with code 0 with every sound player's person logged out. With --db-gap
// G the database manager's peer is stopped (SIGSTOP) for G seconds in the middle of the play and
// then goes on (SIGCONT): the run then also fails unless every request the server's database link
// took arrived at the peer exactly as many times, and every sound player's person had its position
// saved after the gap and was logged out.
// With --maps M the players are spread over M maps (the village and M - 1 fields of its picture),
// scattered over each and walking about their own tiles; else all walk on the village square, in
// sight of each other. The players run on --shards pools, each with its connection thread and its
// driving thread (one per 250 players unless given), each link with a receive ring of --ring KB.
//   vardun_loadtest [--clients N] [--seconds S] [--drops K] [--cuts K] [--deafs K] [--work DIR]
//                   [--report FILE] [--workers W] [--require-p99] [--seed N] [--db-gap G]
//                   [--maps M] [--shards K] [--ring KB] [--p99-goal MS] [--max-goal MS]
// With --p99-goal or --max-goal the run also fails when the frame step's 99th percentile reaches,
// or its largest step exceeds, the goal.
#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "tests/load/LoadClients.h"
#include "tests/net/ChildProcess.h"

namespace {

// Runs a program in a new session; the forked child is no group leader, so it stays the same process.
constexpr const char* kSetsidPath = "/usr/bin/setsid";

struct Options {
    SI32 clients = 50;
    SI32 seconds = 60;
    SI32 drops = 2, cuts = 2, deafs = 2;
    SI32 workers = 2;
    SI32 dbGap = 0;
    SI32 maps = 1, shards = 0, ringKb = 0;
    SI32 p99Goal = 0, maxGoal = 0;
    UI32 seed = 1;
    bool requireP99 = false;
    std::string work = "loadtest";
    std::string report;
};

bool ParseOptions(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        auto number = [&](SI32* out, SI32 low, SI32 high) {
            if (!more) return false;
            char* end = nullptr;
            const long v = std::strtol(argv[++i], &end, 10);
            if (*end || v < low || v > high) return false;
            *out = static_cast<SI32>(v);
            return true;
        };
        SI32 seed = 0;
        if (a == "--clients" ? number(&o->clients, 1, 2999)
            : a == "--maps"    ? number(&o->maps, 1, 51)
            : a == "--shards"  ? number(&o->shards, 1, 64)
            : a == "--ring"    ? number(&o->ringKb, 16, 16384)
            : a == "--p99-goal" ? number(&o->p99Goal, 1, 10000)
            : a == "--max-goal" ? number(&o->maxGoal, 1, 10000)
            : a == "--seconds" ? number(&o->seconds, 1, 3600)
            : a == "--drops"   ? number(&o->drops, 0, 100)
            : a == "--cuts"    ? number(&o->cuts, 0, 100)
            : a == "--deafs"   ? number(&o->deafs, 0, 100)
            : a == "--workers" ? number(&o->workers, 1, 64)
            : a == "--db-gap"  ? number(&o->dbGap, 0, 600)
            : a == "--seed"    ? (number(&seed, 0, 1 << 30) && ((o->seed = static_cast<UI32>(seed)), true))
                               : false)
            continue;
        if (a == "--require-p99") {
            o->requireP99 = true;
        } else if (a == "--work" && more) {
            o->work = argv[++i];
        } else if (a == "--report" && more) {
            o->report = argv[++i];
        } else {
            std::fprintf(stderr, "bad argument %s\n", a.c_str());
            return false;
        }
    }
    if (o->dbGap >= o->seconds) {
        std::fprintf(stderr, "the database gap must be shorter than the play\n");
        return false;
    }
    if (o->drops + o->cuts + o->deafs >= o->clients) {
        std::fprintf(stderr, "the faulty players must leave at least one sound one\n");
        return false;
    }
    return true;
}

// A child whose report lines are read as they come, each handed to the line callback.
class Child {
public:
    bool Start(const std::string& path, const std::vector<std::string>& args) { return m_child.Start(path, args); }
    template <class F>
    void Poll(F&& onLine) {
        std::string line;
        while (m_child.PollLine(&line)) onLine(line);
    }
    echo::ChildProcess& Process() { return m_child; }

private:
    echo::ChildProcess m_child;
};

long RssKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

void RaiseFileLimit() {
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) == 0 && r.rlim_cur < r.rlim_max) {
        r.rlim_cur = r.rlim_max;
        setrlimit(RLIMIT_NOFILE, &r);
    }
}

// The frame step's histogram: frames whose step (ms) lies below each bound, the last open.
constexpr double kStepBounds[] = {1, 2, 5, 10, 25, 50, 100};
constexpr size_t kStepBins = sizeof kStepBounds / sizeof kStepBounds[0] + 1;

struct Percentiles {
    size_t frames = 0;
    double median = 0, p99 = 0, max = 0;
    size_t bins[kStepBins] = {};
};

// The user and system clock ticks of each thread of a process (the thread's name and id), and the
// time it was ready to run but waited for a core (ns, the scheduler's own count).
struct ThreadTime {
    std::string name;
    UI64 user = 0, system = 0;
    UI64 waitNs = 0;
};
std::map<long, ThreadTime> ThreadTimes(pid_t pid) {
    std::map<long, ThreadTime> times;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir) return times;
    while (dirent* e = readdir(dir)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream in(tasks + "/" + e->d_name + "/stat");
        std::string line;
        std::getline(in, line);
        const size_t open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        ThreadTime t;
        t.name = line.substr(open + 1, close - open - 1);
        // after the name: state, then fields 4 to 13, then utime and stime
        std::istringstream rest(line.substr(close + 2));
        std::string field;
        for (int i = 0; i < 11 && rest >> field; ++i) {
        }
        rest >> t.user >> t.system;
        std::ifstream sched(tasks + "/" + e->d_name + "/schedstat");
        UI64 runNs = 0;
        sched >> runNs >> t.waitNs;
        times[std::strtol(e->d_name, nullptr, 10)] = t;
    }
    closedir(dir);
    return times;
}

// Each thread's share of a core (user, system) between two readings over the seconds.
struct ThreadLoad {
    long id = 0;
    std::string name;
    double user = 0, system = 0;
    double waiting = 0;  // share of the time spent ready but without a core
};
std::vector<ThreadLoad> ThreadLoads(const std::map<long, ThreadTime>& from, const std::map<long, ThreadTime>& to, double seconds) {
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    std::vector<ThreadLoad> loads;
    for (const auto& [id, t] : to) {
        const auto was = from.find(id);
        const UI64 user0 = was == from.end() ? 0 : was->second.user, system0 = was == from.end() ? 0 : was->second.system;
        const UI64 wait0 = was == from.end() ? 0 : was->second.waitNs;
        ThreadLoad l{id, t.name, static_cast<double>(t.user - user0) / tick / seconds * 100,
                     static_cast<double>(t.system - system0) / tick / seconds * 100,
                     static_cast<double>(t.waitNs - wait0) / 1e9 / seconds * 100};
        loads.push_back(l);
    }
    std::sort(loads.begin(), loads.end(), [](const ThreadLoad& a, const ThreadLoad& b) { return a.user + a.system > b.user + b.system; });
    return loads;
}

// The frame log's step times (µs) of the frames between the two clocks.
Percentiles FrameSteps(const std::string& path, UI32 from, UI32 to) {
    std::ifstream in(path);
    std::vector<double> steps;
    unsigned long clock = 0;
    long long us = 0;
    std::string line;
    while (std::getline(in, line))
        if (std::sscanf(line.c_str(), "%lu %lld", &clock, &us) == 2 && static_cast<SI32>(static_cast<UI32>(clock) - from) >= 0 &&
            static_cast<SI32>(to - static_cast<UI32>(clock)) >= 0)
            steps.push_back(static_cast<double>(us) / 1000.0);
    Percentiles p;
    p.frames = steps.size();
    if (steps.empty()) return p;
    std::sort(steps.begin(), steps.end());
    for (const double step : steps)
        ++p.bins[static_cast<size_t>(std::upper_bound(std::begin(kStepBounds), std::end(kStepBounds), step) - std::begin(kStepBounds))];
    auto at = [&](double q) { return steps[std::min(steps.size() - 1, static_cast<size_t>(q * static_cast<double>(steps.size())))]; };
    p.median = at(0.5);
    p.p99 = at(0.99);
    p.max = steps.back();
    return p;
}

std::string FormatMs(double ms) {
    char text[16];
    std::snprintf(text, sizeof text, "%g", ms);
    return text;
}

size_t CountLines(const std::string& path, const char* text) {
    std::ifstream in(path);
    size_t n = 0;
    std::string line;
    while (std::getline(in, line)) n += line.find(text) != std::string::npos;
    return n;
}

// The players' passes on their threads (and the children's lines here) until done holds or the
// time is up.
template <class Done, class Lines>
void Run(load::LoadClients& players, UI16 port, bool play, const UI32 faultAt[3], UI32 until, Done&& done, Lines&& lines) {
    players.Start("127.0.0.1", port, play, faultAt);
    while (!done() && static_cast<SI32>(until - platform::GetMilliseconds()) > 0) {
        lines();
        platform::SleepMs(2);
    }
    players.Stop();
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, &o)) return 2;
    RaiseFileLimit();
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(o.work, ec);
    const std::string work = fs::absolute(o.work).string();
    const std::string folder = work + "/server";
    const std::string frameLog = work + "/frames.txt";
    const std::string report = o.report.empty() ? work + "/report-" + std::to_string(o.clients) + ".json" : o.report;
    fs::remove_all(folder, ec);
    fs::remove(frameLog, ec);
    {
        echo::ChildProcess writer;
        if (!writer.Start(VARDUN_SAMPLE_FOLDER_PATH, {folder, "--server", std::to_string(o.maps - 1)}) || writer.Finish() != 0) {
            std::fprintf(stderr, "the sample server folder could not be written\n");
            return 2;
        }
    }
    const std::string accounts = work + "/accounts";
    fs::remove_all(accounts, ec);
    const SI32 loginSeconds = 30 + o.clients / 10;
    const SI32 lifeSeconds = loginSeconds + o.seconds + o.dbGap + 60;

    // the database manager's peer: its own accounts "load0001".. (made fresh for every run, each
    // person on a tile of its own around the village square) and the saves of the fixtures
    std::set<SI32> loggedOut;  // the persons logged out
    std::map<SI32, UI32> lastPosSave;  // person: the clock its last position save was read at
    unsigned long long tally = 0, tallyPos = 0, tallyMoney = 0, tallyEquip = 0, tallyItems = 0;
    bool tallyRead = false;
    int dbConnects = 0;
    unsigned long long unsaved = 0;  // changes the peer's folder could not keep
    Child db;
    if (!db.Start(VARDUN_DBPEER_PATH, {"--folder", accounts, "--accounts", std::to_string(o.clients), "--maps",
                                       std::to_string(o.maps), "--report", "--tally",
                                       "--max-seconds", std::to_string(lifeSeconds), "--script",
                                       std::string(VARDUN_DBPEER_FIXTURES) + "/saves.txt"})) {
        std::fprintf(stderr, "the database manager's peer could not be started\n");
        return 2;
    }
    unsigned ports[6] = {};
    bool portsRead = false;
    std::ofstream dbTrace;
    if (std::getenv("LOAD_TRACE")) dbTrace.open(work + "/dbpeer.log");
    auto dbLine = [&](const std::string& line) {
        if (dbTrace.is_open()) dbTrace << line << "\n";
        if (!portsRead && std::sscanf(line.c_str(), "PORTS %u %u %u %u %u %u", &ports[0], &ports[1], &ports[2], &ports[3],
                                      &ports[4], &ports[5]) == 6)
            portsRead = true;
        int person = 0;
        if (std::sscanf(line.c_str(), "LOGOUT %d", &person) == 1) loggedOut.insert(person);
        if (std::sscanf(line.c_str(), "SAVE pos %d", &person) == 1) lastPosSave[person] = platform::GetMilliseconds();
        if (line.rfind("CONNECT db", 0) == 0 && line.size() == 11) ++dbConnects;
        if (line.rfind("UNSAVED ", 0) == 0) ++unsaved;
        if (std::sscanf(line.c_str(), "TALLY %llu pos %llu money %llu equip %llu items %llu", &tally, &tallyPos, &tallyMoney,
                        &tallyEquip, &tallyItems) == 5)
            tallyRead = true;
    };
    const UI32 begun = platform::GetMilliseconds();
    while (!portsRead && platform::GetMilliseconds() - begun < 30000) {
        db.Poll(dbLine);
        platform::SleepMs(5);
    }
    if (!portsRead) {
        std::fprintf(stderr, "the database manager's peer gave no ports\n");
        return 2;
    }

    Child server;
    // The server runs in a session of its own: the kernel shares the cores among sessions first,
    // and the players' threads here would otherwise take their time out of the server's share, as
    // players on other machines never do.
    const bool ownSession = access(kSetsidPath, X_OK) == 0;
    // every player comes from the loopback address, and a crowd's log-ins queue at the front stand-in:
    // the limits no player meets are raised for the run
    std::vector<std::string> serverArgs{"--folder", folder, "--service-area", "8", "--client-port", "0", "--users",
                       std::to_string(std::min(2999, o.clients + 8)), "--address-limit", "3000", "--login-wait", "600000",
                       "--workers", std::to_string(o.workers),
                       "--frame-log", frameLog, "--db-port", std::to_string(ports[0]), "--db2-port",
                       std::to_string(ports[1]), "--logdb-port", std::to_string(ports[2]), "--master-port",
                       std::to_string(ports[3]), "--front-port", std::to_string(ports[4]), "--trade-port",
                       std::to_string(ports[5])};
    if (ownSession) serverArgs.insert(serverArgs.begin(), VARDUN_SERVER_PATH);
    if (!server.Start(ownSession ? kSetsidPath : VARDUN_SERVER_PATH, serverArgs)) {
        std::fprintf(stderr, "the server could not be started\n");
        return 2;
    }
    unsigned port = 0;
    long long dbSent = -1;
    auto serverLine = [&](const std::string& line) {
        std::sscanf(line.c_str(), "LISTEN %u", &port);
        std::sscanf(line.c_str(), "DBSENT %lld", &dbSent);
    };
    // the database gap: the peer stopped from gapStart until gapEnd (0: no gap)
    UI32 gapStart = 0, gapEnd = 0;
    bool gapBegun = false, gapOver = false;
    auto lines = [&] {
        if (gapStart != 0 && !gapBegun && static_cast<SI32>(platform::GetMilliseconds() - gapStart) >= 0) {
            gapBegun = true;
            kill(db.Process().Pid(), SIGSTOP);
        }
        if (gapBegun && !gapOver && static_cast<SI32>(platform::GetMilliseconds() - gapEnd) >= 0) {
            gapOver = true;
            kill(db.Process().Pid(), SIGCONT);
        }
        db.Poll(dbLine);
        server.Poll(serverLine);
    };
    while (port == 0 && platform::GetMilliseconds() - begun < 60000) {
        lines();
        platform::SleepMs(5);
    }
    if (port == 0) {
        std::fprintf(stderr, "the server did not come up\n");
        return 2;
    }
    const pid_t pid = server.Process().Pid();
    const long rssIdle = RssKb(pid);

    // the receive ring holds the make records of everyone coming into sight at once (about 100
    // bytes each), whole person records besides
    const SI32 inSight = o.maps > 1 ? o.clients / o.maps : o.clients;
    const UI32 ring = o.ringKb > 0 ? static_cast<UI32>(o.ringKb) * 1024
                                   : std::max<UI32>(128 * 1024, static_cast<UI32>(inSight) * 256 + 64 * 1024);
    const SI32 shards = o.shards > 0 ? o.shards : std::max<SI32>(1, (o.clients + 249) / 250);
    load::LoadClients players(o.clients, o.drops, o.cuts, o.deafs, o.seed, shards, ring, o.maps > 1);
    players.SetMaxLines(static_cast<UI32>(o.clients) * (static_cast<UI32>(o.seconds) / 7 + 2));
    UI32 faultAt[3] = {};
    const UI32 loginStart = platform::GetMilliseconds();
    Run(players, static_cast<UI16>(port), false, faultAt, loginStart + static_cast<UI32>(loginSeconds) * 1000,
        [&] { return players.CountAt(load::Stage::Entered) + players.CountAt(load::Stage::Gone) == o.clients; }, lines);
    const UI32 loginMs = platform::GetMilliseconds() - loginStart;
    if (players.CountAt(load::Stage::Entered) < o.clients) {
        // where the players that did not come in stopped, by stage
        std::fprintf(stderr, "after the log-in: idle %d connecting %d keyed %d logged-in %d selected %d gone %d\n",
                     players.CountAt(load::Stage::Idle), players.CountAt(load::Stage::Connecting),
                     players.CountAt(load::Stage::Keyed), players.CountAt(load::Stage::LoggedIn),
                     players.CountAt(load::Stage::Selected), players.CountAt(load::Stage::Gone));
    }
    const SI32 entered = players.CountAt(load::Stage::Entered) + players.CountAt(load::Stage::Gone);
    const long rssEntered = RssKb(pid);

    // the play, then a drain for what is still on its way
    const UI32 playStart = platform::GetMilliseconds();
    const UI32 playMs = static_cast<UI32>(o.seconds) * 1000;
    faultAt[0] = playStart + playMs / 3;
    faultAt[1] = playStart + playMs / 2;
    faultAt[2] = playStart;
    players.SetQuietUntil(playStart + std::min<UI32>(10000, playMs / 4));
    const int dbConnectsBefore = dbConnects;
    if (o.dbGap > 0) {
        gapStart = playStart + (playMs - static_cast<UI32>(o.dbGap) * 1000) / 2;
        gapEnd = gapStart + static_cast<UI32>(o.dbGap) * 1000;
    }
    const UI64 sent0 = players.Sent(), received0 = players.Received();
    const UI64 bytesSent0 = players.BytesSent(), bytesReceived0 = players.BytesReceived();
    const auto serverTimes0 = ThreadTimes(pid), ownTimes0 = ThreadTimes(getpid());
    Run(players, static_cast<UI16>(port), true, faultAt, playStart + playMs, [] { return false; }, lines);
    const UI32 playEnd = platform::GetMilliseconds();
    const auto serverTimes1 = ThreadTimes(pid), ownTimes1 = ThreadTimes(getpid());
    const UI64 bytesIn = players.BytesSent() - bytesSent0, bytesOut = players.BytesReceived() - bytesReceived0;
    if (gapBegun && !gapOver) kill(db.Process().Pid(), SIGCONT);
    const UI64 sent = players.Sent() - sent0, received = players.Received() - received0;
    Run(players, static_cast<UI16>(port), false, faultAt, playEnd + 3000, [] { return false; }, lines);
    const long rssEnd = RssKb(pid);
    // what the run judges is taken before the server stops (its stop logs every person out)
    const std::set<SI32> outDuringRun = loggedOut;
    const UI64 lost = players.LostLines();
    const SI32 droppedLive = players.DroppedLive();

    // both pipes are read while the server stops: its stop saves every person, and a database peer
    // blocked on a full pipe would stop reading its link. The stop waits as long as the peer goes on
    // taking the saves, a full world's for many seconds on a loaded machine.
    const UI32 stopStart = platform::GetMilliseconds();
    const int stopCode = server.Process().Terminate(20000 + o.clients * 20, lines);
    const UI32 stopMs = platform::GetMilliseconds() - stopStart;
    lines();
    db.Process().Finish();
    db.Poll(dbLine);

    const Percentiles steps = FrameSteps(frameLog, playStart, playEnd);
    const Percentiles gapSteps = o.dbGap > 0 ? FrameSteps(frameLog, gapStart, gapEnd) : Percentiles{};
    // the gap's judgement: every request the link took arrived once, every sound player's person
    // had its position saved after the gap and was logged out
    SI32 savedAfterGap = 0, loggedOutAtEnd = 0, soundEntered = 0;
    for (const load::Player& p : players.Players()) {
        // the faulty players' persons may be gone before the gap
        if (!p.entered || p.personId == 0 || p.fault != load::Fault::None) continue;
        ++soundEntered;
        const auto save = lastPosSave.find(p.personId);
        savedAfterGap += save != lastPosSave.end() && static_cast<SI32>(save->second - gapEnd) >= 0;
        loggedOutAtEnd += loggedOut.count(p.personId) != 0;
    }
    const long long arrived = tallyRead ? static_cast<long long>(tally) : -1;
    const long long twice = dbSent >= 0 && arrived > dbSent ? arrived - dbSent : 0;
    const long long missing = dbSent >= 0 && arrived >= 0 && dbSent > arrived ? dbSent - arrived : 0;
    const double periodMs = 1000.0 / 20.0;
    const std::string errorLog = folder + "/Config/ErrorLog.log";

    const size_t shortLines = CountLines(errorLog, "ShortMsgFromClient Cmd:240");
    const size_t ringFullLines = CountLines(errorLog, "the link is closed");

    // the faulty players: each link ended (the drop by itself, the others by the server) and each
    // person saved during the run; no sound player's person logged out before the end
    SI32 faulty = 0, faultyDropped = 0, faultySaved = 0, soundLoggedOut = 0;
    for (const load::Player& p : players.Players()) {
        const bool saved = p.personId != 0 && outDuringRun.count(p.personId) != 0;
        if (p.fault == load::Fault::None) {
            soundLoggedOut += saved;
            continue;
        }
        ++faulty;
        faultySaved += saved;
        const bool ended = p.fault == load::Fault::Drop ? p.faultDone : p.lost || (p.fault == load::Fault::Deaf && saved);
        faultyDropped += ended;
    }
    const SI32 neverEntered = static_cast<SI32>(std::count_if(players.Players().begin(), players.Players().end(),
                                                             [](const load::Player& p) { return !p.entered; }));
    const double playSeconds = static_cast<double>(playEnd - playStart) / 1000.0;
    const std::vector<ThreadLoad> serverLoad = ThreadLoads(serverTimes0, serverTimes1, playSeconds);
    const std::vector<ThreadLoad> ownLoad = ThreadLoads(ownTimes0, ownTimes1, playSeconds);
    auto total = [](const std::vector<ThreadLoad>& loads) {
        double user = 0, system = 0;
        for (const ThreadLoad& l : loads) user += l.user, system += l.system;
        return std::make_pair(user, system);
    };
    const auto [serverUser, serverSystem] = total(serverLoad);
    const auto [ownUser, ownSystem] = total(ownLoad);
    double ownBusiest = 0;
    for (const ThreadLoad& l : ownLoad) ownBusiest = std::max(ownBusiest, l.user + l.system);
    // the players that never came in, by the stage they stopped at
    SI32 stuck[static_cast<size_t>(load::Stage::Gone) + 1] = {};
    SI32 keyless = 0;
    for (const load::Player& p : players.Players()) {
        if (!p.entered) ++stuck[static_cast<size_t>(p.stage)];
        keyless += p.keyless;
    }
    const double perSessionKb = entered > 0 ? static_cast<double>(rssEntered - rssIdle) / entered : 0;

    const bool linesOk = lost == 0 && !players.LineSpeakers().empty();
    const bool dropsOk = droppedLive == 0 && soundLoggedOut == 0 && neverEntered == 0;
    const bool faultsOk = faultyDropped == faulty && faultySaved == faulty && shortLines >= static_cast<size_t>(o.cuts) &&
                          ringFullLines >= static_cast<size_t>(o.deafs);
    const bool p99Ok = steps.frames > 0 && steps.p99 < periodMs;
    const bool goalsOk = steps.frames > 0 && (o.p99Goal == 0 || steps.p99 <= o.p99Goal) && (o.maxGoal == 0 || steps.max < o.maxGoal);
    // every run, not only one with a gap: every request the link took arrived once, and the server's
    // stop logged every sound player's person out
    const bool savesOk = dbSent >= 0 && arrived == dbSent && unsaved == 0 && loggedOutAtEnd == soundEntered;
    const bool gapOk = o.dbGap == 0 || savedAfterGap == soundEntered;
    const bool pass =
        linesOk && dropsOk && faultsOk && savesOk && gapOk && stopCode == 0 && (!o.requireP99 || p99Ok) && goalsOk;

    std::ofstream out(report);
    out << "{\n  \"clients\": " << o.clients << ",\n  \"seconds\": " << o.seconds << ",\n  \"entered\": " << entered
        << ",\n  \"login_ms\": " << loginMs << ",\n  \"refused\": " << neverEntered << ",\n  \"frames\": " << steps.frames
        << ",\n  \"frame_period_ms\": " << periodMs << ",\n  \"frame_step_median_ms\": " << steps.median
        << ",\n  \"frame_step_p99_ms\": " << steps.p99 << ",\n  \"frame_step_max_ms\": " << steps.max
        << ",\n  \"messages_in_per_s\": " << static_cast<double>(sent) / playSeconds
        << ",\n  \"messages_out_per_s\": " << static_cast<double>(received) / playSeconds
        << ",\n  \"bytes_in_per_s\": " << static_cast<double>(bytesIn) / playSeconds
        << ",\n  \"bytes_out_per_s\": " << static_cast<double>(bytesOut) / playSeconds;
    out << ",\n  \"frame_step_histogram_ms\": {";
    for (size_t i = 0; i < kStepBins; ++i)
        out << (i ? ", " : "") << "\"" << (i < kStepBins - 1 ? "<" + FormatMs(kStepBounds[i]) : ">=" + FormatMs(kStepBounds[i - 1]))
            << "\": " << steps.bins[i];
    out << "}";
    out << ",\n  \"server_cpu_percent\": {\"user\": " << serverUser << ", \"system\": " << serverSystem << ", \"threads\": [";
    for (size_t i = 0; i < serverLoad.size(); ++i)
        out << (i ? ", " : "") << "{\"id\": " << serverLoad[i].id << ", \"name\": \"" << serverLoad[i].name << "\", \"user\": "
            << serverLoad[i].user << ", \"system\": " << serverLoad[i].system << ", \"waiting_for_a_core\": " << serverLoad[i].waiting << "}";
    out << "]}";
    out << ",\n  \"load_program_cpu_percent\": {\"user\": " << ownUser << ", \"system\": " << ownSystem
        << ", \"busiest_thread\": " << ownBusiest << ", \"shards\": " << players.Shards() << ", \"receive_ring_kb\": " << ring / 1024
        << "}";
    out << ",\n  \"maps\": " << o.maps << ",\n  \"players_in_sight_mean\": " << players.MeanInSight() << ",\n  \"connect_retries\": " << players.ConnectRetries()
        << ",\n  \"links_without_key\": " << keyless << ",\n  \"never_entered_by_stage\": {\"idle\": "
        << stuck[static_cast<size_t>(load::Stage::Idle)] << ", \"connecting\": " << stuck[static_cast<size_t>(load::Stage::Connecting)]
        << ", \"keyed\": " << stuck[static_cast<size_t>(load::Stage::Keyed)] << ", \"logged_in\": "
        << stuck[static_cast<size_t>(load::Stage::LoggedIn)] << ", \"selected\": " << stuck[static_cast<size_t>(load::Stage::Selected)]
        << ", \"gone\": " << stuck[static_cast<size_t>(load::Stage::Gone)] << "}"
        << ",\n  \"rss_idle_kb\": " << rssIdle << ",\n  \"rss_entered_kb\": " << rssEntered << ",\n  \"rss_end_kb\": " << rssEnd
        << ",\n  \"memory_per_session_kb\": " << perSessionKb << ",\n  \"chat_lines\": " << players.LineSpeakers().size()
        << ",\n  \"lost_messages\": " << lost << ",\n  \"live_sessions_dropped\": " << droppedLive + soundLoggedOut
        << ",\n  \"faulty_sessions\": " << faulty << ",\n  \"faulty_sessions_dropped\": " << faultyDropped
        << ",\n  \"faulty_persons_saved\": " << faultySaved << ",\n  \"short_message_lines\": " << shortLines
        << ",\n  \"ring_full_lines\": " << ringFullLines << ",\n  \"db_gap_s\": " << o.dbGap
        << ",\n  \"db_requests_sent\": " << dbSent << ",\n  \"db_requests_arrived\": " << arrived
        << ",\n  \"db_requests_twice\": " << twice << ",\n  \"db_requests_missing\": " << missing
        << ",\n  \"db_changes_unsaved\": " << unsaved
        << ",\n  \"saves_arrived\": {\"position\": " << tallyPos << ", \"money\": " << tallyMoney
        << ", \"equipment\": " << tallyEquip << ", \"inventory\": " << tallyItems << "}"
        << ",\n  \"db_reconnects\": " << dbConnects - dbConnectsBefore
        << ",\n  \"sound_persons\": " << soundEntered << ",\n  \"persons_saved_after_gap\": " << savedAfterGap
        << ",\n  \"persons_logged_out\": " << loggedOutAtEnd
        << ",\n  \"gap_frames\": " << gapSteps.frames << ",\n  \"gap_frame_step_p99_ms\": " << gapSteps.p99
        << ",\n  \"gap_frame_step_max_ms\": " << gapSteps.max << ",\n  \"server_exit\": " << stopCode
        << ",\n  \"server_stop_ms\": " << stopMs
        << ",\n  \"pass\": " << (pass ? "true" : "false") << "\n}\n";
    out.close();

    std::printf("%-28s %s\n", "clients (entered)", (std::to_string(o.clients) + " (" + std::to_string(entered) + ")").c_str());
    std::printf("%-28s %.1f s\n", "play", playSeconds);
    std::printf("%-28s %d maps, %.0f other players in sight on the mean\n", "spread", o.maps, players.MeanInSight());
    std::printf("%-28s %.2f / %.2f ms (max %.2f, period %.0f, %zu frames)\n", "frame step median / p99", steps.median,
                steps.p99, steps.max, periodMs, steps.frames);
    std::printf("%-28s %.0f / %.0f\n", "messages/s in / out", static_cast<double>(sent) / playSeconds,
                static_cast<double>(received) / playSeconds);
    std::printf("%-28s %.0f / %.0f KB\n", "bytes/s in / out", static_cast<double>(bytesIn) / playSeconds / 1024,
                static_cast<double>(bytesOut) / playSeconds / 1024);
    std::printf("%-28s", "frame steps (ms)");
    for (size_t i = 0; i < kStepBins; ++i)
        std::printf(" %s%s:%zu", i < kStepBins - 1 ? "<" : ">=", FormatMs(kStepBounds[i < kStepBins - 1 ? i : i - 1]).c_str(), steps.bins[i]);
    std::printf("\n");
    std::printf("%-28s %.0f %% user, %.0f %% system of a core; busiest threads:", "server CPU", serverUser, serverSystem);
    for (size_t i = 0; i < serverLoad.size() && i < 4; ++i)
        std::printf(" %s %.0f+%.0f (%.0f waiting)", serverLoad[i].name.c_str(), serverLoad[i].user, serverLoad[i].system,
                    serverLoad[i].waiting);
    std::printf("\n");
    std::printf("%-28s %.0f %% user, %.0f %% system; busiest thread %.0f %% (%d shards, %u KB rings)\n", "load program CPU", ownUser,
                ownSystem, ownBusiest, players.Shards(), ring / 1024);
    std::printf("%-28s %d (%llu connect retries, %d links without a key)\n", "sessions refused", neverEntered,
                static_cast<unsigned long long>(players.ConnectRetries()), keyless);
    std::printf("%-28s %.0f KB\n", "memory per session", perSessionKb);
    std::printf("%-28s %llu of %zu lines\n", "lost messages", static_cast<unsigned long long>(lost), players.LineSpeakers().size());
    std::printf("%-28s %d\n", "sound sessions dropped", droppedLive + soundLoggedOut);
    std::printf("%-28s %d of %d (saved %d; log: %zu short, %zu ring full)\n", "faulty sessions dropped", faultyDropped,
                faulty, faultySaved, shortLines, ringFullLines);
    std::printf("%-28s %lld sent, %lld arrived, %lld twice, %lld missing, %llu not kept by the peer\n", "database requests",
                dbSent, arrived, twice, missing, unsaved);
    if (o.dbGap > 0) {
        std::printf("%-28s %d s, %zu frames, step p99 %.2f ms (max %.2f)\n", "database gap", o.dbGap, gapSteps.frames,
                    gapSteps.p99, gapSteps.max);
        std::printf("%-28s position %llu, money %llu, equipment %llu, inventory %llu\n", "saves arrived", tallyPos,
                    tallyMoney, tallyEquip, tallyItems);
        std::printf("%-28s %d of %d sound saved after the gap, %d logged out; %d reconnects\n", "persons", savedAfterGap,
                    soundEntered, loggedOutAtEnd, dbConnects - dbConnectsBefore);
    } else {
        std::printf("%-28s %d of %d sound logged out at the stop; %d reconnects\n", "persons", loggedOutAtEnd,
                    soundEntered, dbConnects - dbConnectsBefore);
    }
    std::printf("%-28s code %d after %u ms\n", "server stop", stopCode, static_cast<unsigned>(stopMs));
    std::printf("%-28s %s\n", "report", report.c_str());
    std::printf("%s\n", pass ? "PASS" : "FAIL");
    return pass ? 0 : 1;
}

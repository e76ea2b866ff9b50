// The headless game server: VardunServer [--folder DIR] [--settings FILE] [--key value]... in its
// game folder (the current one unless given). Reads ServerSettings.txt of the folder when there is
// one, then the command line; builds the server
// with its links and listener (the database requests the last stop kept go out first), prints
// "LISTEN <port>" once clients can connect, and runs until SIGTERM or SIGINT, which save every
// person in the map, print "DBSENT <requests the database link took>" and "STOP <signal>" and end
// it: with code 0 when the database manager confirmed every request and every link sent
// everything, 3 when it did not (the requests it had not confirmed are kept in the folder's
// DBOutbox.dat for the next start; the stop's line on stderr names them), 4 when they could not
// be kept. A start whose tables did not load whole names each fault on stderr (the file and the
// row) and ends with code 1 before anyone can connect.
#include <signal.h>

#include <cstdio>
#include <string>
#include <vector>

#include "NLib/NLoadFaults.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"
#include "common/characters/cltCharServer.h"
#include "programs/server/ServerRoot.h"
#include "server/core/ServerApi.h"
#include "server/core/ServerSettings.h"

int main(int argc, char** argv) {
    // The signals are taken by this thread alone: every thread the server starts inherits the mask.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "--folder") {
        if (!platform::SetCurrentDirectory(args[1])) {
            platform::ReportStartupFailure(("cannot use the game folder " + args[1]).c_str());
            return 2;
        }
        args.erase(args.begin(), args.begin() + 2);
    }
    cltServerSettings settings;
    settings.bNetwork = true;
    std::string why;
    if (!settings.ReadFile("ServerSettings.txt", &why) || !settings.ReadArgs(args, &why)) {
        platform::ReportStartupFailure(why.c_str());
        return 2;
    }
    cltCharServer::bKeepCallTrace = false;
    cltServer server(settings);
    RegisterServerProgram(server.Tables().Families());
    // nobody gets in before every table is known to be whole
    server.HoldClientListener();
    WatchLoadFaults(true);
    const bool made = server.Create();
    server.PostCreate();
    size_t total = 0;
    const std::vector<std::string> faults = TakeLoadFaults(&total);
    WatchLoadFaults(false);
    if (!faults.empty()) {
        for (const std::string& fault : faults) platform::ReportStartupFailure(fault.c_str());
        if (total > faults.size())
            platform::ReportStartupFailure(("... and " + std::to_string(total - faults.size()) + " more").c_str());
        platform::ReportStartupFailure(("the server does not start: its tables did not load whole (" + std::to_string(total) +
                                        " fault(s) above; the reports also in Config\\MsgBoxError.log)")
                                           .c_str());
        return 1;
    }
    if (!made) {
        platform::ReportStartupFailure("the server's managers could not be made");
        return 1;
    }
    if (!server.GetStartRefusal().empty()) {
        platform::ReportStartupFailure(server.GetStartRefusal().c_str());
        return 1;
    }
    if (!server.OpenClientListener(&why)) {
        platform::ReportStartupFailure(("the client listener could not be opened " + why).c_str());
        return 1;
    }
    if (!server.StartFrame()) {
        platform::ReportStartupFailure("the logic frame could not be started");
        return 1;
    }
    std::printf("LISTEN %u\n", static_cast<unsigned>(server.GetClientPort()));
    std::fflush(stdout);
    int signal = 0;
    while (sigwait(&stop, &signal) != 0) {
    }
    const cltServer::sStopOutcome stopped = server.StopSavingEveryone();
    if (!stopped.szLine.empty()) std::fprintf(stderr, "%s\n", stopped.szLine.c_str());
    // what the database link took in the run, for a runner that counts what arrived
    std::printf("DBSENT %llu\n", static_cast<unsigned long long>(server.GetDBRequestsTaken()));
    std::printf("STOP %d\n", signal);
    std::fflush(stdout);
    if (stopped.bLost) return 4;
    return stopped.uiUnconfirmed > 0 || stopped.bUnsent ? 3 : 0;
}

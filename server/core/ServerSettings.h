#pragma once
// Where the game server listens and where its links go. Every address and port is a setting, read
// from a settings file ("key value" lines, '#' starts a comment) and then from the command line
// ("--key value"), the later one winning; every address defaults to the loopback address.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"

struct cltServerSettings {
    // The links and the client listener are built only when this is set; a server without it keeps
    // its tables and managers and talks to nobody (the tests' server).
    bool bNetwork = false;

    std::string szBindAddress = "127.0.0.1";  // the client listener's interface
    UI16 uiClientPort = 0;                    // 0: a free port (the bound one is reported)
    SI32 siUserCount = 300;                   // the client pool's characters (ids 1..count)
    SI32 siWorkers = 2;
    SI32 siFrameRate = 20;

    // The database manager: session i connects to the base port + i.
    std::string szDBAddress = "127.0.0.1";
    UI16 uiDBBasePort = 0;
    std::string szDB2Address = "127.0.0.1";  // the second database link
    UI16 uiDB2Port = 0;
    std::string szLogDBAddress = "127.0.0.1";
    UI16 uiLogDBPort = 0;
    std::string szMasterAddress = "127.0.0.1";
    UI16 uiMasterPort = 0;
    std::string szFrontAddress = "127.0.0.1";  // both front-server sessions
    UI16 uiFrontPort = 0;
    std::string szTradeAddress = "127.0.0.1";
    UI16 uiTradePort = 0;
    std::string szAgentAddress = "127.0.0.1";  // the local agent (web logins and pages)
    UI16 uiAgentPort = 0;
    // The host of the channels' notice and terms pages.
    std::string szBillingHost = "127.0.0.1";

    SI16 siServerUnique = 1;   // the server's number
    UI32 uiServiceArea = 1;
    std::string szTraceRing;   // the shared message ring's name; none when empty
    // A file each logic frame appends "<clock ms> <step us>" to, for load runs; none when empty.
    std::string szFrameLog;
    // How long a stop waits for the database manager to take the persons' saves while it takes none
    // of them, in milliseconds: a manager that goes on taking them is waited for.
    UI32 uiStopWaitMs = 5000;
    // How long a start waits for the database manager to confirm the requests the last stop kept,
    // in milliseconds, before it gives up and ends.
    UI32 uiStartWaitMs = 60000;
    // So that no one address can hold every slot: the connections one address may hold at once, and
    // how long a connection may stay without logging in, in milliseconds. No player comes near
    // either; a load run of many players on loopback raises both.
    SI32 siAddressLimit = 50;
    UI32 uiLogInWaitMs = 60000;

    // One "key value" pair; false, with the reason, for an unknown key or a bad value.
    bool Set(const std::string& key, const std::string& value, std::string* why);
    // Each line of the text; false with the line number and the reason at the first bad line.
    bool ReadText(const std::string& text, std::string* why);
    // The file at the path, when it exists (no file is no error).
    bool ReadFile(const std::string& path, std::string* why);
    // "--key value" pairs (and "--settings FILE", read where it stands); false at the first bad one.
    bool ReadArgs(const std::vector<std::string>& args, std::string* why);
};

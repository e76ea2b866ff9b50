#pragma once
// The launcher's exchange with the patch server: connect, wait for the set-up message, send the
// installed version, read the list of missing versions. Blocking, every wait bounded.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/protocol/PatchMsg.h"

struct sPatchServer {
    std::string host;  // a dotted address or a name
    UI16 port = kPatchServerPort;
    UI32 timeoutMs = 10000;  // for the connection and for each message
};

// The missing versions in order; false with the reason in *why.
bool AskPatchServer(const sPatchServer& server, SI32 installed, std::vector<sPatchEntry>& out, std::string* why);

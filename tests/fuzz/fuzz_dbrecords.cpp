// Arbitrary database-manager records handed to the server's three database dispatchers as the links
// hand them, through the rows the program registers, in a server started as the program starts with
// its persons in the map (tests/fuzz/FuzzServer.h: character ids and person ids 1 to 4): the first
// byte picks the link (0 the database manager, 1 its second link, 2 the log database), the rest is
// the whole record as it came.
#include <cstdint>

#include "server/core/ServerApi.h"
#include "tests/fuzz/FuzzServer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cltServer* server = fuzzserver::Server();
    if (!server || size < 1) return 0;
    const UI8* record = data + 1;
    const size_t length = size - 1;
    server->CurrentClock += 250;
    switch (data[0] % 3) {
        case 0:
            server->DBMsgOperation(record, length);
            break;
        case 1:
            server->DBLink2MsgOperation(record, length);
            break;
        default:
            server->LogDBMsgOperation(record, length);
            break;
    }
    fuzzserver::AfterInput();
    return 0;
}

// Arbitrary database-manager records handed to the server's three database dispatchers as the links
// hand them, through the rows the program registers: the first byte picks the link (0 the database
// manager, 1 its second link, 2 the log database), the rest is the whole record as it came.
#include <cstdint>

#include "platform/ErrorSink.h"
#include "programs/server/ServerRoot.h"
#include "server/core/ServerApi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static cltServer* server = [] {
        platform::SetErrorEcho(false);
        auto* s = new cltServer();
        RegisterServerProgram(s->Tables().Families());
        s->InitDBMsgTable();
        s->InitGameMsgTable();
        return s;
    }();
    if (size < 1) return 0;
    const UI8* record = data + 1;
    const size_t length = size - 1;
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
    platform::TakeRecordedErrors();
    return 0;
}

#include "server/core/ServerHandlers.h"

#include <cstring>

#include "server/core/cltServer.h"

namespace {

void DefaultRequest(cltServer* server, const UI8* msg, SI32 senderId) { server->DoMsgNotDefined(msg, senderId); }
void DefaultDB(cltServer* server, const UI8* record) { server->DoMsgDBNotDefined(record); }

}  // namespace

const sServerRequestRow kDefaultRequestRow = {0, "DoMsgNotDefined", &DefaultRequest, 0};
const sServerDBRow kDefaultDBRow = {0, "DoMsgDBNotDefined", &DefaultDB, 0};

cltServerHandlerFamilies<ServerRequestRows>& ServerRequestFamilies() {
    static cltServerHandlerFamilies<ServerRequestRows> families;
    return families;
}

cltServerHandlerFamilies<ServerDBRows>& ServerDBFamilies() {
    static cltServerHandlerFamilies<ServerDBRows> families;
    return families;
}

void cltServerHandlerTables::InitGameMsgTable() {
    for (auto& row : m_request) row = kDefaultRequestRow;
    std::memset(m_enabled, 1, sizeof m_enabled);
    for (const ServerRequestRows& rows : ServerRequestFamilies().Get())
        for (const sServerRequestRow& row : rows)
            if (row.uiType < kServerRequestTypeCount && row.pHandler) m_request[row.uiType] = row;
}

void cltServerHandlerTables::InitDBMsgTable() {
    for (auto& row : m_db) row = kDefaultDBRow;
    for (const ServerDBRows& rows : ServerDBFamilies().Get())
        for (const sServerDBRow& row : rows)
            if (row.uiType < kServerDBTypeCount && row.pHandler) m_db[row.uiType] = row;
}

bool cltServerHandlerTables::SetEnabled(SI32 type, bool on) {
    if (type < 0 || type >= kServerRequestTypeCount) return false;
    m_enabled[type] = on ? 1 : 0;
    return true;
}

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

namespace {

// The table's rows, then its dense arrays from them.
template <class Row, class Rows, class Handler, SI32 N>
void Fill(Row (&table)[N], Handler (&handlers)[N], UI16 (&least)[N], const Row& fallback,
          const std::vector<Rows>& families) {
    for (Row& row : table) row = fallback;
    for (const Rows& rows : families)
        for (const Row& row : rows)
            if (row.uiType < N && row.pHandler) table[row.uiType] = row;
    for (SI32 i = 0; i < N; ++i) {
        handlers[i] = table[i].pHandler;
        least[i] = table[i].uiMinBody;
    }
}

}  // namespace

void cltServerHandlerTables::InitGameMsgTable() {
    Fill(m_request, m_requestHandler, m_requestMin, kDefaultRequestRow, ServerRequestFamilies().Get());
    std::memset(m_enabled, 1, sizeof m_enabled);
}

void cltServerHandlerTables::InitDBMsgTable() {
    Fill(m_db, m_dbHandler, m_dbMin, kDefaultDBRow, ServerDBFamilies().Get());
}

bool cltServerHandlerTables::SetEnabled(SI32 type, bool on) {
    if (type < 0 || type >= kServerRequestTypeCount) return false;
    m_enabled[type] = on ? 1 : 0;
    return true;
}

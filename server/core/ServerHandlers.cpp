#include "server/core/ServerHandlers.h"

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

// The table's rows, then each slot's handler and least body from its row.
template <class Row, class Rows, class Slot, SI32 N>
void Fill(Row (&table)[N], Slot (&slots)[N], const Row& fallback, const std::vector<Rows>& families) {
    for (Row& row : table) row = fallback;
    for (const Rows& rows : families)
        for (const Row& row : rows)
            if (row.uiType < N && row.pHandler) table[row.uiType] = row;
    for (SI32 i = 0; i < N; ++i) {
        slots[i] = {};
        slots[i].pHandler = table[i].pHandler;
        slots[i].uiMinBody = table[i].uiMinBody;
    }
}

}  // namespace

void cltServerHandlerTables::OpenOrClose(sServerRequestSlot& slot) const {
    slot.uiDirect = slot.uiEnabled && !m_traced ? slot.uiMinBody : kServerSlotClosed;
}

void cltServerHandlerTables::OpenOrClose(sServerDBSlot& slot) const {
    slot.uiDirect = m_traced ? kServerSlotClosed : slot.uiMinBody;
}

void cltServerHandlerTables::InitGameMsgTable() {
    Fill(m_request, m_requestSlot, kDefaultRequestRow, ServerRequestFamilies().Get());
    for (sServerRequestSlot& slot : m_requestSlot) {
        slot.uiEnabled = 1;
        OpenOrClose(slot);
    }
}

void cltServerHandlerTables::InitDBMsgTable() {
    Fill(m_db, m_dbSlot, kDefaultDBRow, ServerDBFamilies().Get());
    for (sServerDBSlot& slot : m_dbSlot) OpenOrClose(slot);
}

void cltServerHandlerTables::SetTraced(bool traced) {
    m_traced = traced;
    for (sServerRequestSlot& slot : m_requestSlot) OpenOrClose(slot);
    for (sServerDBSlot& slot : m_dbSlot) OpenOrClose(slot);
}

bool cltServerHandlerTables::SetEnabled(SI32 type, bool on) {
    if (type < 0 || type >= kServerRequestTypeCount) return false;
    m_requestSlot[type].uiEnabled = on ? 1 : 0;
    OpenOrClose(m_requestSlot[type]);
    return true;
}

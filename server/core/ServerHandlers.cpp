/*
 * Builds the tables through which client requests and database records reach their handlers. Each
 * Init call runs Fill, which lays the default row everywhere, stores the families' rows over it
 * and copies handler and least body into the slots. OpenOrClose then derives uiDirect, the single
 * bound the dispatchers' common path tests, from the handler, the type's switch and the trace
 * flag. Families must therefore be registered before the Init calls, and whatever changes one of
 * those inputs must run OpenOrClose again.
 */
#include "server/core/ServerHandlers.h"

#include <array>
#include <bitset>
#include <cstdio>
#include <iterator>

#include "server/core/cltServer.h"

namespace {

void DefaultRequest(cltServer* server, const UI8* msg, SI32 senderId) { server->DoMsgNotDefined(msg, senderId); }
void DefaultDB(cltServer* server, const UI8* record) { server->DoMsgDBNotDefined(record); }

// An empty handler of its own keeps these types from falling to the default row, which would
// report them to DoMsgNotDefined.
void IgnoredRequest(cltServer*, const UI8*, SI32) {}

// Types the client sends that need no answer and no change.
constexpr UI16 kIgnoredTypes[] = {82,   100,  131,  133,  136,  146,  289,  291,  319,  321,  1119,
                                  1140, 1200, 1201, 1202, 1203, 1204, 1205, 1207, 1312, 1800, 2008,
                                  2010, 5703, 5705, 5707, 5709, 5902, 6836, 7906, 7952};

constexpr auto MakeIgnoredRows() {
    std::array<sServerRequestRow, std::size(kIgnoredTypes)> rows{};
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = {kIgnoredTypes[i], "GAMEMSG_REQUEST_IGNORED", &IgnoredRequest, 0};
    return rows;
}
constexpr auto kIgnoredRows = MakeIgnoredRows();

}  // namespace

// The span only points at the rows, so they must outlive it; kIgnoredRows has static storage. Its
// address is the same on every call, which lets Register recognise a repeated registration.
ServerRequestRows ServerIgnoredRequestRows() { return kIgnoredRows; }

const sServerRequestRow kDefaultRequestRow = {0, "DoMsgNotDefined", &DefaultRequest, 0};
const sServerDBRow kDefaultDBRow = {0, "DoMsgDBNotDefined", &DefaultDB, 0};

namespace {

// The table's rows, then each slot's handler and least body from its row. A type's first row holds:
// a later row with the same handler changes nothing, one with another handler is refused (false,
// and the text names the first such type and both rows).
template <class Row, class Rows, class Slot, SI32 N>
bool Fill(Row (&table)[N], Slot (&slots)[N], const Row& fallback, const std::vector<Rows>& families,
          std::string& refusal) {
    for (Row& row : table) row = fallback;
    // The default rows have handlers too, so the table itself cannot show whether a family has
    // already filled a type; these bits do.
    std::bitset<N> stored;
    bool whole = true;
    for (const Rows& rows : families)
        for (const Row& row : rows) {
            if (row.uiType >= N || !row.pHandler) continue;
            Row& held = table[row.uiType];
            if (!stored.test(row.uiType)) {
                stored.set(row.uiType);
                held = row;
            } else if (held.pHandler != row.pHandler && whole) {
                // Only the first clash is written down, but the filling goes on, so the other
                // types still get their rows. If a type comes with handler A and then B, A stays
                // and the result is false.
                whole = false;
                char text[256];
                std::snprintf(text, sizeof text, "type %d is registered twice with other handlers: %s and %s",
                              static_cast<int>(row.uiType), held.pszName ? held.pszName : "",
                              row.pszName ? row.pszName : "");
                refusal = text;
            }
        }
    for (SI32 i = 0; i < N; ++i) {
        // This also clears uiDirect and, for requests, uiEnabled, so the caller has to set the
        // switch and run OpenOrClose afterwards. Filling the request table again thus enables
        // types that SetEnabled had switched off.
        slots[i] = {};
        slots[i].pHandler = table[i].pHandler;
        slots[i].uiMinBody = table[i].uiMinBody;
    }
    return whole;
}

}  // namespace

cltServerHandlerTables::cltServerHandlerTables() {
    for (sServerRequestSlot& slot : m_requestSlot) slot = {nullptr, kServerSlotClosed, 0, 0};
    for (sServerDBSlot& slot : m_dbSlot) slot = {nullptr, kServerSlotClosed, 0};
    for (sServerRequestRow& row : m_request) row = kDefaultRequestRow;
    for (sServerDBRow& row : m_db) row = kDefaultDBRow;
}

void cltServerHandlerTables::OpenOrClose(sServerRequestSlot& slot) const {
    // An open slot with a least body of 12 gets 12, so bodies of 12 bytes or more go straight
    // through; a closed one gets 0x10000, one more than a 16-bit size can express.
    slot.uiDirect = slot.pHandler && slot.uiEnabled && !m_traced ? slot.uiMinBody : kServerSlotClosed;
}

void cltServerHandlerTables::OpenOrClose(sServerDBSlot& slot) const {
    slot.uiDirect = slot.pHandler && !m_traced ? slot.uiMinBody : kServerSlotClosed;
}

bool cltServerHandlerTables::InitGameMsgTable() {
    // Both Init calls share this text, so Refusal() speaks only of the latest one and must be read
    // before the other runs.
    m_refusal.clear();
    const bool whole = Fill(m_request, m_requestSlot, kDefaultRequestRow, m_families.request.Get(), m_refusal);
    for (sServerRequestSlot& slot : m_requestSlot) {
        slot.uiEnabled = 1;
        OpenOrClose(slot);
    }
    // Agent rows do not pass through Fill: here the last row of a type replaces earlier ones, and
    // a clash is not reported.
    for (sServerDBRow& row : m_agent) row = {};
    for (const ServerDBRows& rows : m_families.agent.Get())
        for (const sServerDBRow& row : rows)
            if (row.uiType < kServerAgentTypeCount && row.pHandler) m_agent[row.uiType] = row;
    m_requestBuilt = true;
    return whole;
}

bool cltServerHandlerTables::InitDBMsgTable() {
    m_refusal.clear();
    const bool whole = Fill(m_db, m_dbSlot, kDefaultDBRow, m_families.db.Get(), m_refusal);
    for (sServerDBSlot& slot : m_dbSlot) OpenOrClose(slot);
    return whole;
}

void cltServerHandlerTables::SetTraced(bool traced) {
    // Set before the loops because OpenOrClose reads it. A table filled later respects it as well.
    m_traced = traced;
    for (sServerRequestSlot& slot : m_requestSlot) OpenOrClose(slot);
    for (sServerDBSlot& slot : m_dbSlot) OpenOrClose(slot);
}

bool cltServerHandlerTables::SetEnabled(SI32 type, bool on) {
    if (type < 0 || type >= kServerRequestTypeCount) return false;
    m_requestSlot[type].uiEnabled = on ? 1 : 0;
    // Without this the common path would keep using the old bound and the switch would have no
    // effect on it.
    OpenOrClose(m_requestSlot[type]);
    return true;
}

#pragma once
// The server's two handler tables: one slot per client request type below 8,209 and one per
// database-manager response type below 9,119, each holding a handler row. The families live beside
// server/core (server/requests/, server/dbhandlers/), each exporting one constant table of rows; the
// program root registers the tables in the server object's own families before its Create, and
// each table is filled from them: the default row in every slot, then each family's rows in the
// order they were registered. Nothing is allocated while filling or dispatching.
#include <span>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"

class cltServer;

constexpr SI32 kServerRequestTypeCount = 8209;
constexpr SI32 kServerDBTypeCount = 9119;
// A client message above this size is refused before its handler.
constexpr UI16 kMaxClientMsgSize = 11005;

// A client request (the whole message, header first, restored) from the character of the sender id.
using ServerRequestHandler = void (*)(cltServer* server, const UI8* msg, SI32 senderId);
// A database-manager response (the whole record, header first).
using ServerDBHandler = void (*)(cltServer* server, const UI8* record);

// A row of a family's table: the type, its name, its handler and the fewest bytes after the 5-byte
// header it reads (a shorter message is dropped and logged before the handler).
struct sServerRequestRow {
    UI16 uiType;
    const char* pszName;
    ServerRequestHandler pHandler;
    UI16 uiMinBody;
};
struct sServerDBRow {
    UI16 uiType;
    const char* pszName;
    ServerDBHandler pHandler;
    UI16 uiMinBody;
};
using ServerRequestRows = std::span<const sServerRequestRow>;
using ServerDBRows = std::span<const sServerDBRow>;

// The families' tables registered for one of the two tables, in order.
template <class Rows>
class cltServerHandlerFamilies {
public:
    // A table already registered is not added twice.
    void Register(Rows rows) {
        for (const Rows& known : m_families)
            if (known.data() == rows.data() && known.size() == rows.size()) return;
        m_families.push_back(rows);
    }
    void Clear() { m_families.clear(); }
    const std::vector<Rows>& Get() const { return m_families; }

private:
    std::vector<Rows> m_families;
};
// The local agent's messages are read as database records are: whole, header first, fields from
// offset 8. Their types are few and small.
constexpr SI32 kServerAgentTypeCount = 16;
// The families of one server: the client requests', the database records', the local agent's and
// the front server's answers (read as database records are; they are few, and each is looked up in
// the registered rows).
struct sServerHandlerFamilies {
    cltServerHandlerFamilies<ServerRequestRows> request;
    cltServerHandlerFamilies<ServerDBRows> db;
    cltServerHandlerFamilies<ServerDBRows> agent;
    cltServerHandlerFamilies<ServerDBRows> front;
};

// The rows every slot holds until a family's row replaces it.
extern const sServerRequestRow kDefaultRequestRow;
extern const sServerDBRow kDefaultDBRow;

// A slot's bound that no message's body reaches.
constexpr UI32 kServerSlotClosed = 0x10000;

// What a dispatcher reads of a type, packed in one row so that a message touches one line of its
// table. The common path makes one test of it: a body of uiDirect bytes or more goes straight to
// the handler. uiDirect is the least body unless something else is due: for a disabled type, or
// while the server posts a trace record of each message, the slot is closed and the dispatcher's
// slow path does the rest from the other fields.
struct sServerRequestSlot {
    ServerRequestHandler pHandler;
    UI32 uiDirect;
    UI16 uiMinBody;
    UI8 uiEnabled;
};
struct sServerDBSlot {
    ServerDBHandler pHandler;
    UI32 uiDirect;
    UI16 uiMinBody;
};
static_assert(sizeof(sServerRequestSlot) == 16 && sizeof(sServerDBSlot) == 16);

// The two tables of one server: the rows by type, and the dispatchers' packed slots made from them.
class cltServerHandlerTables {
public:
    // Until its table is filled every slot is closed and holds no handler: the dispatchers refuse.
    cltServerHandlerTables();
    // The families the tables are filled from; registered before they are filled.
    sServerHandlerFamilies& Families() { return m_families; }
    const sServerHandlerFamilies& Families() const { return m_families; }
    // The default row in every slot, every type enabled, then the registered families' rows; a row
    // whose type lies outside its table is skipped.
    // The request table fills the local agent's rows too. A type whose rows name two handlers keeps
    // its first row and is refused: false, and Refusal() tells which.
    bool InitGameMsgTable();
    bool InitDBMsgTable();
    const std::string& Refusal() const { return m_refusal; }
    bool IsRequestTableBuilt() const { return m_requestBuilt; }
    // While set, every slot is closed: each message takes the slow path, which posts its trace.
    void SetTraced(bool traced);

    // The row of a type; an empty row (no name, no handler) for a type outside the table.
    const sServerRequestRow& Request(UI16 type) const { return type < kServerRequestTypeCount ? m_request[type] : kNoRequestRow; }
    const sServerDBRow& DB(UI16 type) const { return type < kServerDBTypeCount ? m_db[type] : kNoDBRow; }
    // The local agent's row of a type; null for a type outside its table or without a row.
    const sServerDBRow* Agent(UI32 type) const { return type < kServerAgentTypeCount && m_agent[type].pHandler ? &m_agent[type] : nullptr; }
    bool IsEnabled(UI16 type) const { return type < kServerRequestTypeCount && m_requestSlot[type].uiEnabled != 0; }
    // The GM command's switch of a type; false for a type outside the table.
    bool SetEnabled(SI32 type, bool on);
    // What the dispatchers read of a type within the table (they test the range first).
    const sServerRequestSlot& RequestSlot(UI32 type) const { return m_requestSlot[type]; }
    const sServerDBSlot& DBSlot(UI32 type) const { return m_dbSlot[type]; }

private:
    static constexpr sServerRequestRow kNoRequestRow{};
    static constexpr sServerDBRow kNoDBRow{};
    void OpenOrClose(sServerRequestSlot& slot) const;
    void OpenOrClose(sServerDBSlot& slot) const;

    sServerRequestSlot m_requestSlot[kServerRequestTypeCount];
    sServerDBSlot m_dbSlot[kServerDBTypeCount];
    sServerRequestRow m_request[kServerRequestTypeCount];
    sServerDBRow m_db[kServerDBTypeCount];
    sServerDBRow m_agent[kServerAgentTypeCount] = {};
    sServerHandlerFamilies m_families;
    bool m_traced = false;
    std::string m_refusal;
    bool m_requestBuilt = false;
};

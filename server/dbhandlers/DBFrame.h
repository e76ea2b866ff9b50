#pragma once
// What every database-response handler shares: the record read by value from its bytes, the result
// tests, the character a response names (by character id or by person id, with the same-person
// check), the answer to a character's own client, and a family's rows with the least body each
// record needs. The dispatcher drops a record shorter than its row's least body before the handler
// runs, so a handler reads its whole record.
#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPItemInfo.h"
#include "server/core/ServerHandlers.h"

class cltServer;
class cltCharServer;

// A response record, copied out of the message bytes (they sit unaligned in the link's buffer).
template <class Record>
Record ReadDBRecord(const UI8* record) {
    std::array<UI8, sizeof(Record)> bytes;
    std::memcpy(bytes.data(), record, sizeof bytes);
    return std::bit_cast<Record>(bytes);
}

// A family's row of a response read as the record: its least body is the record's size past the
// header. A response that reads nothing has a row without a least body.
template <class Record>
constexpr sServerDBRow DBRow(UI16 type, const char* name, ServerDBHandler handler) {
    return {type, name, handler, static_cast<UI16>(sizeof(Record) - kPacketHeaderSize)};
}
constexpr sServerDBRow DBRowNoBody(UI16 type, const char* name, ServerDBHandler handler) { return {type, name, handler, 0}; }

// The one result test each handler makes.
enum class eDBResultTest { One, NonZero, Positive, NonNegative, NotMinusOne };
constexpr bool PassesDBResult(SI32 result, eDBResultTest test) {
    switch (test) {
        case eDBResultTest::One: return result == 1;
        case eDBResultTest::NonZero: return result != 0;
        case eDBResultTest::Positive: return result > 0;
        case eDBResultTest::NonNegative: return result >= 0;
        case eDBResultTest::NotMinusOne: return result != -1;
    }
    return false;
}

// The server character of a valid character id; null otherwise.
cltCharServer* DBCharOfId(cltServer* server, SI32 charId);
// The character of a valid id while it still holds the person (the slot is reused when the person
// leaves); null otherwise.
cltCharServer* DBCharOfPerson(cltServer* server, SI32 charId, SI32 personId);
// The online character of a person id; null when the person is not online.
cltCharServer* DBOnlinePerson(cltServer* server, SI32 personId);
// Whether the character has a client session to answer on.
bool HasClientSession(const cltCharServer& c);

// A game message of the body to the character's own client.
void SendToOwnClient(cltCharServer& c, UI16 type, const void* body, size_t size);
template <class Body>
void SendToOwnClient(cltCharServer& c, UI16 type, const Body& body) {
    static_assert(std::is_trivially_copyable_v<Body>);
    SendToOwnClient(c, type, &body, sizeof body);
}
// The same with the type known when compiled: the pair (type, size) is kept for the shared table.
template <UI16 Type, class Body>
void SendAnswer(cltCharServer& c, const Body& body) {
    static_assert(std::is_trivially_copyable_v<Body> && !std::is_pointer_v<Body>);
    (void)sSentBodySite<Type, sizeof(Body)>::kKept;
    SendToOwnClient(c, Type, &body, sizeof body);
}

// A text field of a record: at most the field's bytes, whether or not a 0 ends it.
template <size_t N>
std::string FieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

// A whole request on a session of the database link.
template <class Request>
void SendDBRequest(cltServer* server, const Request& request, SI32 session = 0) {
    static_assert(std::is_trivially_copyable_v<Request>);
    SendDBBytes(server, &request, sizeof request, session);
}
void SendDBBytes(cltServer* server, const void* request, size_t size, SI32 session);

// One of a person's 80 inventory slots.
constexpr bool IsPersonItemSlot(SI32 slot) { return slot >= 0 && slot < MAX_ITEM_PER_PERSON; }
// The handler of an answer that asks for nothing.
inline void DoMsgDBNothing(cltServer*, const UI8*) {}

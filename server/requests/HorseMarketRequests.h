#pragma once
// The horse market, and the steps every village market shares: the structure chief's fee (which
// also serves the stock exchange), the buyer who may not be the seller, the order found by its
// index among the used places of a table. Lists are answered at once; every change goes to the
// database, whose answers change the tables.
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

class cltCharServer;
struct cltFee;

ServerRequestRows HorseMarketRequestRows();

// The person holds the chief post of the structure's rank type in the village.
bool IsStructureChief(cltServer* server, SI32 personId, SI32 rankType, SI32 village);
// The fee request of a structure: the sender's village, a rate of 1..100, the chief of the rank
// type there; then the fee record (rate raised to 1) goes to the database as dbType.
void RequestStructureFee(cltServer* server, const UI8* msg, SI32 senderId, SI32 rankType, UI16 dbType);

// The used place of a table whose order index is the one asked, walking no further than the used
// places the table counts; null when none.
template <class Table>
auto* FindMarketOrder(Table& table, SI32 orderIndex) {
    decltype(table.Get(0)) found = nullptr;
    for (SI32 i = 0, seen = 0; i < table.GetSize() && seen < table.GetUsedCount() && !found; ++i) {
        auto* order = table.Get(i);
        if (order->siPersonID == 0) continue;
        ++seen;
        if (order->siIndex == orderIndex) found = order;
    }
    return found;
}
// Each used place from 0 while visit answers true, walking no further than the used places.
template <class Table, class Visit>
void WalkMarketOrders(Table& table, Visit visit) {
    for (SI32 i = 0, seen = 0; i < table.GetSize() && seen < table.GetUsedCount(); ++i) {
        auto* order = table.Get(i);
        if (order->siPersonID == 0) continue;
        ++seen;
        if (!visit(i, *order)) return;
    }
}
// A request to the database that names only the sender: his person id at 8, his character id in
// the head.
void SendPersonDBRequest(cltServer* server, SI32 senderId, SI32 personId, UI16 type);
// A list answer: an unsigned 16-bit count, six zero bytes, then the records.
void SendCountedList(cltCharServer& to, UI16 type, const void* records, SI32 count, UI32 recordSize);

#pragma once
// The client's table of game-message handlers: one slot per message type below 8,209, each holding
// the default handler until a handler family fills it. The families live above the dialogs
// (client/handlers/); the program root registers each one before Create, and Create fills the
// table: the default in every slot, then the families in the order they were registered.
#include <vector>

#include "NLib/NDataTypes.h"

class cltClient;

// One handler of a received game message (the whole message, header first).
using ClientMsgHandler = void (*)(cltClient* client, const UI8* msg);
constexpr SI32 kClientMsgTypeCount = 8209;

// A handler family: sets the slots of its own message types.
using ClientHandlerFamily = void (*)(ClientMsgHandler* table);

// The families registered for the table, in order.
class cltClientHandlerFamilies {
public:
    // A family already registered is not added twice.
    void Register(ClientHandlerFamily family);
    void Clear() { m_families.clear(); }
    const std::vector<ClientHandlerFamily>& Get() const { return m_families; }

private:
    std::vector<ClientHandlerFamily> m_families;
};
cltClientHandlerFamilies& ClientHandlerFamilies();

// Every slot of the client's table: the default handler, then the registered families.
void FillClientHandlerTable(cltClient* client);
// Takes the message and does nothing.
void DefaultClientHandler(cltClient* client, const UI8* msg);

#pragma once
// The client's table of game-message handlers: one slot per message type below 8,209, each holding
// a handler row. The families live above the dialogs (handlers/), each exporting one
// constant table of rows; the program root registers the tables before the client is built, and
// the table is filled from them: the default row in every slot, then each family's rows in the
// order they were registered. Nothing is allocated while filling or dispatching.
#include <bitset>
#include <span>
#include <vector>

#include "NLib/NDataTypes.h"

class cltClient;

// One handler of a received game message (the whole message, header first). The body holds at
// least the row's minimum; the handler reads it through a MsgView.
using ClientMsgHandler = void (*)(cltClient* client, const UI8* msg);
constexpr SI32 kClientMsgTypeCount = 8209;

// A row of a family's table: the message type, its name, its handler and the fewest body bytes it
// reads (a shorter body is dropped and logged before the handler).
struct sClientHandlerRow {
    UI16 uiType;
    const char* pszName;
    ClientMsgHandler pHandler;
    UI16 uiMinBody;
};
using ClientHandlerRows = std::span<const sClientHandlerRow>;

// The families' tables registered for the table, in order.
class cltClientHandlerFamilies {
public:
    // A table already registered is not added twice.
    void Register(ClientHandlerRows rows);
    void Clear() { m_families.clear(); }
    const std::vector<ClientHandlerRows>& Get() const { return m_families; }

private:
    std::vector<ClientHandlerRows> m_families;
};
cltClientHandlerFamilies& ClientHandlerFamilies();

// Every slot of the client's table: the default row, then the registered families' rows.
void FillClientHandlerTable(cltClient* client);
// The handler of every type without a row of its own: reports the type and size.
void DefaultClientHandler(cltClient* client, const UI8* msg);
// The row every slot holds until a family's row replaces it.
extern const sClientHandlerRow kDefaultClientHandlerRow;

// The reports of the message path. A peer can send the same bad message at any rate, so each
// report is logged every time and shown in a box only the first time per message type in a run.
class cltClientMsgReports {
public:
    // Logs the text under the caption; shows it too when the type has not been shown yet.
    void Report(UI16 type, const char* caption, const char* text);
    // Logs only.
    static void Log(const char* caption, const char* text);
    bool WasShown(UI16 type) const { return m_shown.test(type); }
    UI32 GetLoggedCount() const { return m_uiLogged; }

private:
    std::bitset<65536> m_shown;
    UI32 m_uiLogged = 0;
};

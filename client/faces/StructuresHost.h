#pragma once
// What the structure dialogs (the bank, the houses, the markets, the post office, the stock) ask of
// the client besides the common face. Without a client the null face answers: no link.
#include "NLib/NDataTypes.h"

class NSession;

class cltStructuresHost {
public:
    virtual ~cltStructuresHost() = default;

    // The game server's link; null while there is none.
    virtual NSession* GetGameSession() const = 0;

    static cltStructuresHost& Null();
};

cltStructuresHost& StructuresHost();

#pragma once
// Every service interface with the subsystem that owns it: X(interface, "owner"). The not-yet-owned
// test walks it per program mode: each slot holds its owner's implementation or answers with the
// null object and is listed there.
#include <cstddef>

#define VARDUN_SERVICES(X) \
    X(cltQuestQueries, "game systems: quests (the quest manager)") \
    X(cltClientCore, "client core (the client's main object)") \
    X(CGraphicsHost, "client core: the graphics' host (the client's main object)")

// One interface of the list: its class name, its owner and whether its slot is filled.
struct sServiceEntry {
    const char* szInterface;
    const char* szOwner;
    bool (*Installed)();
};

// The list's entries in its order; count entries.
const sServiceEntry* ServiceEntries(size_t* count);

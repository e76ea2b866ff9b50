#pragma once
// Every service interface with the subsystem that owns it: X(interface, "owner"). The not-yet-owned
// test walks it per program mode: each slot holds its owner's implementation or answers with the
// null object and is listed there.
#include <cstddef>

#define VARDUN_SERVICES(X) \
    X(cltBulletEffects, "combat: bullets (the bullet manager)") \
    X(cltSmokeEffects, "combat: smoke (the smoke manager)") \
    X(cltMagicEffects, "combat: magic (the magic manager)") \
    X(cltServerCore, "server core (the server's main object)") \
    X(cltQuestQueries, "game systems: quests (the quest manager)")

// One interface of the list: its class name, its owner and whether its slot is filled.
struct sServiceEntry {
    const char* szInterface;
    const char* szOwner;
    bool (*Installed)();
};

// The list's entries in its order; count entries.
const sServiceEntry* ServiceEntries(size_t* count);

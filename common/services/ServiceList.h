#pragma once
// Every service interface with the subsystem that owns it: X(interface, "owner"). The not-yet-owned
// test walks it per program mode: each slot holds its owner's implementation or answers with the
// null object and is listed there.
#include <cstddef>

#define VARDUN_SERVICES(X) \
    X(cltNamingQuestQueries, "game systems: naming quests (the naming-quest manager)") \
    X(cltVillageQueries, "game systems: villages' structures, posts and marks (the city-hall manager)") \
    X(cltBlackWarQueries, "game systems: black-army war (the black-war manager)") \
    X(cltPartyQueries, "game systems: parties (the party manager)") \
    X(cltGuildQueries, "game systems: guilds, matches and arenas (the guild manager)") \
    X(cltEventTimeQueries, "game systems: timed events (the event-time manager)") \
    X(cltServerEventQueries, "game systems: server events (the server-event manager)") \
    X(cltVillageEventQueries, "game systems: village events (the MofuMofu event)") \
    X(cltNPCGroupQueries, "game systems: NPC groups (the NPC-group manager)") \
    X(cltGachaQueries, "game systems: gacha (the gacha manager)") \
    X(cltMinisterQueries, "game systems: ministries (the server's minister table)") \
    X(cltMarketQueries, "game systems: market (the market manager)") \
    X(cltRestoreListQueries, "game systems: restore lists (the restore-list manager)") \
    X(cltQuestQueries, "game systems: quests (the quest manager)") \
    X(cltCharacterServices, "characters: the character manager") \
    X(cltClientCore, "client core (the client's main object)") \
    X(CGraphicsHost, "client core: the graphics' host (the client's main object)") \
    X(cltBulletEffects, "combat: bullets (the bullet manager)") \
    X(cltSmokeEffects, "combat: smoke (the smoke manager)") \
    X(cltMagicEffects, "combat: magic (the magic manager)") \
    X(cltEffectObjects, "combat: effect objects and particle fields (the effect maker)") \
    X(cltServerCore, "server core (the server's main object)") \
    X(cltItemCalendar, "items: the calendar of the items' use periods (the server's and the client's main objects)") \
    X(cltItemPriceStore, "items: the store of the learned item prices (the server's main object)") \
    X(cltPersonCache, "items: the client's caches of persons (the client's main object)") \
    X(cltRecordServices, "service layer: the records' and the item rules' questions, forwarded to their owners (the create step)")

// One interface of the list: its class name, its owner and whether its slot is filled.
struct sServiceEntry {
    const char* szInterface;
    const char* szOwner;
    bool (*Installed)();
};

// The list's entries in its order; count entries.
const sServiceEntry* ServiceEntries(size_t* count);

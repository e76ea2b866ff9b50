#pragma once
// What the characters' order and use rules ask of the game systems. The owners install their own
// answers; until then no village has towers or wars, no match or party exists, no mine is known and
// no village guard, party or village event is known.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

constexpr SI32 MAX_VILLAGE_TOWER = 4;

struct cltCharRuleServices {
    // ---- the game systems ----
    // The four tower kinds of a village's structure unit; false when the village has none.
    std::function<bool(SI32 village, SI32 (&kinds)[MAX_VILLAGE_TOWER])> GetVillageTowers;
    // Either village has declared war on the other.
    std::function<bool(SI32 village1, SI32 village2)> IsWarBetween;
    // The world war switch is on.
    std::function<bool()> IsWorldWar;
    // One entry of the five-entry match list holds both guilds (as its first or second guild).
    std::function<bool(SI32 guild1, SI32 guild2)> IsInSameMatch;
    // Tells a party that a member takes a move order to the tile.
    std::function<void(SI32 partyIndex, SI32 charUnique, SI32 x, SI32 y)> NotifyPartyMove;
    // The client's list of known mines holds the mine (the field object on a tile).
    std::function<bool(SI32 mineNumber)> HasMine;
    // The village of the main object's current village-guard record, 0 when none.
    std::function<SI32()> GetGuardVillage;
    // The party of the index exists and one of its member entries holds the id.
    std::function<bool(SI32 id, SI32 partyIndex)> IsPartyMember;
    // The village where the village event runs (the server's event manager, the client's own
    // value), 0 when none.
    std::function<SI32()> GetEventVillage;

    // ---- the items ----
    // The item manager's test of the person's items for a quest's parameter and count.
    std::function<bool(SI32 charId, SI32 parameter, SI32 count)> TestQuestItems;

    // ---- the social dialogs ----
    // One of the client's party dialog's member slots is present and holds the person id.
    std::function<bool(SI32 personId)> PartyDlgHasMember;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("GetVillageTowers", static_cast<bool>(GetVillageTowers));
        visit("IsWarBetween", static_cast<bool>(IsWarBetween));
        visit("IsWorldWar", static_cast<bool>(IsWorldWar));
        visit("IsInSameMatch", static_cast<bool>(IsInSameMatch));
        visit("NotifyPartyMove", static_cast<bool>(NotifyPartyMove));
        visit("HasMine", static_cast<bool>(HasMine));
        visit("GetGuardVillage", static_cast<bool>(GetGuardVillage));
        visit("IsPartyMember", static_cast<bool>(IsPartyMember));
        visit("GetEventVillage", static_cast<bool>(GetEventVillage));
        visit("TestQuestItems", static_cast<bool>(TestQuestItems));
        visit("PartyDlgHasMember", static_cast<bool>(PartyDlgHasMember));
    }
};

// The one set the rules ask.
cltCharRuleServices& CharRuleServices();

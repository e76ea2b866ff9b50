#pragma once
// What the characters' order and use rules ask of the game systems and the client core. The owners
// install their own answers; until then no village has towers, no world war runs, no match or party
// exists, no mine is known, no notice is shown and no village guard, party or village event is
// known.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

constexpr SI32 MAX_VILLAGE_TOWER = 4;

struct cltCharRuleServices {
    // ---- the game systems ----
    // The four tower kinds of a village's structure unit; false when the village has none.
    std::function<bool(SI32 village, SI32 (&kinds)[MAX_VILLAGE_TOWER])> GetVillageTowers;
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

    // ---- the social dialogs ----
    // One of the client's party dialog's member slots is present and holds the person id.
    std::function<bool(SI32 personId)> PartyDlgHasMember;

    // ---- the client core ----
    // The notice dialog with a title and a body text.
    std::function<void(const char* title, const char* text)> ShowNotice;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("GetVillageTowers", static_cast<bool>(GetVillageTowers));
        visit("IsWorldWar", static_cast<bool>(IsWorldWar));
        visit("IsInSameMatch", static_cast<bool>(IsInSameMatch));
        visit("NotifyPartyMove", static_cast<bool>(NotifyPartyMove));
        visit("HasMine", static_cast<bool>(HasMine));
        visit("GetGuardVillage", static_cast<bool>(GetGuardVillage));
        visit("IsPartyMember", static_cast<bool>(IsPartyMember));
        visit("GetEventVillage", static_cast<bool>(GetEventVillage));
        visit("PartyDlgHasMember", static_cast<bool>(PartyDlgHasMember));
        visit("ShowNotice", static_cast<bool>(ShowNotice));
    }
};

// The one set the rules ask.
cltCharRuleServices& CharRuleServices();

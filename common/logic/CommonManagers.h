#pragma once
// The main object's create step for the game managers shared by the client, the map editor and the
// server.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class cltCommonLogic;
class cltVillageSystem;

// What the create step asks of the program that runs it: the loading screen's progress belongs to
// the client, which installs it; the server and the tests leave it empty.
struct cltCreateStepHooks {
    // A step number of the loading screen.
    std::function<void(SI32 step)> Progress;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("Progress", static_cast<bool>(Progress));
    }
};
cltCreateStepHooks& CreateStepHooks();

// Builds every manager of the main object once, in this order, with the loading screen's progress
// 0, 5, 10, 11, 15, 12, 13, 14, 20 to 30, 35 and 45: the name and global-value tables; the log
// writer; the hero images' part tables, layer files and cache; Config.Dat; the texts; the GM, order, head-chat and attack-type tables; the trade, party,
// vote and slot-group tables; the vote records, black-war tables and PVP league; the item manager
// in the program mode's form, loading itself at once; the skills, magic and kinds, then the
// merchant, trader and product tables that name kinds, the NPC item list, the system NPCs, the
// diseases, the horses and the character table (with the tile sets and field objects of the world
// map before the skills); the tool windows; the structure managers; the structure kinds and the
// villages; the map manager with its gate tables; the sight tree (once per run); bullets, smoke and quests; the curing items bound to the diseases; the cursors; the event, gacha and war
// managers; the server's character table; the village-event records and the instance-dungeon
// manager (only with characters); the fish, mine, cash-item and event tables; the country tables;
// the god-hand, event-structure and event-time tables; the vote table, the bad-word filter loaded
// from its two lists, and the server-event tables; then the
// main object's links (slot 0) and the binding of its own characters to them (slot 17). Every
// manager is installed on the main object. False when the item manager or the kinds could not be
// made (a table that fails to load is reported by its loader and left empty).
bool CreateCommonManagers(cltCommonLogic* main, void* mainWindow);

// The village manager over the installed structure managers, its table loaded at once.
cltVillageSystem* CreateVillageManager(cltCommonLogic* main);

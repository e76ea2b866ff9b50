#pragma once
// The main object's create step for the game managers shared by the client, the map editor and the
// server. The main object's own Create (log writer, text managers) must have run.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class cltCommonLogic;

// What the create step asks of the program that runs it: the loading screen's progress and the
// debug tool windows belong to the client, which installs them; the server and the tests leave
// them empty.
struct cltCreateStepHooks {
    // A step number of the loading screen.
    std::function<void(SI32 step)> Progress;
    // Builds the debug tool windows (the client's own).
    std::function<void(cltCommonLogic* main)> CreateToolWindows;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("Progress", static_cast<bool>(Progress));
        visit("CreateToolWindows", static_cast<bool>(CreateToolWindows));
    }
};
cltCreateStepHooks& CreateStepHooks();

// Builds, in this order: the name table; the item manager in the program mode's form, loading itself
// at once; the kind set; the skill manager; the horse manager; the system NPC table; the merchant,
// trader, recommended-product and cash-item tables; the guild-dungeon and event-structure tables;
// the disease table, to which the curing items are then bound; the mouse-cursor manager; the tile
// sets, the field objects, the structure kinds, the villages and the map manager with its gate
// tables; the character table, which the items ask for summons (and, in the client, as their
// character table); then the main object's links (slot 0) and the binding of its own characters to
// them (slot 17). Every manager is installed on the main object. False when a manager could not be
// made (a table that fails to load is reported by its loader and left empty).
bool CreateCommonManagers(cltCommonLogic* main, void* mainWindow);

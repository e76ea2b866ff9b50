#pragma once
// The main object's create step for the game managers shared by the client, the map editor and the
// server. The main object's own Create (log writer, text managers) must have run.
class cltCommonLogic;

// Builds, in this order: the name table; the item manager in the program mode's form, loading itself
// at once; the kind set; the skill manager; the horse manager; the system NPC table; the merchant,
// trader, recommended-product and cash-item tables; the guild-dungeon and event-structure tables;
// the disease table, to which the curing items are then bound. Every manager is owned by the main
// object. False when a manager could not be made (a table that fails to load is reported by its
// loader and left empty).
bool CreateCommonManagers(cltCommonLogic* main, void* mainWindow);

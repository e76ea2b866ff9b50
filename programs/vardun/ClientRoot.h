#pragma once
// The game client's root: what the program registers and installs before the client's Create. The
// program calls it first; a test that builds the client as the program does calls it too.

#include <memory>

class cltClient;
class cltEntryDialogs;
struct sStartupValues;

// The login road's dialogs of the program: the entry family's world list over the stand-ins of the
// others.
std::unique_ptr<cltEntryDialogs> MakeProgramEntryDialogs(cltClient& client);

// Registers the dialog families' classes and the handler families' rows. Calling it again changes
// nothing.
void RegisterClientProgram();
// The map editor of the program modes but 1 and 2, for the start-up's createMapEditor.
cltClient* MakeProgramMapEditor(const sStartupValues& values);

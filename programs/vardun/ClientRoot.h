#pragma once
// The game client's root: what the program registers and installs before the client's Create. The
// program calls it first; a test that builds the client as the program does calls it too.

// Registers the dialog families' classes and the handler families' rows. Calling it again changes
// nothing.
void RegisterClientProgram();

#pragma once
// The game server's root: the handler families the program registers before the server's Create.
// The program calls it first; a test that builds the server as the program does calls it too.

// Registers the request and database-response families' rows. Calling it again changes nothing.
void RegisterServerProgram();

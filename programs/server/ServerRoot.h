#pragma once
// The game server's root: the handler families the program registers on its server before the
// server's Create. A test that builds the server as the program does calls it too.

struct sServerHandlerFamilies;

// Registers the request and database-response families' rows in a server's families (its
// Tables().Families()). Calling it again changes nothing.
void RegisterServerProgram(sServerHandlerFamilies& families);

#pragma once
// The first requests of a game client: the logon handed to the front server for the account check,
// the front server's answer, and the character-select screen's choose, make, delete and
// mark-for-deletion of one of the account's three slots, passed to the database manager; the
// client's ready notice once its character is set up.
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

class cltServer;

ServerRequestRows LogonRequestRows();
// The front server's answers: 1001 (the account check) and the two ignored.
ServerDBRows LogonFrontRows();

// Whether every character of a name (in the edition's code page) belongs to the service area's
// alphabet; an empty name passes. An area without an alphabet accepts no name.
bool IsValidCharName(const char* name, UI32 serviceArea);

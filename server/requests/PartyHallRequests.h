#pragma once
// The party hall: a village's feast set up by the hall's chief and run by its host (reservation,
// menu, stock, serving), and the five shared halls reserved by the hour (the list, reserving,
// entering, the waiting guests and their admission, decorations, cancelling, leaving, gifts).
#include "server/core/ServerHandlers.h"

ServerRequestRows PartyHallRequestRows();

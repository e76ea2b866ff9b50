#pragma once
// What a client asks about its own character and about others: the whole person record on
// entering the game (with the date, the server's time, the villages' crowd bits and the running
// village events), abilities, profile texts, names by char unique or person id (the two name caches
// first, the database manager on a miss), play times, the personal-information page, life and
// mana, option bytes and a sign shown to those around.
#include "server/core/ServerHandlers.h"

ServerRequestRows CharInfoRequestRows();

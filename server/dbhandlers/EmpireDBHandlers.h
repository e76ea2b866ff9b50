#pragma once
// The empires: founded, joined by a village or a guild, their money, and all of them loaded at
// start-up; the persons concerned and the characters around them are told.
#include "server/core/ServerHandlers.h"

ServerDBRows EmpireDBRows();

#pragma once
// The guilds: founded, joined, left, moved, charged, renamed and re-marked, their ranks and masters,
// and dissolved; each answer's guild record is copied into the guild table and the online members
// and the characters around them hear of it.
#include "server/core/ServerHandlers.h"

ServerDBRows GuildDBRows();

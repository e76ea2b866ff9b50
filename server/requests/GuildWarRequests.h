#pragma once
// Guild wars and guild dungeons: the reservation list, a master's invitation of another guild and
// that guild master's answer, the recommended opponents, the dungeon applications and status; and
// the event request of the 7900 block.
#include "server/core/ServerHandlers.h"

ServerRequestRows GuildWarRequestRows();

// How long an invitation waits for the invited master's answer.
constexpr UI32 kGuildWarOfferMs = 60000;

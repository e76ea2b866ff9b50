#pragma once
// The chat line (117): the bad-word filter, the mute, the slash commands (a whisper or a party
// invitation by name, the GM commands) and ordinary chat by its kind, from the characters around
// to the village, the guild, the party, the chiefs' and the ruler's notices, the head message and
// the megaphone.
#include "server/core/ServerHandlers.h"

ServerRequestRows ChatRequestRows();

#pragma once
// The letters kept for a person or an account while nobody could take them, handed to the client
// when the person's character enters the game.
#include "server/core/ServerHandlers.h"

ServerDBRows LetterDBRows();

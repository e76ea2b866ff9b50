#pragma once
// The game states of the client: the login road, then the game.
#include "NLib/NDataTypes.h"

enum : SI32 {
    GAMESTATE_LOGIN_START = 1,
    GAMESTATE_LOGIN = 2,
    GAMESTATE_WORLD_LIST_OPEN = 3,
    GAMESTATE_WORLD_LIST = 4,
    GAMESTATE_GAME_CONNECT = 5,
    GAMESTATE_GAME_LOGON = 6,
    GAMESTATE_CHAR_LIST = 7,
    GAMESTATE_CHAR_SELECT = 8,
    GAMESTATE_IN_GAME = 9,
    GAMESTATE_EXIT = 10,
};

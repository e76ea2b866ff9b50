#pragma once
// Friend lists: asking a player by name and his accept or refusal letter, removing a friend, the
// list with the friends' whereabouts, memos, groups and group names. The lists change through the
// database manager; an accept or a refusal needs the asker's request still waiting.
#include "server/core/ServerHandlers.h"

ServerRequestRows FriendRequestRows();

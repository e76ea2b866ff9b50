#pragma once
// The friend list answers: the list at log-in with the friends' online marks, adding, accepting,
// removing and grouping friends, group names and memos.
#include "server/core/ServerHandlers.h"

ServerDBRows FriendDBRows();

#pragma once
// The daily-quest answers: taking each of the three quests with its fee, ending it with its reward,
// experience and guild points, and the progress saved when the person left.
#include "server/core/ServerHandlers.h"

ServerDBRows DailyQuestDBRows();

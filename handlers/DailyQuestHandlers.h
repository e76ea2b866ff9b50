#pragma once
// The handlers of the three daily-quest families: the offered lists, the quest taken, its record and
// progress with the head chat's progress line, and its end with the reward.
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows DailyQuestHandlerRows();

#pragma once
// The quests: start a type's next quest, claim its reward once its clear condition is met, close
// it, give it up, and the condition reports only the client can see.
#include "server/core/ServerHandlers.h"

ServerRequestRows QuestRequestRows();

// The client's condition reports: at most this many per sender within the window.
constexpr UI32 kQuestReportWindowMs = 1000;
constexpr UI8 kQuestReportsPerWindow = 5;

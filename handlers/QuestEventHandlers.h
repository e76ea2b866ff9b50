#pragma once
// The handlers of the quests and events the server starts and ends itself: the donation quest, the
// auction, raccoon and new-year events, the mission quest, event notices, the naming quests and the
// event monsters' notices.
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows QuestEventHandlerRows();

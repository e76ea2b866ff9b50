#pragma once
// The general meeting and the chief election: the start-up meeting record, a proposal, votes,
// the opening for answers, answers, the closing with the elected chief, the election state and the
// meeting letters.
#include "server/core/ServerHandlers.h"

ServerDBRows MeetingDBRows();

#pragma once
// The vote: a person's vote with its answer and gift, the candidates' standing (to one character,
// shown to everybody or written to the result file) and the reset of every vote.
#include "server/core/ServerHandlers.h"

ServerDBRows VoteDBRows();

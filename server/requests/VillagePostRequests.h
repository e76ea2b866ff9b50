#pragma once
// The village posts and the residents: candidacy, appointment and resignation, the candidate and
// applicant lists, applying for residency, accepting and ending it. Every change goes to the
// database; its answers change the tables.
#include "server/core/ServerHandlers.h"

ServerRequestRows VillagePostRequestRows();

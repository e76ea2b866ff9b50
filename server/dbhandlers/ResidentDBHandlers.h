#pragma once
// The village residents: applications, the start-up applicant lists, the resident list and a
// resident's information, acceptance, leaving and removal (one or many), and the residents' share.
#include "server/core/ServerHandlers.h"

ServerDBRows ResidentDBRows();

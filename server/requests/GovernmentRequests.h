#pragma once
// The government's requests: every ministry's page for anyone, a minister's changes to his own page
// (not while the government is locked), the ruler's appointments and daily policy, the finance
// ministry's rate and the ministry list.
#include "server/core/ServerHandlers.h"

ServerRequestRows GovernmentRequestRows();

constexpr SI32 kAppointmentGapDays = 180;
